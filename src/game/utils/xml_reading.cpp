/*
 * Reads typed attribute values and child elements from pugixml nodes.
 */
#include "game/utils/xml_reading.h"

#include "platform/core/numbers.h"

using namespace platform;

namespace game {

int integerAttribute(pugi::xml_node node, const char* name) {
    // A missing attribute reads as an empty string, so it needs no check of its own.
    return toInt32(parseLeadingInteger(node.attribute(name).value()));
}

bool flagAttribute(pugi::xml_node node, const char* name) {
    return std::string_view(node.attribute(name).value()) == "true";
}

std::vector<pugi::xml_node> childElements(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : node.children()) {
        // Text and comments are children too, and are skipped.
        if (child.type() == pugi::node_element) {
            elements.push_back(child);
        }
    }
    return elements;
}

}  // namespace game

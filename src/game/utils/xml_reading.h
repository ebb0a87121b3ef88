#pragma once

#include <vector>

#include <pugixml.hpp>

namespace game {

/// The attribute's leading digits; 0 when it has none or is missing.
int integerAttribute(pugi::xml_node node, const char* name);

/// Whether the attribute is "true".
bool flagAttribute(pugi::xml_node node, const char* name);

/// The children that are elements, whatever their names.
std::vector<pugi::xml_node> childElements(pugi::xml_node node);

}  // namespace game

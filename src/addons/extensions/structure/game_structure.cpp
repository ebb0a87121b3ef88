/*
 * Wraps one game's XML element and reads its texts on demand, without caching them. An entry
 * either owns a copied document or shares the catalogue's; in both cases the node is a mere handle
 * that stays valid only while that document lives. For storage the element is written out as text
 * with its flag and position, and restoring parses that text again.
 */
#include "addons/extensions/structure/game_structure.h"

#include "addons/addons.h"

namespace addons {

using namespace platform;

namespace {

constexpr std::string_view kXmlKey = "xml";
constexpr std::string_view kIndexKey = "index";

Xml copyOf(pugi::xml_node element) {
    auto document = std::make_shared<pugi::xml_document>();
    document->append_copy(element);
    return Xml(std::move(document));
}

}  // namespace

KelvarixGameStructure::KelvarixGameStructure(pugi::xml_node game, unsigned position)
    : index(position), document_(copyOf(game)), game_(document_.root()) {}

KelvarixGameStructure::KelvarixGameStructure(const Xml& catalogue, pugi::xml_node game,
                                             unsigned position)
    : index(position), document_(catalogue), game_(game) {}

KelvarixGameStructure KelvarixGameStructure::restore(const Value& stored) {
    // Text that does not parse is replaced by an empty document; the position and the flag are
    // still read from the record.
    const Xml game = parseXml(stored[kXmlKey].text()).value_or(Xml());
    KelvarixGameStructure entry(game.root(), static_cast<unsigned>(stored[kIndexKey].toInt()));
    entry.active = stored[kActiveKey].toFlag();
    return entry;
}

std::string KelvarixGameStructure::id() const {
    return game_.child_value("id");
}

std::string KelvarixGameStructure::image() const {
    return game_.child_value("image");
}

std::string KelvarixGameStructure::version() const {
    return platformBlock().child_value("version");
}

std::string KelvarixGameStructure::url() const {
    return platformBlock().child_value("url");
}

Record KelvarixGameStructure::object() const {
    return {{kXmlKey, toXmlText(game_)}, {kActiveKey, active}, {kIndexKey, index}};
}

pugi::xml_node KelvarixGameStructure::platformBlock() const {
    // The child element is named after the running system. If the game has none, pugixml gives a
    // null node, whose child values are empty texts, so the readers need no check of their own.
    return game_.child(std::string(KelvarixGameFrameworkAddons::instance().os()).c_str());
}

}  // namespace addons

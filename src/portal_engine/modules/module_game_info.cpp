/*
 * Obtains the game's XML settings, picks the parameters of the set whose host list fits the
 * current domain, and answers typed questions about them. The document comes from the network, or
 * from a packaged file in an application sandbox, and both ways end in takeIn, which stores it,
 * picks the parameters and raises GAME_INFO_ON_DATA. The getters resolve their slash-separated
 * paths afresh on each call, through select and the small converters beside it. Since params_ is a
 * node handle into the tree of game_info_, the two must be replaced together.
 */
#include "portal_engine/modules/module_game_info.h"

#include <algorithm>
#include <vector>

#include "platform/codec/address.h"
#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/store/files.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/engine_depositary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/when_ready.h"
#include "portal_engine/utils/fetch_document.h"
#include "portal_engine/utils/host_pattern.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

constexpr std::string_view kPackagedDocument = "xml/default.xml";

using Nodes = std::vector<pugi::xml_node>;

// Holds a pointer to the getter rather than a path, so that a lookup by name gives the same
// default as a direct call.
struct NamedFlag {
    std::string_view name;
    bool (ModuleGameInfo::*read)() const;
};

constexpr NamedFlag kButtonFlags[] = {
    {"twitter", &ModuleGameInfo::twitter},
    {"facebook", &ModuleGameInfo::facebook},
    {"partner_logo", &ModuleGameInfo::partner_logo},
    {"portal_logo", &ModuleGameInfo::portal_logo},
    {"send_image_gallery", &ModuleGameInfo::send_image_gallery},
    {"send_set", &ModuleGameInfo::send_set},
    {"apple_app_store", &ModuleGameInfo::apple_app_store},
    {"android_app_store", &ModuleGameInfo::android_app_store},
    {"blackberry_app_store", &ModuleGameInfo::blackberry_app_store},
    {TavrolinApiAssociations::MENU_WALKTROUGH, &ModuleGameInfo::menu_walkthrought},
    {TavrolinApiAssociations::MENU_MORE_GAMES, &ModuleGameInfo::menu_more_games},
    {TavrolinApiAssociations::MENU_TOP_SCORE, &ModuleGameInfo::menu_top_score},
};

/// Every element at that path below the node, in document order.
Nodes select(pugi::xml_node from, std::string_view path) {
    // Each round swaps the list for the matching children of all its nodes, so
    // "settings/set/hosts/host" gathers the hosts of every set. A step without a match leaves
    // nothing, and so does a null start node, as params_ is before the document is in.
    Nodes found{from};
    for (const auto& name : split(path, '/')) {
        Nodes next;
        for (const auto node : found) {
            const auto children = node.children(name.c_str());
            next.insert(next.end(), children.begin(), children.end());
        }
        found = std::move(next);
    }
    return found;
}

// Missing and present but empty come to the same, so <intro/> counts as not set. Two empty
// elements are not blank.
bool isBlank(const Nodes& nodes) {
    return nodes.empty() || (nodes.size() == 1 && !nodes.front().first_child());
}

bool hasChildElements(pugi::xml_node node) {
    return node.find_child([](auto child) { return child.type() == pugi::node_element; });
}

// Blank counts as 0. Several matches, or an element with nested elements, cannot be read as one
// number and give not-a-number.
double numberOf(const Nodes& nodes) {
    if (isBlank(nodes)) {
        return 0;
    }
    const bool plain = nodes.size() == 1 && !hasChildElements(nodes.front());
    return plain ? parseNumber(nodes.front().child_value()) : kNotANumber;
}

// An element that holds only other elements is on by its mere presence:
// <top_panel><sound>1</sound></top_panel> turns top_panel on. Anything else is judged by its
// number.
bool isContainerOn(const Nodes& nodes) {
    const bool onlyChildren =
        nodes.size() == 1 && hasChildElements(nodes.front()) && nodes.front().text().empty();
    return onlyChildren || Value(numberOf(nodes)).toFlag();
}

/// A packed value is the first entry of a packed record.
std::optional<std::string> unpackValue(std::string_view text) {
    const auto unpacked = EngineGlobal::uncryptObj(text);
    // An empty record has no first entry to read, so it counts as a failure too.
    if (!unpacked || unpacked->record().empty()) {
        return std::nullopt;
    }
    return unpacked->record().begin()->second.toTextOr();
}

/// The set of the first host pattern that fits; else of the first that is just "*".
pugi::xml_node matchingSet(pugi::xml_node root, const std::string& domain) {
    const Nodes hosts = select(root, "settings/set/hosts/host");
    // The first fit in document order wins, even when a later host is more specific. The bare "*"
    // gets its own pass afterwards, so its place in the document does not matter there.
    auto found = std::ranges::find_if(
        hosts, [&](auto host) { return matchesHostPattern(host.child_value(), domain); });
    if (found == hosts.end()) {
        found = std::ranges::find_if(
            hosts, [](auto host) { return std::string_view(host.child_value()) == "*"; });
    }
    // Two steps up lead from host over hosts to the set. Without a match the null node makes
    // params_ null, and the flags fall back to their defaults.
    return found == hosts.end() ? pugi::xml_node() : found->parent().parent();
}

std::string documentAddress() {
    const auto& game = EngineGlobal::game_info();
    return EngineGlobal::xml_domain() + "/api/xml/games/" + percentEncode(game.site_name()) + "/" +
           percentEncode(game.game_name()) + ".xml";
}

}  // namespace

void ModuleGameInfo::whenLoaded(Callback<> task) const {
    whenReady(loaded(), EngineEvent::GAME_INFO_ON_DATA, std::move(task));
}

void ModuleGameInfo::startAction() {
    if (!device().isApplicationSandbox()) {
        fetchDocument(documentAddress(), {this, &ModuleGameInfo::takeIn});
        return;
    }
    loadFile(kPackagedDocument, {this, [this](const std::optional<Bytes>& file) {
                                     // An unreadable file is passed on as no document, so takeIn
                                     // needs only one fallback for both sources.
                                     takeIn(file ? parseXml(asText(*file)) : std::nullopt);
                                 }});
}

void ModuleGameInfo::takeIn(const std::optional<Xml>& document) {
    // The document is stored first, because params_ has to point into the member's tree and not
    // into the argument's. The event comes last, since its listeners may read the getters at once.
    game_info_ = document ? *document : EngineDepositary::game_xml();
    params_ = matchingSet(game_info_.root(), EngineGlobal::domain()).child("params");
    EngineEvent::raise(EngineEvent::GAME_INFO_ON_DATA);
}

bool ModuleGameInfo::getGameInfo(std::string_view name) const {
    const auto* found = std::ranges::find(kButtonFlags, name, &NamedFlag::name);
    // The end check must come first: an unknown name yields the end pointer, which must not be
    // dereferenced.
    return found != std::end(kButtonFlags) && (this->*found->read)();
}

double ModuleGameInfo::mindjold_leaderboard() const {
    return numberOf(select(params_, "api/mindjolt/mindjold_leaderboard"));
}

bool ModuleGameInfo::mochiads() const {
    return isContainerOn(select(game_info_.root(), "ads/mochiads"));
}

Record ModuleGameInfo::mochiads_obj() const {
    if (!mochiads()) {
        return {};
    }
    // The check above also guards front(): a missing element counts as 0, and so as off.
    const pugi::xml_node network = select(game_info_.root(), "ads/mochiads").front();
    Record options;
    for (const auto option : network) {
        if (option.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = option.name();
        // Only "id" is packed; the other options are taken as they stand. If it fails to unpack,
        // the options gathered so far are dropped as well.
        const auto value = name == "id" ? unpackValue(option.child_value()) : option.child_value();
        if (!value) {
            return {};
        }
        options.set(name, *value);
    }
    return options;
}

bool ModuleGameInfo::flag(std::string_view path, bool fallback) const {
    const Nodes nodes = select(params_, path);
    // The fallback serves blank elements only. With a fallback of true, <intro>0</intro> is still
    // off, while <intro/> stays on.
    return isBlank(nodes) ? fallback : Value(numberOf(nodes)).toFlag();
}

bool ModuleGameInfo::containerFlag(std::string_view path) const {
    return isContainerOn(select(params_, path));
}

std::string ModuleGameInfo::text(std::string_view path) const {
    const Nodes nodes = select(params_, path);
    // The first of several matches is used here, whereas numberOf refuses them.
    return nodes.empty() ? "" : nodes.front().child_value();
}

std::string ModuleGameInfo::packed(std::string_view path) const {
    return unpackValue(text(path)).value_or("");
}

}  // namespace portal_engine

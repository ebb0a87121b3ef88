/*
 * Picks the skin item for a place in two steps: first it finds the partner, by name or by host, in
 * the friend skins list, then it searches the wanted list by site name. The friend skin itself
 * skips the second step, since the partner's own entry is the item. The result carries the
 * document along, because its `params` node is only a handle into it.
 */
#include "portal_engine/modules/skins/skin_list.h"

#include "portal_engine/modules/skins/skin_manager.h"
#include "portal_engine/utils/host_pattern.h"

namespace portal_engine {

using namespace platform;

namespace {

/// A skin name is its group's name, a dot and its list's name.
pugi::xml_node findList(const Xml& skins, std::string_view name) {
    // "forms.flags_skins" leads to the `flags_skins` element inside `forms`; a missing step gives
    // an empty node.
    return skins.root().first_element_by_path(std::string(name).c_str(), '.');
}

// All names are tried before any host, so a partner named in the last item wins over a host
// pattern that fits the first. Without a partner name only the hosts can match.
pugi::xml_node findPartner(const Xml& skins, const SkinPlace& place) {
    const auto items = findList(skins, SkinManager::PRELOADER_FRIEND_SKIN).children("item");
    for (const pugi::xml_node item : items) {
        if (place.partnerName == item.child_value("name")) {
            return item;
        }
    }
    for (const pugi::xml_node item : items) {
        for (const pugi::xml_node pattern : item.child("hosts").children("host")) {
            if (matchesHostPattern(pattern.text().get(), place.partnerHost)) {
                return item;
            }
        }
    }
    return {};
}

/// The first item that lists the wanted site; else the last that lists the current one; else the
/// list's default.
pugi::xml_node findItem(pugi::xml_node list, std::string_view wanted, std::string_view current) {
    // With "b" wanted and "a" current, items listing a, a and b give the third; without that one,
    // the second.
    pugi::xml_node fallback = list.find_child_by_attribute("item", "default", "1");
    for (const pugi::xml_node item : list.children("item")) {
        for (const pugi::xml_node site : item.child("sites").children("site")) {
            if (site.text().get() == wanted) {
                return item;
            }
            if (site.text().get() == current) {
                fallback = item;
            }
        }
    }
    return fallback;
}

SkinItem::Description describe(const Xml& skins, std::string_view name, pugi::xml_node item) {
    return {.skin_name = std::string(name),
            .host = item.child_value("host"),
            .path = findList(skins, name).attribute("path").value(),
            .file = item.child_value("skin"),
            .document = skins,
            .params = item.child("params")};
}

}  // namespace

std::optional<SkinItem::Description> chooseSkin(const Xml& skins, std::string_view name,
                                                const SkinPlace& place) {
    const pugi::xml_node list = findList(skins, name);
    if (!list) {
        return std::nullopt;
    }
    const pugi::xml_node partner = findPartner(skins, place);
    const std::string_view partnerName = partner.child_value("name");
    if (name == SkinManager::PRELOADER_FRIEND_SKIN) {
        SkinItem::Description description = describe(skins, name, partner);
        // When no partner was found the file is empty too, so the description is still returned,
        // but without a look.
        description.hasLook = !description.file.empty() && partnerName != place.siteName;
        return description;
    }
    // Only a partner outside the network is searched for by its own name, with the current site as
    // second choice. Otherwise both names are the site's, and the first item that lists it wins.
    const bool outsider = !partnerName.empty() && !place.isPortalSite(partnerName);
    const pugi::xml_node item =
        findItem(list, outsider ? partnerName : place.siteName, place.siteName);
    return item ? std::optional(describe(skins, name, item)) : std::nullopt;
}

}  // namespace portal_engine

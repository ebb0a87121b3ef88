/*
 * Makes the elements of one skin from a symbol library and reads the skin's parameters from its
 * XML node. The skin name alone decides the library; the file address plays no part in it.
 * Construction schedules `complete`, which sets the look flag and then raises the event on one
 * dispatcher shared by all items, with the skin name as its value.
 */
#include "portal_engine/modules/skins/skin_item.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/display/symbols/symbol_library.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/skins/skin_manager.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kFramesWithLook = 10;
constexpr int kFramesWithoutLook = 1;

struct SharedEvents : EventDispatcher {};

SymbolLibrary& libraryOf(std::string_view skinName) {
    if (skinName == SkinManager::PRELOADER_FRIEND_SKIN) {
        return symbols("partner");
    }
    return symbols(skinName == SkinManager::FORMS_FLAGS_SKIN ? "flags" : "portal");
}

}  // namespace

SkinItem::SkinItem(Description description)
    : description_(std::move(description)), url_(EngineGlobal::stamped(description_.file)) {
    // Completion has to come after the constructor returns: `SkinManager` stores the new item
    // first and then compares its name with the one in the event.
    EngineGlobal::delay({this, &SkinItem::complete},
                        description_.hasLook ? kFramesWithLook : kFramesWithoutLook);
}

EventDispatcher& SkinItem::events() {
    return perRun<SharedEvents>();
}

std::shared_ptr<MovieClip> SkinItem::getElementByClassName(std::string_view className) const {
    return libraryOf(skin_name()).create(className);
}

std::shared_ptr<MovieClip> SkinItem::element(std::string_view className,
                                             std::string_view otherName) const {
    for (const auto name : {className, otherName}) {
        if (auto made = getElementByClassName(name)) {
            return made;
        }
    }
    throw FatalError("the portal's skin has no element " + std::string(className));
}

pugi::xml_node SkinItem::getClassByClassName(std::string_view className) const {
    return libraryOf(skin_name()).description(className);
}

pugi::xml_node SkinItem::getParam(std::string_view key) const {
    return params().child(std::string(key).c_str());
}

std::string SkinItem::textParam(std::string_view key) const {
    return getParam(key).text().get();
}

double SkinItem::numberParam(std::string_view key, double fallback) const {
    // Empty text is ruled out separately, so the fall-back applies whatever the parser makes of
    // it; infinities and not-a-number get the fall-back too.
    const std::string text = textParam(key);
    const double number = parseNumber(text);
    return !text.empty() && std::isfinite(number) ? number : fallback;
}

Rgb SkinItem::colorParam(std::string_view key, Rgb fallback) const {
    // The number is cut to 32 bits and masked, so -1, with all its bits set, comes out as
    // `kWhite`.
    return static_cast<Rgb>(toInt32(numberParam(key, fallback))) & kWhite;
}

std::string SkinItem::link() const {
    const pugi::xml_node links = getParam("links");
    // The attribute is put in upper case first, so a link marked "en" serves the language "EN".
    // Only the first link of that language counts; if its text is empty, the default link is tried
    // next.
    const pugi::xml_node translated = links.find_child([](pugi::xml_node link) {
        return toUpper(link.attribute("language").value()) == EngineDictionary::language_2char();
    });
    const pugi::xml_node usual = links.find_child_by_attribute("link", "default", "1");
    for (const pugi::xml_node link : {translated, usual}) {
        if (std::string address = link.text().get(); !address.empty()) {
            return address;
        }
    }
    return EngineGlobal::url_default();
}

void SkinItem::complete() {
    // The flag must be set before the event, because listeners may ask `skin()` at once.
    skin_ = description_.hasLook;
    events().dispatchEvent(SkinItemEvent::COMPLETE, skin_name());
}

}  // namespace portal_engine

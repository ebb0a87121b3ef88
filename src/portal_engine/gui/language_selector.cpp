/*
 * Lays out a row of flags for the game's languages and slides a highlight to the current one. A
 * click just sets the language; the highlight follows CHANGE_LANGUAGE, so a change announced from
 * elsewhere moves it as well.
 */
#include "portal_engine/gui/language_selector.h"

#include "platform/display/input/pointer_event.h"
#include "platform/tween/tweener.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFlagGap = 2;
constexpr double kSlideSeconds = 0.2;

}  // namespace

LanguageSelector::LanguageSelector(const SkinItem& skin)
    : highlight_(skin.element("SelectedFlagItem")) {
    addChild(highlight_);
    addFlags(skin);
    EngineGlobal::engine().addEventListener(EngineEvent::CHANGE_LANGUAGE, this,
                                            &LanguageSelector::moveHighlight);
    // Places the highlight for the language already set, without waiting for an event. The flags
    // must exist by now, since the lookup goes by their names.
    moveHighlight();
}

void LanguageSelector::addFlags(const SkinItem& skin) {
    double offset = 0;
    for (const std::string& code : EngineGlobal::game_info().languages()) {
        const auto flag = skin.getElementByClassName(code);
        if (!flag) {
            // A language without a flag in the skin takes no room. With flags 16 wide, those found
            // stand at 0, 18 and 36.
            continue;
        }
        // moveHighlight() finds the flag by this name.
        flag->name = code;
        flag->x = offset;
        flag->touchChildren = false;
        flag->handCursor = true;
        flag->addEventListener(PointerEvent::CLICK, this,
                               [code] { EngineDictionary::setLanguage(code); });
        addChild(flag);
        offset += flag->width() + kFlagGap;
    }
}

// When the current language has no flag, the highlight stays where it is.
void LanguageSelector::moveHighlight() {
    if (const auto flag = getChildByName(EngineDictionary::language())) {
        tweens().to(*highlight_, {.x = flag->x}, {.time = kSlideSeconds, .ease = Ease::InOutQuart});
    }
}

}  // namespace portal_engine

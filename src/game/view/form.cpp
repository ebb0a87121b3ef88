/*
 * Builds a screen from its layout once it reaches the stage, and routes presses and touches to the
 * virtual methods of the derived screen. The constructor only registers listeners; `create` fills
 * `formVO`, on which `element`, `setText` and `translate` depend, so they work only after it.
 * `destroy` disposes of the screen at once or at the end of a fade.
 */
#include "game/view/form.h"

#include <fmt/core.h>

#include "game/controller/sounds_repository.h"
#include "game/core/events/game_events.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/game_proxy.h"
#include "game/game_atlas_depositary.h"
#include "game/media/sound_fx.h"
#include "game/view/layout_converter.h"
#include "platform/core/log.h"
#include "platform/display/button.h"
#include "platform/display/input/touch_event.h"
#include "platform/display/quad.h"
#include "platform/display/text/text_field.h"
#include "platform/tween/tweener.h"

using namespace platform;

namespace game {

namespace {

constexpr double kBackdropAlpha = 0.75;

}  // namespace

Form::Form(std::string_view layoutName) : NAME(layoutName) {
    addEventListener(ADDED_TO_STAGE, this, &Form::onAdded);
    addEventListener(Button::TRIGGERED, this, &Form::onTriggered);
    addEventListener(TouchEvent::TOUCH, this, &Form::onTouch);
}

void Form::onAdded() {
    // Without this, a screen taken off the stage and added again would be built twice.
    removeEventListener(ADDED_TO_STAGE, this, &Form::onAdded);
    create();
}

void Form::create() {
    // Added first, so that it lies behind the layout's elements.
    const auto backdrop = add<Quad>(kDesignWidth, kDesignHeight, kBlack);
    backdrop->alpha = kBackdropAlpha;
    backdrop->touchable = false;
    // A name without a layout leaves `formVO` without elements: the screen still opens, and the
    // first `element` call throws.
    if (const auto layout = GameAtlasDepositary::getDisplayObjectByName(NAME)) {
        formVO = convertLayout(*layout, *this, keepScale);
    }
    // An override of `create` calls this base first, so its own elements may not be picked yet
    // when listeners hear of the screen.
    sendEventAdded();
    if (fromAlphaShow) {
        alpha = 0;
        fadeTo(1);
    }
}

void Form::destroy() {
    if (fromAlphaShow) {
        // Disposal waits for the end of the fade, or the screen would vanish at once.
        fadeTo(0, {this, &Form::dispose});
    } else {
        dispose();
    }
}

void Form::fadeTo(double goal, Callback<> onComplete) {
    tweens().to(*this, {.alpha = goal},
                {.time = showAlphaTime, .ease = Ease::Linear, .onComplete = std::move(onComplete)});
}

void Form::sendEventAdded() {
    gameProxy().dispatcher.dispatchEvent(GameEvents(
        GameEvents::FORM_ADDED, std::make_shared<PropertySet>(List{PropsIDs::FORM_NAME, NAME})));
}

void Form::setText(std::string_view fieldName, std::string_view text) const {
    element<TextField>(fieldName)->setText(text);
}

void Form::translate(std::string_view fieldName, std::string_view textId) const {
    setText(fieldName, LanguageDictionary::getTranslationByName(textId));
}

void Form::onTriggered(const Event& event) {
    playClick();
    // Buttons are told apart by their object name, so renaming one in the layout means changing
    // `onButton` too.
    onButton(dynamic_cast<const DisplayObject&>(*event.target()).name);
}

void Form::ignoreButtons() {
    removeEventListener(Button::TRIGGERED, this, &Form::onTriggered);
}

void Form::onTouch(const TouchEvent& event) {
    const Touch* touch = event.soleTouch(*this);
    if (touch && touch->phase == TouchPhase::Began) {
        onTouchBegan(*touch);
    }
}

void Form::playClick() {
    SoundFX::play(SoundsRepository::ASSET_SOUND_CLICK);
}

void Form::throwMissingElement(std::string_view elementName) const {
    throw FatalError(fmt::format("{} has no fitting element \"{}\"", NAME, elementName));
}

}  // namespace game

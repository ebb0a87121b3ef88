/*
 * Runs the panel along the top of the stage: profile, language choice and switches, each shown as
 * the arguments ask. The layout works from the right edge inwards: the switches take their places
 * first, then the language selector, and the profile shrinks into what is left. It is redone by
 * iniData and whenever a frame finds the stage's width changed, and modal dialogs hide the whole
 * panel. The slider is built last in ini, on the finished clip.
 */
#include "portal_engine/modules/forms/form_top_panel.h"

#include <algorithm>

#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/gui/language_selector.h"
#include "portal_engine/gui/radio_icon.h"

namespace portal_engine {

using namespace platform;

namespace {

// Comes to 0.5625, so a panel 800 wide fits a stage of 450.
constexpr double kApplicationScale = 450.0 / 800;
constexpr double kBandHeight = PanelSlider::kBandHeight;
constexpr double kClipHeight = 70;
constexpr double kIndicatorInset = 11;
constexpr double kIconGap = 2;
constexpr double kLanguagesGap = 8;

/// Centres the object in the band, left of `right`, and answers its left edge.
double placeLeftOf(double right, DisplayObject& object, double gap) {
    object.setPosition({roundHalfUp(right - object.width() - gap),
                        roundHalfUp((-kBandHeight - object.height()) / 2)});
    // The band lies above the clip's origin, from -kBandHeight to 0, hence the negative height.
    // With a right edge of 640, an icon 20 wide and a gap of 2, the answer is 618, the next
    // object's right edge.
    return object.x;
}

}  // namespace

void FormTopPanel::ini() {
    createClip("Form7");
    const auto strip = sp_form->child<Sprite>("bg");
    strip->child("bg")->alpha = 0;
    strip->child("open_icon")->visible = false;
    strip->child<TextField>("txt_profile")->setText(EngineGlobal::site_name());
    strip->child("txt_profile")->visible = false;

    profile_.emplace(sp_form->child<Sprite>("profile"), strip->child<MovieClip>("indicator"));
    switches_ = {
        std::make_shared<RadioIconMusic>(sp_form->child<MovieClip>("btn_music")),
        std::make_shared<RadioIconSound>(sp_form->child<MovieClip>("btn_sound")),
        std::make_shared<RadioIconFullScreen>(sp_form->child<MovieClip>("btn_fullscreen"))};
    sp_form->child("btn_pause")->handCursor = true;
    languages_ = sp_form->add<LanguageSelector>(*skin_module);

    Form::ini();
    // Follows Form::ini, so that this position and scale are the ones that hold.
    sp_form->setPosition({});
    sp_form->setScale(device().isApplicationSandbox() ? kApplicationScale : 1);
    slider_.emplace(sp_form);
}

void FormTopPanel::iniData(const List& arguments) {
    const auto flag = [&](std::size_t index) { return argument(arguments, index).toFlag(); };
    parts_ = {flag(0), flag(1), flag(2), flag(3), flag(4), flag(5)};

    // Full screen is not counted: that switch alone is shown without a background.
    const bool hasBackground =
        parts_.profile || parts_.music || parts_.sound || parts_.language || parts_.pause;
    sp_form->child("bg")->visible = hasBackground;
    sp_form->child("bg_2")->visible = hasBackground;
    profile_->container().visible = parts_.profile;
    languages_->visible = parts_.language && EngineGlobal::game_info().multilanguage();
    layOut();
}

void FormTopPanel::iniEvents() {
    Form::iniEvents();
    for (const auto& icon : switches_) {
        icon->iniEvents();
    }
    raiseOnClick(profile_->loginButton(), ON_CLICK_LOGIN_BUTTON);
    onClick(profile_->logoutButton(), [this] {
        // Set before the event is raised, so the badge already shows the wait when listeners begin
        // to act.
        profile_->setLogoutPending(true);
        raise(ON_CLICK_LOGOUT_BUTTON);
    });
    listen(*sp_form->child("btn_pause"), PointerEvent::CLICK,
           [] { EngineGlobal::engine().action({portal_api::TavrolinApiActions::PAUSE}); });
}

void FormTopPanel::clearEvents() {
    slider_->stopCountdown();
}

void FormTopPanel::clear() {
    // The clipping was put on sp_target by layOut, not on the panel's own clip, so it has to be
    // taken off separately.
    sp_target->clipRect.reset();
    Form::clear();
}

void FormTopPanel::activateForm(std::string_view /*type*/) {
    // Reads the present state, because the listener below only hears of later changes.
    sp_form->visible = !EngineGlobal::engine().modal();
    listen(EngineGlobal::engine(), portal_api::TavrolinApiInternalEvent::ENGINE_MODAL_FORM,
           &FormTopPanel::onModalChange);
    listen(EngineGlobal::stage(), Stage::ENTER_FRAME, &FormTopPanel::handlerStageResize2);
}

void FormTopPanel::handlerStageResize2() {
    // Runs on each frame, so the comparison keeps the layout from being redone while the width
    // stays the same.
    if (EngineGlobal::stage().stageWidth() != laidOutStageWidth_) {
        layOut();
    }
}

void FormTopPanel::onModalChange(const Event& event) {
    // A value of 0 means that no modal dialog is open.
    sp_form->visible = event.value().toNumber() == 0;
}

void FormTopPanel::layOut() {
    laidOutStageWidth_ = EngineGlobal::stage().stageWidth();
    // Children are placed in the panel's own units, so the scale is divided out: a stage 900 wide
    // at 0.5625 gives 1600. The clipping below uses the stage's width as it is.
    const double width = laidOutStageWidth_ / sp_form->scaleX;
    const auto strip = sp_form->child<Sprite>("bg");
    strip->child("bg")->setWidth(width);
    strip->child("indicator")->x = width - kIndicatorInset;
    sp_form->child("bg_2")->setWidth(width);
    sp_target->clipRect = Rect{0, 0, laidOutStageWidth_, kClipHeight};

    double right = placeSwitches(width);
    if (parts_.language) {
        const double left = placeLeftOf(right, *languages_, kLanguagesGap);
        // A selector that was asked for but is hidden, as in a game with one language, takes no
        // room.
        right = languages_->visible ? left : right;
    }
    fitProfile(right - kIconGap);
}

// Sets the icons from right to left and answers the left edge of the last one shown. A hidden icon
// takes no room, so the others close up; with none shown, the edge comes back unchanged.
double FormTopPanel::placeSwitches(double right) {
    const std::pair<std::string_view, bool> fromTheRight[] = {{"btn_fullscreen", parts_.fullScreen},
                                                              {"btn_pause", parts_.pause},
                                                              {"btn_sound", parts_.sound},
                                                              {"btn_music", parts_.music}};
    for (const auto& [childName, shown] : fromTheRight) {
        const auto icon = sp_form->child(childName);
        icon->visible = shown;
        if (shown) {
            right = placeLeftOf(right, *icon, kIconGap);
        }
    }
    return right;
}

void FormTopPanel::fitProfile(double room) {
    Sprite& profile = profile_->container();
    // Shrinks but never enlarges: a room of 150 for a profile reaching to 200 gives 0.75, and a
    // negative room gives 0.
    const double scale = std::clamp(room / profile.localBounds().right(), 0.0, 1.0);
    profile.setScale(scale);
    // Keeps a profile as tall as the band centred in it: at a scale of 0.75 it starts at 0.875 of
    // the band's height above the origin, leaving an eighth free at the top and at the bottom.
    profile.setPosition({0, -kBandHeight * (1 + scale) / 2});
}

}  // namespace portal_engine

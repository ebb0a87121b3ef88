/*
 * Carries a dialog from a skin's clip to the events its owner listens for. The helpers that wrap
 * children read `sp_form`, so a dialog makes its clip first, then the widgets, and then lets `ini`
 * measure and attach it. Clicks and the Enter key end in `raise`, either directly or through
 * `submit`, which checks the fields before gathering their texts. `b_active_` changes at the start
 * of showing or hiding, so during a fade-out the clip is still visible though the dialog already
 * counts as inactive.
 */
#include "portal_engine/modules/forms/form.h"

#include <algorithm>
#include <utility>

#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/display/runtime_stage.h"
#include "platform/tween/tweener.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kStageMargin = 20;
constexpr double kLeastScale = 0.7;
/// In an installed application, dialogs have their own size on a stage whose longer side is this.
constexpr double kDesignLength = 1024;
constexpr double kFadeInSeconds = 0.6;
constexpr double kFadeOutSeconds = 0.5;
constexpr double kFlashSeconds = 0.5;

// Outside an installed application a dialog never grows beyond its drawn size. Inside one the
// limit follows the longer side: a stage of 2048 by 1536 gives 2048 / 1024 = 2.
double largestScale() {
    if (!device().isApplicationSandbox()) {
        return 1;
    }
    const Stage& stage = EngineGlobal::stage();
    return std::max(stage.stageWidth(), stage.stageHeight()) / kDesignLength;
}

}  // namespace

Form::Form(std::shared_ptr<Sprite> root, const Skins& skins)
    : skin_module(skins.empty() ? nullptr : skins.front()), sp_target(std::move(root)) {}

void Form::ini() {
    if (!sp_form) {
        return;
    }
    // A close button is looked for only in a clip that has a "bg", so `btn_close` stays null
    // without one.
    if (const auto background = sp_form->getChildByName("bg")) {
        n_form_width = background->width();
        n_form_height = background->height();
        if (auto close = sp_form->getChildByName<MovieClip>("btn_close")) {
            btn_close = std::make_shared<MultilanguageSimpleButton>(std::move(close));
        }
    }
    sp_form->visible = false;
    place(1);
    sp_target->addChild(sp_form);
}

void Form::iniData(const List& /*arguments*/) {}

void Form::iniEvents() {
    EngineGlobal::stage().addEventListener(Stage::RESIZE, this, &Form::handlerStageResize);
    if (btn_close) {
        onClick(btn_close, &Form::handlerClickCloseButtonFirst);
    }
}

void Form::clearEvents() {
    EngineGlobal::stage().removeEventListeners(this);
    EngineGlobal::engine().removeEventListeners(this);
    // The sources are held weakly, so a widget that is already gone is skipped. Taking the list
    // out first leaves it empty for listeners added later.
    for (const auto& source : std::exchange(sources_, {})) {
        if (source) {
            source->removeEventListeners(this);
        }
    }
}

void Form::clear() {
    clearEvents();
    dispose();
}

void Form::activateForm(std::string_view type) {
    if (b_active_ || !sp_form) {
        return;
    }
    b_active_ = true;
    enableButton(true);
    sp_form->visible = true;
    // `ini` placed the clip at scale 1, so the first showing has to fit it to the stage even if no
    // resize has happened.
    handlerStageResize();

    // A fade-out that is still running would hide the dialog again at its end.
    tweens().cancel(*sp_form);
    // Both start values are set outright, because a cancelled fade-out leaves the alpha partway. A
    // fade starts transparent in normal colours; the other types start opaque at full brightness
    // and settle to 0.
    const bool fades = type == SHOW_UP;
    sp_form->alpha = fades ? 0 : 1;
    sp_form->brightness = fades ? 0 : 1;
    tweens().to(*sp_form, {.alpha = 1, .brightness = 0},
                {.time = fades ? kFadeInSeconds : kFlashSeconds, .ease = Ease::OutQuint});
}

// `hidden` runs after the clip is invisible: at the end of the fade for SHOW_UP, otherwise before
// this returns. A call while the dialog is inactive, which includes one made during the fade-out,
// returns early and does not run its `hidden`.
void Form::deactivateForm(std::string_view type, Callback<> hidden) {
    if (!b_active_) {
        return;
    }
    b_active_ = false;
    const auto hide = [this, hidden = std::move(hidden)] {
        sp_form->visible = false;
        hidden();
    };
    if (type == SHOW_UP) {
        tweens().to(*sp_form, {.alpha = 0},
                    {.time = kFadeOutSeconds, .ease = Ease::OutQuint, .onComplete = {this, hide}});
    } else {
        hide();
    }
}

Record Form::getFields() const {
    Record fields;
    for (const auto& [name, field] : obj_field) {
        fields.set(name, field->text());
    }
    return fields;
}

void Form::setErrorFields(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (const auto found = obj_field.find(name); found != obj_field.end()) {
            found->second->setStatus(FormTextField::ERROR);
        }
    }
}

void Form::enableButton(bool enabled) {
    for (const auto& button : arr_close) {
        button->setEnabled(enabled);
    }
}

void Form::handlerStageResize() {
    if (sp_form) {
        place(fittingScale(n_form_width, n_form_height, largestScale()));
    }
}

// The tighter side decides. For a dialog of 600 by 400 on a stage of 800 by 340, the height allows
// (340 - 20) / 400 = 0.8 and the width 1.3, so the result is 0.8 when `most` is 1. At a stage
// height of 220 the height allows 0.5, which is raised to 0.7. `most` is applied last, so it wins
// even when it is below 0.7. A size that is not known yet gives `most`.
double Form::fittingScale(double width, double height, double most) {
    if (width <= 0 || height <= 0) {
        return most;
    }
    const Stage& stage = EngineGlobal::stage();
    const double fitting = std::min((stage.stageHeight() - kStageMargin) / height,
                                    (stage.stageWidth() - kStageMargin) / width);
    return fitting == 0 ? most : std::min(most, std::max(fitting, kLeastScale));
}

void Form::place(double scale) {
    const double width = n_form_width * scale;
    sp_form->setScale(scale);
    // The clip's origin is taken as its top left corner, so half the scaled size to the left and
    // up centres it on the root.
    sp_form->setPosition({-roundHalfUp(width / 2), -roundHalfUp(n_form_height * scale / 2)});
    // On a stage too small for it, a dialog keeps the corner with its way out in view.
    if (btn_close) {
        const Stage& stage = EngineGlobal::stage();
        // With the root at the middle of the stage, this keeps the right edge and the top edge
        // inside. A dialog 420 wide on a stage 400 wide would start at -210; the minimum with 200
        // - 420 moves it to -220, so its right edge lands on 200 and the overflow goes to the
        // left.
        sp_form->x = std::min(sp_form->x, roundHalfUp(stage.stageWidth() / 2 - width));
        sp_form->y = std::max(sp_form->y, -roundHalfUp(stage.stageHeight() / 2));
    }
}

// Needs a dialog made with at least one skin, since `skin_module` is null otherwise. Call it
// before wrapping any child.
void Form::createClip(std::string_view className) {
    sp_form = skin_module->element(className);
    sp_form->alpha = 1;
}

Form::Button Form::addButton(std::string_view childName, int phrase) {
    return arr_close.emplace_back(
        std::make_shared<MultilanguageSimpleButton>(sp_form->child<MovieClip>(childName), phrase));
}

Form::Label Form::addLabel(std::string_view childName, int phrase) {
    return labels_.emplace_back(
        std::make_shared<MultilanguageTextField>(sp_form->child<TextField>(childName), phrase));
}

Form::Field Form::addField(std::string_view fieldName, std::string_view childName,
                           const FormTextField::Options& options) {
    // A second field under the same name replaces the first in the map.
    return obj_field[std::string(fieldName)] =
               std::make_shared<FormTextField>(*sp_form->child<Sprite>(childName), options);
}

void Form::raiseOnClick(const Button& button, std::string_view type) {
    onClick(button, [this, type = std::string(type)] { raise(type); });
}

void Form::submitOnClickOrEnter(const Button& button, std::string_view type) {
    const auto send = [this, type = std::string(type)] { submit(type); };
    onClick(button, send);
    // Only the fields added so far get the key listener, so call this after the last `addField`.
    // Enter must not break the line here, because it sends the form instead.
    for (const auto& [name, field] : obj_field) {
        field->field().enterBreaksLine = false;
        listen(field->field(), KeyEvent::KEY_DOWN, [send](const Event& event) {
            if (dynamic_cast<const KeyEvent&>(event).key() == Key::Enter) {
                send();
            }
        });
    }
}

void Form::raise(std::string_view type, Value value) {
    dispatchEvent(FormEvent(type, std::move(value)));
}

void Form::submit(std::string_view type) {
    if (checkFields()) {
        raise(type, getFields());
    } else {
        raise(FIELDS_ERROR);
    }
}

void Form::handlerClickCloseButtonFirst() {
    // The empty type hides the dialog without a fade, so the event follows within the same click.
    // On an inactive dialog neither happens.
    deactivateForm({}, {this, &Form::handlerClickCloseButton});
}

void Form::handlerClickCloseButton() {
    raise(ON_CLICK_CLOSE_BUTTON);
}

}  // namespace portal_engine

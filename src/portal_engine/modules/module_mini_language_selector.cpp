/*
 * Puts a strip of language flags on the stage, marks the current one and takes the strip down when
 * a form closes. startAction adds an empty sprite and asks for the skin; the answer reaches
 * onSkin, and iniModuleSkin then creates the flags, lays them out and starts the entrance. A click
 * sets the language, while the marker and the caption follow in showLanguage when CHANGE_LANGUAGE
 * arrives. A non-null sp_module means that the strip is up, which startAction, onSkin and centre
 * test before they act.
 */
#include "portal_engine/modules/module_mini_language_selector.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/text_field.h"
#include "platform/tween/tweener.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/round_rect.h"
#include "portal_engine/modules/skins/skin_manager.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kPadding = 2;
constexpr double kInset = 3 * kPadding;
constexpr double kDropFromY = 50;
constexpr double kFadeSeconds = 0.5;
constexpr double kDropSeconds = 1;
constexpr double kSlideSeconds = 0.2;

// Pairs the skin's parameters with the defaults of a plain RoundRect, except for the border
// colour, which is paired with white.
RoundRect::Look lookOf(const SkinItem& skin) {
    const RoundRect::Look plain;
    return {
        .top = skin.colorParam("color_top", plain.top),
        .bottom = skin.colorParam("color_bottom", plain.bottom),
        .border = skin.colorParam("color_border", kWhite),
        .borderWidth = skin.numberParam("border", plain.borderWidth),
        .corner = skin.numberParam("round", plain.corner),
    };
}

}  // namespace

void ModuleMiniLanguageSelector::clearModule() {
    clearEvents();
    if (sp_module) {
        sp_module->dispose();
    }
    sp_module.reset();
    marker_.reset();
    caption_.reset();
    arr_buttons_.clear();
    width_ = 0;
}

void ModuleMiniLanguageSelector::iniEvents() {
    using Self = ModuleMiniLanguageSelector;
    auto& bus = EngineGlobal::engine();
    bus.addEventListener(EngineEvent::FORM_CLOSE, this, &Self::clearModule);
    bus.addEventListener(EngineEvent::CHANGE_LANGUAGE, this, &Self::showLanguage);
    EngineGlobal::stage().addEventListener(Stage::RESIZE, this, &Self::centre);
}

void ModuleMiniLanguageSelector::clearEvents() {
    EngineGlobal::engine().removeEventListeners(this);
    EngineGlobal::stage().removeEventListeners(this);
}

void ModuleMiniLanguageSelector::startAction() {
    // A strip that is already up stays as it is, so a repeated start does not add a second one.
    if (!sp_module) {
        iniModule();
    }
}

void ModuleMiniLanguageSelector::iniModule() {
    sp_module = EngineGlobal::stage().add<Sprite>();
    sp_module->name = "language_strip";
    EngineGlobal::skin_manager().getSkin(SkinManager::PRELOADER_LANGUAGE_SKIN,
                                         {this, &ModuleMiniLanguageSelector::onSkin});
}

void ModuleMiniLanguageSelector::onSkin(std::shared_ptr<SkinItem> skin) {
    // The answer may be to an activation that has ended since.
    if (sp_module && sp_module->children().empty() && skin->skin()) {
        obj_module = std::move(skin);
        iniModuleSkin();
    }
}

void ModuleMiniLanguageSelector::iniModuleSkin() {
    marker_ = obj_module->getElementByClassName("Selected");
    caption_ = obj_module->getElementByClassName("TextLanguage");
    if (!marker_ || !caption_) {
        return;
    }
    // The order matters: arrange measures the flags that makeFlags collects, and centre needs the
    // width_ that arrange computes.
    makeFlags();
    arrange();
    showLanguage();
    centre();

    sp_module->alpha = 0;
    sp_module->y = kDropFromY;
    // The tweens drive alpha and y but leave x alone, so centre can still move the strip when the
    // stage is resized during the entrance.
    tweens().to(*sp_module, {.alpha = 1}, {.time = kFadeSeconds, .ease = Ease::OutSine});
    tweens().to(*sp_module, {.y = kPadding}, {.time = kDropSeconds, .ease = Ease::OutBounce});
}

void ModuleMiniLanguageSelector::makeFlags() {
    for (const auto& code : EngineGlobal::game_info().languages()) {
        // A language without a flag in the skin is skipped, so arr_buttons_ can be shorter than
        // the list of languages. The name is what currentFlag later compares with the current
        // language.
        if (const auto flag = obj_module->getElementByClassName(code)) {
            flag->name = code;
            flag->handCursor = true;
            flag->touchChildren = false;
            flag->addEventListener(PointerEvent::CLICK, this,
                                   [code] { EngineDictionary::setLanguage(code); });
            arr_buttons_.push_back(flag);
        }
    }
}

void ModuleMiniLanguageSelector::arrange() {
    // The first flag stands at x = 4, and each next one follows after the flag's width plus 2:
    // with flags 20 wide they stand at 4, 26 and 48.
    double nextX = kInset - kPadding;
    double flagsWidth = 0;
    double rowHeight = 0;
    // Children added later are drawn on top, so the marker lies under the flags; the panel goes in
    // at index 0 at the end, beneath them all.
    sp_module->addChild(marker_);
    for (const auto& flag : arr_buttons_) {
        flag->setPosition({nextX, kInset});
        nextX += flag->width() + kPadding;
        flagsWidth += flag->width();
        rowHeight = std::max(rowHeight, flag->height());
        sp_module->addChild(flag);
    }
    const Sprite* current = currentFlag();
    marker_->setPosition({current ? current->x : 0, kInset});

    // The spacing is counted for every language of the game, a flag that the skin lacks included.
    const auto languages = static_cast<double>(EngineGlobal::game_info().languages().size());
    // Three languages with flags 20 wide give 60 + 2 * 2 + 2 * 6 = 76.
    width_ = flagsWidth + kPadding * (languages - 1) + 2 * kInset;
    const double height = roundHalfUp(rowHeight + 2 * kPadding + caption_->height());
    caption_->setPosition({roundHalfUp((width_ - caption_->width()) / 2), rowHeight + kPadding});
    caption_->touchable = false;
    sp_module->addChild(caption_);
    sp_module->addChildAt(std::make_shared<RoundRect>(width_, height, lookOf(*obj_module)), 0);
}

void ModuleMiniLanguageSelector::centre() {
    // Centred by its panel: a caption wider than the panel hangs over both sides alike.
    if (sp_module) {
        sp_module->x = roundHalfUp((EngineGlobal::stage().stageWidth() - width_) / 2);
    }
}

void ModuleMiniLanguageSelector::showLanguage() {
    // Without a flag for the language the marker stays put. Before the skin arrives arr_buttons_
    // is empty, so the null marker_ is not touched either.
    if (const Sprite* flag = currentFlag()) {
        tweens().to(*marker_, {.x = flag->x}, {.time = kSlideSeconds, .ease = Ease::InOutQuart});
    }
    if (caption_) {
        caption_->child<TextField>("txt")->setText(
            EngineDictionary::getLanguageByName(EngineDictionary::language()));
    }
}

const Sprite* ModuleMiniLanguageSelector::currentFlag() const {
    const auto found = std::ranges::find(arr_buttons_, EngineDictionary::language(), &Sprite::name);
    return found == arr_buttons_.end() ? nullptr : found->get();
}

}  // namespace portal_engine

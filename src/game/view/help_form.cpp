/*
 * Lays the help pictures out in one strip and pages through them by sliding the strip's x.
 * Creation builds the strip, then the radio buttons, and only then calls goToPage, which needs
 * both. Radio presses and finished swipes both end in goToPage; when its slide is done, the final
 * x goes to the scroll, whose SCROLL_UPDATE refreshes the page label once more.
 */
#include "game/view/help_form.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/game_proxy.h"
#include "game/ui/assets.h"
#include "game/ui/components/button_radio.h"
#include "game/utils/game_utils.h"
#include "game/view/container_clipped_sprite_mask.h"
#include "game/view/scroll/scroll_horisontal.h"
#include "platform/tween/tweener.h"

using namespace platform;

namespace game {

namespace {

constexpr Rect kWindow{8, 0, 485, 500};
constexpr Point kWindowPosition{225, 350};
/// In the window's space: one page to the right of the first, so that every page slides in.
constexpr Point kStripPosition{250, 245};
constexpr double kPageGap = 15;
constexpr int kRadioButtons = 5;
constexpr double kSlideSeconds = 0.5;
constexpr double kFadeInPerTick = 0.1;

}  // namespace

void HelpForm::create() {
    Form::create();
    translate("titleTxt", LanguageDictionary::HELP);
    createStrip();

    // The strip has just been added on top, so this picture has to be raised above it; being
    // untouchable, it lets swipes through to the pages.
    const auto professor = element("_AssetProfesorHelp");
    professor->touchable = false;
    GameUtils::bringToFront(*professor);

    for (int page = 1; page <= kRadioButtons; ++page) {
        // Kept in page order, because a button's index plus one is its page number.
        arrRadioBtns_.push_back(element<ButtonRadio>(fmt::format("_AssetRadioBtn{}", page)));
    }
    goToPage(location().showHelpPage() != 0 ? location().showHelpPage() : 1);

    alpha = 0;
    gameProxy().dispatcher.addEventListener(GameEvents::GAME_TIMER_TICK, this,
                                            &HelpForm::fadeInStep);
}

void HelpForm::createStrip() {
    const auto contMask = add<ContainerClippedSpriteMask>(kWindow);
    contMask->setPosition(kWindowPosition);
    picsCont_->setPosition(kStripPosition);
    createPages();
    contMask->setMaskedObj(picsCont_);

    scrollH_ = std::make_shared<ScrollHorisontal>(*picsCont_, contMask->height());
    scrollH_->addEventListener(GameEvents::SCROLL_UPDATE, this, &HelpForm::onScrollUpdate);
}

void HelpForm::createPages() {
    const Textures& textures = Assets::getTextures("AssetHelp");
    // The first texture is no page.
    for (std::size_t page = 1; page < textures.size(); ++page) {
        const auto picture = picsCont_->add<Image>(textures[page]);
        picture->name = fmt::format("page{}", page);
        picture->centerPivot();
        // With pictures 485 wide, page 1 sits at x 500 and is in the middle when the strip is at
        // 250 - 500 = -250; page 2 sits at 1000 and needs -750.
        picture->x = static_cast<double>(page) * (picture->width() + kPageGap);
        arrCoords_.push_back(kStripPosition.x - picture->x);
    }
}

void HelpForm::fadeInStep() {
    if (alpha < 1) {
        alpha = std::min(alpha + kFadeInPerTick, 1.0);
        return;
    }
    // Reached on the tick after alpha has got to 1, so the fade runs once.
    gameProxy().dispatcher.removeEventListeners(this);
    fromAlphaShow = true;
}

void HelpForm::destroy() {
    // The scroll was built on the strip, so it is disposed of while the strip is still there.
    scrollH_->dispose();
    picsCont_->dispose();
    Form::destroy();
}

void HelpForm::onButton(std::string_view buttonName) {
    if (buttonName == "_AssetCloseBtn") {
        GameArea::getInstance().destroyForm(Forms::HelpForm);
    }
}

void HelpForm::onTouchBegan(const Touch& touch) {
    const auto pressed = std::find(arrRadioBtns_.begin(), arrRadioBtns_.end(), touch.target);
    if (pressed != arrRadioBtns_.end()) {
        playClick();
        goToPage(static_cast<int>(pressed - arrRadioBtns_.begin()) + 1);
    }
}

void HelpForm::goToPage(int page) {
    showPageNumber(page);
    if (page >= 1 && page <= maxPages()) {
        slideStripTo(arrCoords_[page - 1]);
    }
}

void HelpForm::showPageNumber(int page) {
    for (int button = 1; button <= kRadioButtons; ++button) {
        arrRadioBtns_[button - 1]->setIncluded(button == page);
    }
    setText("pageTf", fmt::format("{}/{}", page, maxPages()));
}

int HelpForm::nearestPage(double stripX) const {
    if (std::isnan(stripX)) {
        return 1;
    }
    // On a tie the lower page wins, as min_element keeps the first minimum. With rests at -250 and
    // -750, a strip at -450 is 200 and 300 away, which gives page 1.
    const auto nearest = std::ranges::min_element(
        arrCoords_, {}, [stripX](double rest) { return std::abs(rest - stripX); });
    return static_cast<int>(nearest - arrCoords_.begin()) + 1;
}

void HelpForm::onScrollUpdate(const GameEvents& event) {
    const IPropertySet& update = event.Properties();
    const double stripX = update.GetNumber(PropsIDs::SCROLL);
    // The correction is a step in pages: with the strip resting on page 1, a 1 leads to page 2,
    // while a -1 is held at page 1. The clamp needs at least one page.
    const int page =
        std::clamp(nearestPage(stripX) + update.GetInt(PropsIDs::TWEEN_CORRECT), 1, maxPages());
    if (update.GetBool(PropsIDs::SCROLL_END)) {
        goToPage(page);
        return;
    }
    showPageNumber(page);
    // The end of a slide is reported too, and must not start the next one.
    if (stripX != picsCont_->x || tweens().isTweening(*picsCont_)) {
        slideStripTo(stripX);
    }
}

// The scroll learns the new position only when the slide is done, and reports the end of the next
// swipe from there.
void HelpForm::slideStripTo(double stripX) {
    tweens().to(*picsCont_, {.x = stripX},
                {.time = kSlideSeconds,
                 .ease = Ease::InCubic,
                 .onComplete = {this, [this, stripX] { scrollH_->setSvalue(stripX); }}});
}

}  // namespace game

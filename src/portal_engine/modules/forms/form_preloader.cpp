/*
 * Lays out the start-up screen in a detached sprite and decides when it is seen and when the game
 * may go on. Two independent ends, the full bar and the finished advertisement, meet in
 * reportWhenDone, while the engine's completion event leads to offerPlay. The content is attached
 * when an advertisement ends with no network active, or at the latest when Play is offered. The
 * two flags set by iniData choose between a Play button and an automatic start, and between the
 * bar's two ways of moving.
 */
#include "portal_engine/modules/forms/form_preloader.h"

#include "platform/core/numbers.h"
#include "platform/services/link_opener.h"
#include "platform/tween/tweener.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/ad_banner.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/progress_bar.h"
#include "portal_engine/modules/module_external_ads.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/skins/skin_item.h"
#include "portal_engine/modules/when_ready.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiAds;

namespace {

constexpr double kPadding = 6;
constexpr double kTopWithoutLogo = 80;
constexpr double kBannerMargin = 5;
constexpr double kBannerHeight = 250;

constexpr Rgb kUsualFillTop = 0xCCCCCC;
constexpr Rgb kUsualFillBottom = 0x666666;
constexpr double kUsualBorderWidth = 2;

constexpr double kProgressFadeSeconds = 0.2;
constexpr double kPlayFadeSeconds = 0.5;
constexpr double kPlaySlideSeconds = 1;
constexpr double kPlayStartX = -40;

constexpr std::string_view kAdvertisementEnds[] = {ExternalAdsEvent::FINISH,
                                                   ExternalAdsEvent::SKIP};

bool networkAdvertises() {
    return EngineGlobal::module_external_ads().active() != TavrolinApiAds::NULL_;
}

ProgressBar::Look barLookOf(const SkinItem& skin) {
    // The skin's own indicator is fetched just to be measured: its size is the default for a skin
    // that sets no width or height.
    const auto usual = skin.element("Indicator");
    return {.width = skin.numberParam("width", usual->width()),
            .height = skin.numberParam("height", usual->height()),
            .fillTop = skin.colorParam("color_top", kUsualFillTop),
            .fillBottom = skin.colorParam("color_bottom", kUsualFillBottom),
            .border = skin.colorParam("color_border", kWhite),
            .background = skin.colorParam("color_bg", kBlack),
            .borderWidth = skin.numberParam("border", kUsualBorderWidth)};
}

}  // namespace

// The partner's skin is optional; with a single skin, obj_friend_ stays null and ini leaves out
// the partner's part.
FormPreloader::FormPreloader(std::shared_ptr<Sprite> root, const Skins& skins)
    : Form(std::move(root), skins), obj_friend_(skins.size() > 1 ? skins[1] : nullptr) {}

void FormPreloader::ini() {
    sp_form = std::make_shared<Sprite>();
    content_ = std::make_shared<Sprite>();
    const auto screen = skin_module->element("MainBg");
    n_form_width = screen->width();
    n_form_height = screen->height();

    const bool hasLogo = EngineGlobal::module_game_info().preloader_logo();
    // The running top of the next element. With neither logo it stays at 80 and the controls go to
    // 86; a portal logo 100 high starts at 0 and moves them to 106.
    double top = hasLogo ? 0 : kTopWithoutLogo;
    if (obj_friend_ && obj_friend_->skin()) {
        top = addPartnerLogo(top);
        const auto sign = branding_.emplace_back(skin_module->element("And"));
        sign->setPosition({roundHalfUp(n_form_width / 2), top});
        sign->touchable = false;
        // The sign joins two logos, so it is hidden when the portal's is not shown.
        sign->visible = hasLogo;
        content_->addChild(sign);
    }
    if (hasLogo) {
        const auto logo = addLogo(skin_module);
        logo->y = top;
        top += logo->height();
    }
    if (EngineGlobal::ads() == TavrolinApiAds::CPMSTAR) {
        addBanner();
    }
    addProgress();
    placeControls(top + kPadding);
    Form::ini();
}

void FormPreloader::iniData(const List& arguments) {
    const bool advertises = networkAdvertises();
    // An active network overrules the arguments: no Play button, and the bar moves in its debug
    // way.
    b_play_button_ = argument(arguments, 0).toFlag() && !advertises;
    b_debug_ = argument(arguments, 1).toFlag() || advertises;
    listen(*bar_, ProgressBarEvent::COMPLETE, &FormPreloader::onBarComplete);
    listen(EngineGlobal::engine(), EngineEvent::PRELOADER_PROGRESS, &FormPreloader::showProgress);
    // Comes after the flags are set, because adaptToSharedLevel overrides them and must have the
    // last word.
    whenReady(EngineGlobal::module_get_level().level_initialized(), EngineEvent::LEVEL_INITIALIZED,
              {this, &FormPreloader::adaptToSharedLevel});
}

void FormPreloader::iniEvents() {
    Form::iniEvents();
    listen(EngineGlobal::engine(), EngineEvent::PRELOADER_COMPLETED, &FormPreloader::offerPlay);
    onClick(playButton_, &FormPreloader::play);
    whenReady(EngineGlobal::module_external_ads().external_ads_initialized(),
              EngineEvent::EXTERNAL_ADS_INITIALIZED, {this, &FormPreloader::startAdvertisement});
}

// Grows the form by the height of the partner's background and answers where the next element
// starts. The logo is placed by that background's width, not its own: a room 200 wide in a form
// 640 wide starts at 220.
double FormPreloader::addPartnerLogo(double top) {
    const auto room = obj_friend_->element("MainBg");
    addLogo(obj_friend_)->setPosition({roundHalfUp((n_form_width - room->width()) / 2), top});
    n_form_height += room->height();
    return top + room->height() + kPadding;
}

std::shared_ptr<Sprite> FormPreloader::addLogo(const std::shared_ptr<SkinItem>& skin) {
    auto logo = branding_.emplace_back(skin->element("Logo"));
    logo->name = skin == skin_module ? "logo" : "partner_logo";
    content_->addChild(logo);
    // A logo's only work is its link, so while no link can be opened it is only a picture.
    if (!canOpenLinks()) {
        logo->touchable = false;
        return logo;
    }
    logo->handCursor = true;
    // The listener holds the skin itself, so each logo opens the link of its own skin.
    listen(*logo, PointerEvent::CLICK,
           [skin] { EngineGlobal::getURL(skin->link(), EngineGlobal::kNewWindow, "preloader"); });
    return logo;
}

void FormPreloader::addProgress() {
    bar_ = content_->add<ProgressBar>(barLookOf(*skin_module));
    bar_->x = roundHalfUp((n_form_width - bar_->width()) / 2);

    percentage_ = skin_module->element("Procents");
    percentage_->x = roundHalfUp(n_form_width / 2);
    percentage_->touchable = false;
    percentageText_ = std::make_shared<MultilanguageTextField>(percentage_->child<TextField>("txt"),
                                                               Phrase::kInitializing);
    content_->addChild(percentage_);

    const auto button = skin_module->element("PlayButton");
    button->name = "PlayButton";
    // Stays hidden until offerPlay brings it in.
    button->visible = false;
    playButton_ = std::make_shared<MultilanguageSimpleButton>(button, Phrase::kPlay);
    content_->addChild(button);
}

// The button and the bar share one top, since offerPlay fades the bar out where the button slides
// in. The percentage stands below the bar.
void FormPreloader::placeControls(double top) {
    playButton_->clip().y = top;
    bar_->y = top;
    percentage_->y = top + bar_->height() + kPadding;
}

void FormPreloader::addBanner() {
    const auto banner =
        content_->add<AdBanner>(n_form_width - 2 * kBannerMargin, kBannerHeight,
                                Callback<>(this, &FormPreloader::makeRoomForBanner));
    banner->x = kBannerMargin;
}

// Runs when the banner calls back, not when it is added, so until then the logos keep their place.
// Afterwards the controls start at 255, just below the banner's 250 and its margin.
void FormPreloader::makeRoomForBanner() {
    for (const auto& element : branding_) {
        element->visible = false;
    }
    placeControls(kBannerHeight + kBannerMargin);
}

void FormPreloader::startAdvertisement() {
    // Both endings are listened for before the advertisement starts, so that one raised during
    // showAd is not missed.
    for (const auto type : kAdvertisementEnds) {
        listen(EngineGlobal::engine(), type, &FormPreloader::endAdvertisement);
    }
    EngineGlobal::module_external_ads().showAd(b_debug_);
}

void FormPreloader::endAdvertisement() {
    // Either ending removes both listeners, so a skip followed by a finish counts once.
    for (const auto type : kAdvertisementEnds) {
        EngineGlobal::engine().removeEventListeners(type, this);
    }
    // With a network active the content stays detached here; only offerPlay can still show it, and
    // only when there is a Play button.
    if (!networkAdvertises()) {
        showContent();
    }
    b_external_ads_finished_ = true;
    reportWhenDone();
}

void FormPreloader::showContent() {
    // Both endAdvertisement and offerPlay come here, and the parent tells whether the content is
    // already attached, so the stop request is not raised a second time.
    if (!content_->parent()) {
        // Takes the backdrop's loading indicator away.
        EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
        sp_form->addChild(content_);
    }
}

void FormPreloader::adaptToSharedLevel() {
    // A shared level brings the Play button back even when iniData took it away for a network.
    if (EngineGlobal::module_get_level().level_data()) {
        b_play_button_ = true;
        b_debug_ = true;
    }
}

void FormPreloader::showProgress(const Event& event) {
    const double percent = event.value()["proc"].toNumber();
    if (b_debug_) {
        bar_->set_goal_progress_debug(percent);
    } else {
        bar_->set_goal_progress(percent);
    }
    // The text follows the bar, not the reported percentage, so the two agree while the bar is
    // still on its way: a bar at 41.6 reads "42%".
    percentageText_->setText(numberToText(roundHalfUp(bar_->current_progress())) + "%");
}

void FormPreloader::onBarComplete() {
    barComplete_ = true;
    reportWhenDone();
}

// Called from both ends, and whichever comes last raises the event. If the bar fills while the
// advertisement runs, nothing happens until endAdvertisement calls again.
void FormPreloader::reportWhenDone() {
    if (b_external_ads_finished_ && barComplete_) {
        percentageText_->setId(Phrase::kInitializing);
        raise(ON_PROGRESS_DONE);
    }
}

void FormPreloader::offerPlay() {
    const TweenOptions fade{.time = kProgressFadeSeconds, .ease = Ease::OutSine};
    tweens().to(*percentage_, {.alpha = 0}, fade);
    tweens().to(*bar_, {.alpha = 0}, fade);
    // Without a button the screen acts as if Play had been clicked, and the content is not
    // attached here.
    if (!b_play_button_) {
        play();
        return;
    }
    // A shared level wants Play even after a network's advertisement, which kept the screen empty.
    showContent();
    MovieClip& button = playButton_->clip();
    // Made transparent and moved to its start before it becomes visible, so it does not flash at
    // its final place. The fade takes half a second and the slide from -40 to 0 a full one.
    button.alpha = 0;
    button.x = kPlayStartX;
    button.visible = true;
    tweens().to(button, {.alpha = 1}, {.time = kPlayFadeSeconds, .ease = Ease::OutSine});
    tweens().to(button, {.x = 0}, {.time = kPlaySlideSeconds, .ease = Ease::OutElastic});
}

void FormPreloader::play() {
    EngineGlobal::module_game_info().whenLoaded({this, [this] { raise(ON_CLICK_PLAY_BUTTON); }});
}

}  // namespace portal_engine

#pragma once

#include <memory>
#include <vector>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

class ProgressBar;

/// The pre-game screen: the logos, a progress bar and, once the start-up is complete, Play. It runs
/// the one advertisement before the game, and shows nothing while an outside network does.
class FormPreloader final : public Form {
public:
    /// Also raised without a click, when the screen has no Play button.
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";
    /// The bar is full and the advertisement is over.
    static constexpr std::string_view ON_PROGRESS_DONE = "on_progress_done";

    /// The skins are the portal's and the partner's.
    FormPreloader(std::shared_ptr<platform::Sprite> root, const Skins& skins);

    void ini() override;
    /// Whether there is a Play button, and whether the bar jumps instead of creeping.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    // The layout.
    double addPartnerLogo(double top);
    std::shared_ptr<platform::Sprite> addLogo(const std::shared_ptr<SkinItem>& skin);
    void addProgress();
    void placeControls(double top);
    void addBanner();
    void makeRoomForBanner();

    // The way to Play.
    void startAdvertisement();
    void endAdvertisement();
    void showContent();
    void adaptToSharedLevel();
    void showProgress(const platform::Event& event);
    void onBarComplete();
    void reportWhenDone();
    void offerPlay();
    void play();

    std::shared_ptr<SkinItem> obj_friend_;
    /// All that the screen shows; outside `sp_form` until it is to be seen.
    std::shared_ptr<platform::Sprite> content_;
    /// What a banner takes the place of.
    std::vector<std::shared_ptr<platform::Sprite>> branding_;
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<platform::Sprite> percentage_;
    Label percentageText_;
    Button playButton_;
    bool b_play_button_ = false;
    bool b_debug_ = false;
    bool b_external_ads_finished_ = false;
    bool barComplete_ = false;
};

}  // namespace portal_engine

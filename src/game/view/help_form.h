#pragma once

#include "game/core/events/game_events.h"
#include "game/view/form.h"

namespace game {

class ButtonRadio;
class ScrollHorisontal;

/// The help pages: a strip of pictures behind a window, paged by swipes and by radio buttons. It
/// opens on the current level's page.
class HelpForm final : public Form {
public:
    HelpForm() : Form("AssetFormHelp") {}

    void create() override;
    void destroy() override;

private:
    void onButton(std::string_view buttonName) override;
    void onTouchBegan(const platform::Touch& touch) override;

    void createStrip();
    void createPages();
    void fadeInStep();

    // Pages count from 1.
    int maxPages() const { return static_cast<int>(arrCoords_.size()); }
    void goToPage(int page);
    void showPageNumber(int page);
    int nearestPage(double stripX) const;
    void onScrollUpdate(const GameEvents& event);
    void slideStripTo(double stripX);

    std::shared_ptr<Sprite> picsCont_ = std::make_shared<Sprite>();
    /// The strip's x at which each page is in the middle of the window.
    std::vector<double> arrCoords_;
    std::vector<std::shared_ptr<ButtonRadio>> arrRadioBtns_;
    std::shared_ptr<ScrollHorisontal> scrollH_;
};

}  // namespace game

#pragma once

#include "game/view/form.h"

namespace addons {
class KelvarixMoreGamesNatificatorImage;
}

namespace game {

/// The first screen, and the one after every game. Two menus fly in and out in turn: the first with
/// the links and the settings, the second with the four game modes.
///
/// Each time it is built it restores the volumes, chooses the language, and decides which games can
/// be started.
class MainMenu final : public Form {
public:
    MainMenu();

    void create() override;
    void destroy() override;

private:
    /// An element that flies between its place in the layout and one outside the screen.
    struct Entry {
        std::shared_ptr<DisplayObject> btn;
        platform::Point shown;
        platform::Point hidden;
    };

    void onButton(std::string_view buttonName) override;

    void putBadgeAboveMenu();
    void createMenus();
    void setTexts();
    void enableModes();
    /// Offline, a button that only opens a link takes no press, and More Games takes none while
    /// the catalogue has nothing to show.
    void enableLinks();
    void enableMoreGames();
    void showMoreGames();
    void switchMenus();
    void startGame(std::string_view mode) const;

    std::vector<Entry> arrFirstMenu_;
    std::vector<Entry> arrSecondMenu_;
    /// The next switch brings the first menu in.
    bool isShowFirstMenu_ = true;
    bool survivalOpen_ = false;
    /// Dims the background while the second menu is in.
    std::shared_ptr<DisplayObject> quad_;
    std::shared_ptr<addons::KelvarixMoreGamesNatificatorImage> moreGamesBadge_;
};

}  // namespace game

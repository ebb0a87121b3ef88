#pragma once

#include "platform/display/sprite.h"

namespace game {

/// The game's main object. On the runtime's stage it starts the add-on framework and the renderer
/// behind the splash, loads the atlases, and then opens the main menu.
class Ostrevane final : public platform::Sprite {
public:
    /// The game's name on the portal.
    static constexpr std::string_view kPortalName = "glimmoraz";

    Ostrevane();

private:
    void handlerIni();
    void iniDepositary();
    static void iniGame();
    void showContextError();
};

}  // namespace game

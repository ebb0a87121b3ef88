#pragma once

#include <string_view>

#include "platform/display/sprite.h"

namespace addons {

/// The more-games screen: a grid of tiles, filled once the catalogue is ready. The banner is hidden
/// until the screen is disposed of.
class KelvarixMoreGamesSprite final : public platform::Sprite {
public:
    /// Raised by the close button. Whoever opened the screen then disposes of it.
    static constexpr std::string_view CLOSE = "close_more_games_form";

    explicit KelvarixMoreGamesSprite(bool landscape = true);

    void dispose() override;

private:
    void iniGameList();
    void handlerTriggered();

    bool landscape_;
};

}  // namespace addons

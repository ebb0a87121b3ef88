#pragma once

#include <memory>

#include "addons/extensions/structure/game_structure.h"
#include "platform/display/sprite.h"

namespace platform {
class Button;
}

namespace addons {

/// One tile of the more-games screen: a game's icon with its marks. A tap opens the game's link.
class KelvarixGameItemSprite final : public platform::Sprite {
public:
    /// `ownEntry` marks the tile as the update of this very game.
    explicit KelvarixGameItemSprite(KelvarixGameStructure game, bool landscape = true,
                                    bool ownEntry = false);

    /// Builds the tile and fetches its icon.
    void ini();
    /// Also ends the download of the icon.
    void removeFromParent(bool andDispose = false) override;

private:
    void handlerClick();
    void loadIcon();
    void iniImage(const std::shared_ptr<const platform::Bitmap>& icon);

    KelvarixGameStructure game_;
    bool landscape_;
    bool ownEntry_;
    std::shared_ptr<platform::Button> button_;
    /// Owns the download, and goes when that has ended.
    std::shared_ptr<platform::DisplayObject> spinner_;
};

}  // namespace addons

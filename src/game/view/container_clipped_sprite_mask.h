#pragma once

#include "platform/display/sprite.h"

namespace game {

/// A container whose content is drawn and touched only inside a rectangle of its own space.
class ClippedSprite final : public platform::Sprite {
public:
    explicit ClippedSprite(const platform::Rect& window) { clipRect = window; }
};

/// Shows one object through a window.
class ContainerClippedSpriteMask final : public platform::Sprite {
public:
    explicit ContainerClippedSpriteMask(const platform::Rect& window)
        : clipped_(std::make_shared<ClippedSprite>(window)) {
        addChild(clipped_);
    }

    void setMaskedObj(std::shared_ptr<DisplayObject> object) {
        clipped_->addChild(std::move(object));
    }
    /// The masked object goes with it.
    void destroy() { dispose(); }

private:
    std::shared_ptr<ClippedSprite> clipped_;
};

}  // namespace game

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

    const std::shared_ptr<DisplayObject>& maskedObj() const { return maskedObj_; }
    void setMaskedObj(std::shared_ptr<DisplayObject> object) {
        maskedObj_ = std::move(object);
        clipped_->addChild(maskedObj_);
    }
    /// The masked object goes with it.
    void destroy() { dispose(); }

private:
    std::shared_ptr<ClippedSprite> clipped_;
    std::shared_ptr<DisplayObject> maskedObj_;
};

}  // namespace game

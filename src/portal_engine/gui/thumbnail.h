#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_engine {

/// A picture's preview, enlarged or reduced to fit a box at the parent's origin and centred in it.
class Thumbnail final : public platform::Sprite {
public:
    Thumbnail(double boxWidth, double boxHeight) : box_{0, 0, boxWidth, boxHeight} {}

    /// Replaces the preview; null leaves none.
    void show(const std::shared_ptr<const platform::Bitmap>& picture);

private:
    platform::Rect box_;
};

}  // namespace portal_engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/color.h"
#include "platform/display/texture.h"

namespace platform {

/// `Inherit` takes the parent's mode, and means `Normal` at the root.
enum class BlendMode { Inherit, Normal, Add, Multiply };

/// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    /// From the object's own space to the target's pixels.
    Matrix transform;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    /// In the target's pixels.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// One rectangle to draw: pixels of a bitmap, or a plain colour.
struct DrawItem {
    /// Null for a plain colour.
    std::shared_ptr<const Bitmap> bitmap;
    std::uint64_t revision = 0;
    /// The bitmap's pixels that are used. `state.transform` maps (0, 0, width, height) of it.
    Rect source;
    /// The plain colour, or the tint by which the pixels are multiplied.
    Rgb color = kWhite;
    DrawState state;

    bool operator==(const DrawItem&) const = default;
    /// The area of the target that it can touch.
    Rect bounds() const;
};

/// A whole picture, back to front. Equal lists give equal pictures, which is how a host knows that
/// a frame need not be drawn; no display object has to report its changes.
using DrawList = std::vector<DrawItem>;

/// Both leave out what lies wholly outside the clip.
void drawTexture(DrawList& list, const DrawState& state, const Texture& texture, Rgb tint = kWhite);
void drawColor(DrawList& list, const DrawState& state, double width, double height, Rgb color);

}  // namespace platform

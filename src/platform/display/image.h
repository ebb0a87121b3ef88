#pragma once

#include "platform/display/display_object.h"

namespace platform {

/// Shows one texture, and has its size. An empty texture shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(Texture shown = {}) : texture(std::move(shown)) {}

    Texture texture;
    Rgb tint = kWhite;

    Rect localBounds() const override { return {0, 0, texture.width, texture.height}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        drawTexture(list, state, texture, tint);
    }
};

}  // namespace platform

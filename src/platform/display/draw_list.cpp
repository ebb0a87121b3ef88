/*
 * Turns textures and plain colours into draw items, which join the list only if their clipped
 * bounds in the target are not empty.
 */
#include "platform/display/draw_list.h"

namespace platform {
namespace {

void append(DrawList& list, DrawItem item) {
    if (!item.bounds().empty()) {
        list.push_back(std::move(item));
    }
}

}  // namespace

Rect DrawItem::bounds() const {
    const Rect area = state.transform.apply(Rect{0, 0, source.width, source.height});
    return state.clip ? area.intersection(*state.clip) : area;
}

void drawTexture(DrawList& list, const DrawState& state, const Texture& texture, Rgb tint) {
    if (!texture.bitmap) {
        return;
    }
    // A bitmap pixel measured in the object's space: at density 2 it is 0.5, so a region 100
    // pixels wide covers 50 units before `state.transform` applies.
    const double pixel = 1 / texture.density;
    DrawItem item{texture.bitmap, texture.bitmap->revision(), texture.region, tint, state};
    item.state.transform =
        Matrix{pixel, 0, 0, pixel, texture.offset.x, texture.offset.y}.then(state.transform);
    append(list, std::move(item));
}

void drawColor(DrawList& list, const DrawState& state, double width, double height, Rgb color) {
    append(list, {.source = {0, 0, width, height}, .color = color, .state = state});
}

}  // namespace platform

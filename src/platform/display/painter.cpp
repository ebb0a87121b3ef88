#include "platform/display/painter.h"

#include <algorithm>

#include "platform/display/display_object.h"
#include "platform/display/raster/compositor.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

/// Damage is rounded out to a grid, so that neighbouring areas join into few.
constexpr double kDamageGrid = 16;
/// How far ahead an item is sought in the earlier list. One that is missed only counts as changed.
constexpr std::ptrdiff_t kSearchReach = 256;

Rect damageOf(const DrawItem& item) {
    const Rect cells = Matrix::scaling(1 / kDamageGrid, 1 / kDamageGrid).apply(item.bounds());
    return Matrix::scaling(kDamageGrid, kDamageGrid).apply(roundedOut(cells));
}

Rect areaOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
}

/// The pixels that are not clear lie inside; `x1` is not below `x2` when there are none.
PixelBox inkOf(const Bitmap& bitmap) {
    PixelBox ink{bitmap.width(), bitmap.height(), 0, 0};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) != 0) {
                ink = {std::min(ink.x1, x), std::min(ink.y1, y), std::max(ink.x2, x + 1), y + 1};
            }
        }
    }
    return ink;
}

}  // namespace

void paint(const DrawList& list, const PixelBuffer& target, std::span<const Rect> areas) {
    Compositor compositor(target, areas);
    compositor.fill(kBlack);
    for (const DrawItem& item : list) {
        compositor.draw(item);
    }
}

std::vector<Rect> damagedAreas(const DrawList& before, const DrawList& after, int width,
                               int height) {
    // Items that both lists hold in the same order look the same wherever no other one reaches.
    std::vector<Rect> damage;
    auto next = before.begin();
    for (const DrawItem& item : after) {
        const auto reach = next + std::min(kSearchReach, before.end() - next);
        const auto same = std::find(next, reach, item);
        if (same == reach) {
            damage.push_back(damageOf(item));
        } else {
            std::transform(next, same, std::back_inserter(damage), damageOf);
            next = same + 1;
        }
    }
    std::transform(next, before.end(), std::back_inserter(damage), damageOf);
    return Region(damage, {0, 0, width, height}).areas();
}

void paint(const DrawList& list, Bitmap& target) {
    const Rect whole = areaOf(target);
    Compositor compositor(
        {target.editPixels().data(), target.width(), target.height(), target.width()}, {&whole, 1});
    for (const DrawItem& item : list) {
        compositor.draw(item);
    }
}

void paint(const DisplayObject& object, Bitmap& target, const Matrix& transform) {
    DrawList list;
    object.renderContent(list, {.transform = transform});
    paint(list, target);
}

void paint(std::shared_ptr<const Bitmap> source, Bitmap& target, const Matrix& transform) {
    DrawList list;
    drawTexture(list, {.transform = transform}, Texture::fromBitmap(std::move(source)));
    paint(list, target);
}

std::shared_ptr<Bitmap> trimmed(const Bitmap& bitmap) {
    const PixelBox ink = inkOf(bitmap);
    if (ink.x1 >= ink.x2) {
        return std::make_shared<Bitmap>(1, 1);
    }
    auto part = std::make_shared<Bitmap>(ink.x2 - ink.x1, ink.y2 - ink.y1);
    auto out = part->editPixels().begin();
    for (int y = ink.y1; y < ink.y2; ++y) {
        out = std::copy_n(&bitmap.pixels()[y * bitmap.width() + ink.x1], part->width(), out);
    }
    return part;
}

}  // namespace platform

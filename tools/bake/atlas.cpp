/*
 * Trims each texture to its ink, keeps equal cuttings once, searches for the width whose layout
 * needs the fewest pixels, then pastes the cuttings and describes their places as XML. Cuttings,
 * places and entries are tied by index: a cutting's position in its vector is also that of its
 * place in the layout, and an entry holds that number, so neither vector may be reordered. Entries
 * point into the caller's textures, which must stay in place until the description is made.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/files.h"

namespace bake {

using namespace platform;

namespace {

// Pixels repeated on each side of a cutting, so one of 10 by 6 takes a place of 12 by 8.
constexpr int kRim = 1;
/// The longest side that every graphics card takes.
constexpr int kMaxSide = 2048;
constexpr int kWidthStep = 4;

// The defaults cover one pixel in the top left corner, which is what a texture without ink keeps.
struct Area {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

/// The pixels of a texture that are worth storing.
struct Cutting {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Cutting&) const = default;
};

/// What became of a texture: the part of it that was kept, and which cutting holds that.
struct Entry {
    const Texture* texture;
    Area kept;
    std::size_t cutting;
};

/// The place of each cutting with its rim, and the size of the image that they need.
struct Layout {
    std::vector<stbrp_rect> places;
    int width = 1;
    int height = 1;
};

/// Keeps one clear pixel around the ink where there is one, so that a scaled edge stays soft.
Area inkedArea(const Bitmap& bitmap) {
    // The bounds start inside out, so that the first inked pixel sets all four and a picture
    // without ink fails the test at the end.
    int left = bitmap.width();
    int top = bitmap.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) != 0) {
                // Right and bottom are exclusive. In a width of 10, ink at x = 5 alone gives left
                // 4 and right 7; ink at x = 9 gives right 10, held at the edge.
                left = std::min(left, std::max(x - 1, 0));
                top = std::min(top, std::max(y - 1, 0));
                right = std::max(right, std::min(x + 2, bitmap.width()));
                bottom = std::max(bottom, std::min(y + 2, bitmap.height()));
            }
        }
    }
    return left < right ? Area{left, top, right - left, bottom - top} : Area{};
}

Cutting cut(const Bitmap& bitmap, const Area& area) {
    Cutting cutting{area.width, area.height};
    for (int y = 0; y < area.height; ++y) {
        const auto row =
            bitmap.pixels().subspan((area.y + y) * bitmap.width() + area.x, area.width);
        cutting.pixels.insert(cutting.pixels.end(), row.begin(), row.end());
    }
    return cutting;
}

std::size_t findOrAdd(std::vector<Cutting>& cuttings, Cutting cutting) {
    // Without an equal cutting, find gives the end, whose index is just where push_back puts the
    // new one.
    const std::size_t index = std::ranges::find(cuttings, cutting) - cuttings.begin();
    if (index == cuttings.size()) {
        cuttings.push_back(std::move(cutting));
    }
    return index;
}

std::optional<Layout> layOut(const std::vector<Cutting>& cuttings, int width) {
    Layout layout;
    for (const auto& cutting : cuttings) {
        layout.places.push_back({.w = cutting.width + 2 * kRim, .h = cutting.height + 2 * kRim});
    }
    stbrp_context packer;
    // With as many nodes as the target is wide, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, kMaxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(cuttings.size()))) {
        return std::nullopt;
    }
    // The image shrinks to what the places reach, so it may be narrower than the width that was
    // tried.
    for (const auto& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

Layout tightestLayout(const std::vector<Cutting>& cuttings) {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
        auto layout = layOut(cuttings, width);
        // A layout of 80 by 70, 5600 pixels, gives way to a later one of 90 by 60, 5400 pixels. On
        // a tie the earlier one stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw BakeError("the textures do not fit into one atlas");
    }
    return *best;
}

void paste(const Cutting& cutting, const stbrp_rect& place, Bitmap& image) {
    const auto pixels = image.editPixels();
    for (int y = 0; y < place.h; ++y) {
        // Clamping repeats the outer pixels into the rim: for a cutting 3 high, y runs from 0 to 4
        // and reads rows 0, 0, 1, 2, 2.
        const int row = std::clamp(y - kRim, 0, cutting.height - 1);
        for (int x = 0; x < place.w; ++x) {
            const int column = std::clamp(x - kRim, 0, cutting.width - 1);
            pixels[(place.y + y) * image.width() + place.x + x] =
                cutting.pixels[row * cutting.width + column];
        }
    }
}

std::string describe(const std::map<std::string, Entry>& entries, const Layout& layout) {
    pugi::xml_document document;
    auto root = document.append_child("atlas");
    for (const auto& [name, entry] : entries) {
        const auto& place = layout.places[entry.cutting];
        auto node = root.append_child("texture");
        node.append_attribute("name") = name.c_str();
        // The position skips the rim. The offset and the frame size let a reader put the trimmed
        // margin back.
        node.append_attribute("x") = place.x + kRim;
        node.append_attribute("y") = place.y + kRim;
        node.append_attribute("width") = entry.kept.width;
        node.append_attribute("height") = entry.kept.height;
        node.append_attribute("offsetX") = entry.kept.x;
        node.append_attribute("offsetY") = entry.kept.y;
        node.append_attribute("frameWidth") = entry.texture->pixels->width();
        node.append_attribute("frameHeight") = entry.texture->pixels->height();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

Atlas packAtlas(const std::vector<Texture>& textures) {
    std::vector<Cutting> cuttings;
    std::map<std::string, Entry> entries;
    for (const auto& texture : textures) {
        const auto kept = inkedArea(*texture.pixels);
        const Entry entry{&texture, kept, findOrAdd(cuttings, cut(*texture.pixels, kept))};
        // The map keeps the first entry of a name, so a second would be lost from the description
        // without this check.
        if (!entries.emplace(texture.name, entry).second) {
            throw BakeError("two textures are named " + texture.name);
        }
    }

    const auto layout = tightestLayout(cuttings);
    auto image = std::make_shared<Bitmap>(layout.width, layout.height);
    for (std::size_t index = 0; index < cuttings.size(); ++index) {
        paste(cuttings[index], layout.places[index], *image);
    }
    return {image, describe(entries, layout)};
}

}  // namespace bake

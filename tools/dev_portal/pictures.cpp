/*
 * Draws small cartoon pictures from nothing but a path, which names a kind, a seed and a size.
 * drawPicture parses the path, picks a palette by the seed, fills the background and has Painter
 * lay soft-edged discs on the bitmap, later ones covering earlier ones, so the order of the
 * drawing calls is the order of the layers. picturePath writes the paths that drawPicture reads,
 * so the two formats have to change together.
 */
#include "dev_portal/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <regex>

#include <fmt/format.h>

#include "platform/codec/picture.h"

namespace dev_portal {

using namespace platform;

namespace {

struct Palette {
    std::uint32_t pale;
    std::uint32_t body;
    std::uint32_t dark;
};

// The seed modulo 7 picks the row. With the bump and eye rules of drawMicrobe the whole look
// repeats after 42 seeds, so 0 and 42 give the same microbe.
constexpr std::array<Palette, 7> kPalettes{{{0xffdcf7ec, 0xff5ad1a8, 0xff1f8a6c},
                                            {0xfffff3cf, 0xffffc94d, 0xffc98a12},
                                            {0xffe1efff, 0xff6db3ff, 0xff2d6fc4},
                                            {0xffffe4ec, 0xffff8fb1, 0xffc94872},
                                            {0xffeee6ff, 0xffb096ff, 0xff6a4cc9},
                                            {0xffecf9d9, 0xffa3d94f, 0xff5c9317},
                                            {0xffffe8da, 0xffff9a62, 0xffc4571d}}};
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kInk = 0xff22303c;
constexpr std::uint32_t kGold = 0xffffd45e;
constexpr std::uint32_t kDarkGold = 0xffc98f1b;

/// Paints smooth discs. The origin is the bitmap's centre, and 1 is half of its shorter side.
class Painter {
public:
    explicit Painter(Bitmap& bitmap)
        : bitmap_(bitmap), unit_(std::min(bitmap.width(), bitmap.height()) / 2.0) {}

    // Applies to discs drawn afterwards, and repeated calls multiply.
    void zoom(double factor) { unit_ *= factor; }

    void disc(double x, double y, double radius, std::uint32_t color) {
        const auto pixels = bitmap_.editPixels();
        const double centreX = (bitmap_.width() - 1) / 2.0 + x * unit_;
        const double centreY = (bitmap_.height() - 1) / 2.0 + y * unit_;
        for (int index = 0; index < std::ssize(pixels); ++index) {
            const auto [row, column] = std::div(index, bitmap_.width());
            // Distance in pixels from the pixel to the rim, positive inside. Adding 0.5 makes the
            // edge one pixel wide: a pixel right on the rim gets half of the colour, one half a
            // pixel further in gets all of it.
            const double inside = radius * unit_ - std::hypot(column - centreX, row - centreY);
            if (inside > -0.5) {
                pixels[index] = mixed(pixels[index], color, std::min(inside + 0.5, 1.0));
            }
        }
    }

    /// Discs spread evenly on a circle around the origin.
    void wreath(int count, double distance, double radius, std::uint32_t color) {
        for (int index = 0; index < count; ++index) {
            // Angle 0 is at the top, since y grows downwards and the cosine is negated; the discs
            // then go clockwise.
            const double angle = 2 * std::numbers::pi * index / count;
            disc(distance * std::sin(angle), -distance * std::cos(angle), radius, color);
        }
    }

private:
    // Mixes all four bytes alike, the top one too, so an edge drawn over a medal's zero background
    // fades out. `share` has to stay within 0 and 1, or a channel would spill into its neighbour.
    static std::uint32_t mixed(std::uint32_t from, std::uint32_t to, double share) {
        std::uint32_t pixel = 0;
        for (const int shift : {0, 8, 16, 24}) {
            const double channel = std::lerp(from >> shift & 0xff, to >> shift & 0xff, share);
            pixel |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
        }
        return pixel;
    }

    Bitmap& bitmap_;
    double unit_;
};

void drawMicrobe(Painter& painter, const Palette& palette, int seed) {
    // Gives 5 to 10 bumps; seed 8 gives 7.
    const int bumps = 5 + seed % 6;
    // The dark shapes go first and the same shapes in the body colour, 0.06 smaller, go on top.
    // What stays visible of the dark ones is an even outline.
    painter.wreath(bumps, 0.68, 0.2, palette.dark);
    painter.disc(0, 0, 0.7, palette.dark);
    painter.wreath(bumps, 0.68, 0.14, palette.body);
    painter.disc(0, 0, 0.64, palette.body);
    // A smile is a dark disc, all but hidden.
    painter.disc(0, 0.16, 0.26, kInk);
    // Reaches down to 0.34 while the dark disc reaches 0.42, which leaves a crescent 0.08 thick at
    // its lowest point.
    painter.disc(0, 0.02, 0.32, palette.body);
    // Seeds 2, 5, 8 and so on get a single, larger eye in the middle; the others get two.
    for (const double x : seed % 3 == 2 ? std::vector{0.0} : std::vector{-0.23, 0.23}) {
        const double size = x == 0 ? 1.35 : 1;
        painter.disc(x, -0.13, 0.2 * size, kWhite);
        painter.disc(x + 0.03, -0.11, 0.11 * size, kInk);
        painter.disc(x + 0.07, -0.15, 0.04 * size, kWhite);
    }
}

void drawMedalRim(Painter& painter, const Palette& palette) {
    painter.wreath(16, 0.84, 0.15, kDarkGold);
    painter.disc(0, 0, 0.88, kDarkGold);
    painter.disc(0, 0, 0.84, kGold);
    painter.disc(0, 0, 0.7, palette.pale);
    // Shrinks what is drawn next. The microbe reaches 0.88 from the centre, and 0.88 * 0.72 is
    // about 0.63, which fits in the pale disc of 0.7.
    painter.zoom(0.72);
}

}  // namespace

std::string picturePath(std::string_view kind, int seed, int width, int height) {
    return fmt::format("/pictures/{}/{}/{}x{}.png", kind, seed, width, height);
}

std::optional<Bytes> drawPicture(const std::string& path) {
    // At most three digits a number, so std::stoi cannot overflow and a bitmap stays under a
    // million pixels.
    static const std::regex kPath(R"(/pictures/(avatar|medal)/(\d{1,3})/(\d{1,3})x(\d{1,3})\.png)");
    std::smatch parts;
    if (!std::regex_match(path, parts, kPath)) {
        return std::nullopt;
    }
    const bool isMedal = parts[1] == "medal";
    const int seed = std::stoi(parts[2]);
    const Palette& palette = kPalettes[seed % kPalettes.size()];
    // A medal starts from zero pixels, so the corners around its round rim stay empty; an avatar
    // is filled to the edges.
    Bitmap bitmap(std::stoi(parts[3]), std::stoi(parts[4]), isMedal ? 0 : palette.pale);
    Painter painter(bitmap);
    if (isMedal) {
        drawMedalRim(painter, palette);
    }
    drawMicrobe(painter, palette, seed);
    return encodePng(bitmap);
}

}  // namespace dev_portal

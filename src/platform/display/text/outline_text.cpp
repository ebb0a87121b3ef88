#include "platform/display/text/outline_text.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/core/strings.h"
#include "platform/display/raster/canvas.h"

namespace platform {
namespace {

// In ems, and the same for every font, so that a letter from the fall-back font moves no line. The
// baseline leaves as much room above the capitals as below them, which centres a text for the eye.
constexpr double kLineHeight = 1.15;
constexpr double kLinePitch = 1.25;
constexpr double kCapitalHeight = 0.78;
constexpr double kBaseline = (kLineHeight + kCapitalHeight) / 2;

constexpr double kMaxRasterSide = 4096;
/// Pixels around the ink, for hinting and for the baseline's move to a whole pixel.
constexpr double kInkMargin = 2;
constexpr double kMaxPangoLength = 1 << 30;
/// Pango's time for breaking a word grows with the square of its length, so the words of a text
/// with more characters than this stay whole.
constexpr int kMaxBrokenLength = 2048;

std::string wellFormed(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\0', U' ');
    return encodeUtf8(characters);
}

}  // namespace

OutlineText::OutlineText(const TextRequest& request)
    : layout_(newLayout(request.format.bold)),
      color_(request.format.color),
      align_(request.format.align) {
    pango_layout_set_text(layout_.get(), wellFormed(request.text).c_str(), -1);
    // A word that is too long must stick out for the text to be shrunk.
    const bool breaksWords =
        !request.shrink && pango_layout_get_character_count(layout_.get()) <= kMaxBrokenLength;
    pango_layout_set_wrap(layout_.get(), breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (request.wrap) {
        wrapWidth_ = request.width;
    }
}

void OutlineText::setAt(double size) {
    size_ = size;
    if (wrapWidth_) {
        pango_layout_set_width(layout_.get(),
                               static_cast<int>(limited(*wrapWidth_ / unit(), 1, kMaxPangoLength)));
    }
    lines_.clear();
    width_ = 0;
    for (GSList* link = pango_layout_get_lines_readonly(layout_.get()); link; link = link->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(glyphs, &ink, &logical);
        lines_.push_back(
            {glyphs,
             {0, kBaseline * size + lineCount() * linePitch()},
             logical.width * unit(),
             {ink.x * unit(), ink.y * unit(), ink.width * unit(), ink.height * unit()}});
        width_ = std::max(width_, lines_.back().width);
    }
    for (Line& line : lines_) {
        line.pen.x = (width_ - line.width) * leadingShare(align_);
        line.ink.x += line.pen.x;
        line.ink.y += line.pen.y;
    }
}

double OutlineText::height() const {
    return kLineHeight * size_ + (lineCount() - 1) * linePitch();
}

double OutlineText::linePitch() const {
    return kLinePitch * size_;
}

void OutlineText::draw(DrawList& list, const DrawState& state, Point origin,
                       const Rect& window) const {
    const double longestSide =
        std::max({std::min(width(), window.width), std::min(height(), window.height), 1.0});
    const double density = std::min(density_.follow(state.transform), kMaxRasterSide / longestSide);
    if (raster_.density != density || raster_.origin != origin || raster_.window != window) {
        raster_ = {density, origin, window, rasterise(density, origin, window)};
    }
    if (raster_.texture.bitmap) {
        drawTexture(list, snapped(state, density), raster_.texture);
    }
}

Texture OutlineText::rasterise(double density, Point origin, const Rect& window) const {
    const Matrix scaling = Matrix::scaling(density, density);
    const Matrix toPixels = Matrix::translation(origin.x, origin.y).then(scaling);
    Rect ink;
    for (const Line& line : lines_) {
        ink = ink.united(toPixels.apply(line.ink));
    }
    const Rect area = roundedOut(grown(ink, kInkMargin).intersection(scaling.apply(window)));
    if (ink.empty() || area.empty()) {
        return {};
    }
    auto bitmap =
        std::make_shared<Bitmap>(static_cast<int>(limited(area.width, 1, Bitmap::kMaxSide)),
                                 static_cast<int>(limited(area.height, 1, Bitmap::kMaxSide)));
    const CairoContext canvas = canvasOn(*bitmap);
    setSource(canvas.get(), {color_});
    const double scale = density * size_ / kShapingSize;
    for (const Line& line : lines_) {
        if (toPixels.apply(line.ink).intersection(area).empty()) {
            continue;
        }
        const Point pen = toPixels.apply(line.pen);
        const cairo_matrix_t toLine{scale, 0, 0, scale, pen.x - area.x, std::round(pen.y) - area.y};
        cairo_set_matrix(canvas.get(), &toLine);
        cairo_move_to(canvas.get(), 0, 0);
        // Filled as outlines: Cairo would put ready-made glyphs on whole pixels, unevenly spaced.
        pango_cairo_layout_line_path(canvas.get(), line.glyphs);
        cairo_fill(canvas.get());
    }
    Texture texture = Texture::fromBitmap(std::move(bitmap), density);
    texture.offset = {area.x / density, area.y / density};
    return texture;
}

Rect OutlineText::caretAt(int index) const {
    const char* text = pango_layout_get_text(layout_.get());
    const int characters = std::clamp(index, 0, pango_layout_get_character_count(layout_.get()));
    const auto bytes = static_cast<int>(g_utf8_offset_to_pointer(text, characters) - text);
    int row = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout_.get(), bytes, false, &row, &x);
    row = std::clamp(row, 0, lineCount() - 1);
    return {lines_[row].pen.x + x * unit(), row * linePitch(), 0, kLineHeight * size_};
}

int OutlineText::indexAt(Point point) const {
    const Line& line = lines_[static_cast<int>(limited(point.y / linePitch(), 0, lineCount() - 1))];
    const double x = limited((point.x - line.pen.x) / unit(), -1, kMaxPangoLength);
    int bytes = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.glyphs, static_cast<int>(x), &bytes, &trailing);
    const char* text = pango_layout_get_text(layout_.get());
    return static_cast<int>(g_utf8_pointer_to_offset(text, text + bytes)) + trailing;
}

std::vector<Rect> OutlineText::areasBetween(int start, int end) const {
    const Rect first = caretAt(start);
    const Rect last = caretAt(end);
    std::vector<Rect> areas;
    for (int row = 0; row < lineCount(); ++row) {
        const Line& line = lines_[row];
        const double top = row * linePitch();
        if (top >= first.y && top <= last.y) {
            const double from = top == first.y ? first.x : line.pen.x;
            const double to = top == last.y ? last.x : line.pen.x + line.width;
            areas.push_back({std::min(from, to), top, std::abs(to - from),
                             top == last.y ? last.height : linePitch()});
        }
    }
    return areas;
}

}  // namespace platform

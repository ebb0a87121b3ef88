#include "platform/display/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/display/raster/pixel_grid.h"
#include "platform/display/text/bitmap_font.h"

namespace platform {
namespace {

/// How far accents, tails and slanted strokes may reach out of the box, in ems.
constexpr double kOverhang = 0.5;

double ownLength(double length, double scale) {
    return scale == 0 ? length : length / std::abs(scale);
}

}  // namespace

TextField::TextField(double width, double height, std::string_view text, TextFormat initial)
    : format(std::move(initial)), text_(text), box_{0, 0, width, height} {}

void TextField::setText(std::string_view text) {
    text_ = text;
}

void TextField::setAutoSize(std::optional<Align> fixedSide) {
    fixedSide_ = fixedSide;
}

double TextField::textWidth() const {
    return block().width();
}

double TextField::textHeight() const {
    return block().height();
}

void TextField::setWidth(double width) {
    box_.width = ownLength(width, scaleX);
}

void TextField::setHeight(double height) {
    box_.height = ownLength(height, scaleY);
}

Rect TextField::localBounds() const {
    return fixedSide_ ? TextField::textArea() : box_;
}

TextRequest TextField::request() const {
    return {.text = text_.substr(0, TextRequest::kMaxBytes),
            .format = format,
            .bitmapFont = findBitmapFont(format.font),
            .width = box_.width,
            .height = box_.height,
            .wrap = wordWrap && !fixedSide_,
            .shrink = autoScale && !fixedSide_};
}

const TextBlock& TextField::block() const {
    if (TextRequest wanted = request(); !block_ || wanted != blockRequest_) {
        block_ = TextBlock::make(wanted);
        blockRequest_ = std::move(wanted);
    }
    return *block_;
}

Rect TextField::textArea() const {
    const TextBlock& lines = block();
    Point spare{box_.width - lines.width(), box_.height - lines.height()};
    if (!fixedSide_) {
        // Of a text that is too long, the beginning shows.
        spare.x = std::max(spare.x, 0.0);
        spare.y = lines.lineCount() > 1 ? std::max(spare.y, 0.0) : spare.y;
    }
    return {spare.x * leadingShare(fixedSide_.value_or(format.align)),
            spare.y * leadingShare(format.verticalAlign), lines.width(), lines.height()};
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    if (text_.empty()) {
        return;
    }
    const Rect area = textArea();
    const Rect box = localBounds();
    Rect window = grown(box, kOverhang * format.size);
    if (area.width > box.width) {
        window.x = box.x;
        window.width = box.width;
    }
    if (area.height > box.height && block().lineCount() > 1) {
        window.y = box.y;
        window.height = box.height;
    }
    block().draw(list, state, {area.x, area.y}, window);
}

}  // namespace platform

#include "platform/display/text/text_block.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/display/raster/pixel_grid.h"
#include "platform/display/text/bitmap_text.h"
#include "platform/display/text/outline_text.h"

namespace platform {
namespace {

constexpr double kMinSize = 1;
constexpr double kMaxSize = 1000;
/// Smaller letters could not be read, so a text that needs them is cut instead.
constexpr double kMinShrunkSize = 5;
constexpr double kSizePrecision = 0.2;
/// A label in a box of one line shrinks to this share of its size before it takes a second line.
constexpr double kWrapBelow = 0.7;

}  // namespace

std::unique_ptr<TextBlock> TextBlock::make(const TextRequest& request) {
    std::unique_ptr<TextBlock> block;
    if (request.bitmapFont) {
        block = std::make_unique<BitmapText>(request);
    } else {
        block = std::make_unique<OutlineText>(request);
    }
    const double size = limited(request.format.size, kMinSize, kMaxSize);
    block->setAt(size);
    if (request.shrink) {
        block->shrinkToFit(request, size);
    }
    return block;
}

void TextBlock::shrinkToFit(const TextRequest& request, double size) {
    const bool meantForOneLine =
        request.height < 2 * height() / lineCount() && !contains(request.text, "\n");
    const auto fitsAt = [&](double tried) {
        const bool wrapsTooSoon = meantForOneLine && lineCount() > 1 && tried > size * kWrapBelow;
        return width() <= request.width && height() <= request.height && !wrapsTooSoon;
    };
    if (fitsAt(size)) {
        return;
    }
    double fitting = std::min(size, kMinShrunkSize);
    double tooLarge = size;
    while (tooLarge - fitting > kSizePrecision) {
        const double middle = (fitting + tooLarge) / 2;
        setAt(middle);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    setAt(fitting);
}

double leadingShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

double leadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5 : 1;
}

}  // namespace platform

#include "platform/display/text/bitmap_text.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace platform {

void BitmapText::setAt(double size) {
    scale_ = size / font().size();
    lines_.clear();
    for (const std::string& paragraph : split(request_.text, '\n')) {
        addParagraph(paragraph);
    }
    width_ = std::ranges::max_element(lines_, {}, &Line::width)->width;
}

void BitmapText::addParagraph(const std::string& paragraph) {
    lines_.emplace_back();
    std::string gap;
    for (const std::string& word : split(paragraph, ' ')) {
        Line trial{.width = lines_.back().width, .last = lines_.back().last};
        append(trial, gap + word);
        if (request_.wrap && !gap.empty() && trial.width * scale_ > request_.width) {
            append(lines_.emplace_back(), word);
        } else {
            append(lines_.back(), gap + word);
        }
        gap = " ";
    }
}

void BitmapText::append(Line& line, std::string_view text) const {
    for (const char32_t character : decodeUtf8(text)) {
        if (const BitmapFont::Glyph* glyph = font().glyph(character)) {
            line.width += font().kerning(line.last, character);
            if (!glyph->texture.region.empty()) {
                line.letters.push_back({&glyph->texture, line.width});
            }
            line.width += glyph->advance;
            line.last = character;
        }
    }
}

void BitmapText::draw(DrawList& list, const DrawState& state, Point origin,
                      const Rect& window) const {
    DrawState letterState = state;
    const Rect clip = state.transform.apply(window);
    letterState.clip = clip.intersection(state.clip.value_or(clip));
    const Matrix toTarget = Matrix{scale_, 0, 0, scale_, origin.x, origin.y}.then(state.transform);
    double top = 0;
    for (const Line& line : lines_) {
        const double left = (width_ - line.width) * leadingShare(request_.format.align);
        for (const Letter& letter : line.letters) {
            letterState.transform = Matrix::translation(left + letter.x, top).then(toTarget);
            drawTexture(list, letterState, *letter.texture, request_.format.color);
        }
        top += font().lineHeight();
    }
}

}  // namespace platform

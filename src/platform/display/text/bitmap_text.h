#pragma once

#include <vector>

#include "platform/display/text/bitmap_font.h"
#include "platform/display/text/text_block.h"

namespace platform {

/// A text in a bitmap font: one draw item for each letter, tinted with the text's colour. Lines
/// break at spaces only, and characters that the font lacks are left out.
class BitmapText final : public TextBlock {
public:
    explicit BitmapText(TextRequest request) : request_(std::move(request)) {}

    double width() const override { return width_ * scale_; }
    double height() const override { return lineCount() * font().lineHeight() * scale_; }
    int lineCount() const override { return static_cast<int>(lines_.size()); }
    void draw(DrawList& list, const DrawState& state, Point origin,
              const Rect& window) const override;

protected:
    void setAt(double size) override;

private:
    struct Letter {
        const Texture* texture;
        double x;
    };

    /// In the font's own lengths.
    struct Line {
        std::vector<Letter> letters;
        double width = 0;
        char32_t last = 0;
    };

    const BitmapFont& font() const { return *request_.bitmapFont; }
    void addParagraph(const std::string& paragraph);
    void append(Line& line, std::string_view text) const;

    TextRequest request_;
    double scale_ = 1;
    double width_ = 0;
    std::vector<Line> lines_;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text/text_block.h"

namespace platform {

/// Plain text in a box, rasterised only when it changes. It takes input on its whole box.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text = {}, TextFormat initial = {});

    TextFormat format;
    bool wordWrap = true;
    /// The text shrinks until it fits the box.
    bool autoScale = false;

    const std::string& text() const { return text_; }
    virtual void setText(std::string_view text);

    /// Makes the box follow the text, on one line, from now on; the given side stays where it is.
    void setAutoSize(std::optional<Align> fixedSide);
    /// The size of the text itself.
    double textWidth() const;
    double textHeight() const;

    /// These resize the box, not the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

    /// What is to be shown, and how.
    virtual TextRequest request() const;
    /// The text as it is set now.
    const TextBlock& block() const;
    /// Where the block lies in the field's own space.
    virtual Rect textArea() const;

private:
    std::string text_;
    Rect box_;
    std::optional<Align> fixedSide_;
    mutable TextRequest blockRequest_;
    mutable std::unique_ptr<TextBlock> block_;
};

}  // namespace platform

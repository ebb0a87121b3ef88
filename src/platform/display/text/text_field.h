#pragma once

#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text/text_format.h"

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

private:
    std::string text_;
};

}  // namespace platform

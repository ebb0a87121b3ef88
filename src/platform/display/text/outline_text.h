#pragma once

#include <vector>

#include "platform/display/raster/pixel_grid.h"
#include "platform/display/text/text_block.h"
#include "platform/display/text/typeface.h"

namespace platform {

/// A text in the program's own typeface, rasterised only when its density or its visible part
/// changes. An index is a place between two characters.
class OutlineText final : public TextBlock {
public:
    explicit OutlineText(const TextRequest& request);

    double width() const override { return width_; }
    double height() const override;
    int lineCount() const override { return static_cast<int>(lines_.size()); }
    void draw(DrawList& list, const DrawState& state, Point origin,
              const Rect& window) const override;

    /// From the top of one line to the top of the next.
    double linePitch() const;
    /// A rectangle without width, as high as a line.
    Rect caretAt(int index) const;
    int indexAt(Point point) const;
    /// The area of those characters on each line that has some of them.
    std::vector<Rect> areasBetween(int start, int end) const;

protected:
    void setAt(double size) override;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        /// Of the line's start on its baseline.
        Point pen;
        double width;
        Rect ink;
    };

    struct Raster {
        double density = 0;
        Point origin;
        Rect window;
        Texture texture;
    };

    Texture rasterise(double density, Point origin, const Rect& window) const;
    /// Points to one of Pango's units.
    double unit() const { return size_ / kShapingSize / PANGO_SCALE; }

    Layout layout_;
    Rgb color_;
    Align align_;
    std::optional<double> wrapWidth_;
    double size_ = 0;
    double width_ = 0;
    std::vector<Line> lines_;
    mutable RasterDensity density_;
    mutable Raster raster_;
};

}  // namespace platform

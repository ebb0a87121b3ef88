#pragma once

#include <memory>
#include <string>

#include "platform/display/draw_list.h"
#include "platform/display/text/text_format.h"

namespace platform {

class BitmapFont;

/// All that decides how a text is set in lines.
struct TextRequest {
    /// What lies beyond is not shown, so that no text can make a frame take long.
    static constexpr std::size_t kMaxBytes = 16384;

    std::string text;
    TextFormat format;
    /// Null for the program's own typeface.
    std::shared_ptr<const BitmapFont> bitmapFont;
    double width = 0;
    double height = 0;
    bool wrap = false;
    bool shrink = false;

    bool operator==(const TextRequest&) const = default;
};

/// A text set in lines, which are aligned with the widest of them. Its own space starts at the top
/// left of the lines.
class TextBlock {
public:
    static std::unique_ptr<TextBlock> make(const TextRequest& request);

    virtual ~TextBlock() = default;

    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual int lineCount() const = 0;

    /// Draws the block with its top left at `origin`, and nothing outside `window`.
    virtual void draw(DrawList& list, const DrawState& state, Point origin,
                      const Rect& window) const = 0;

protected:
    /// Sets the lines anew, with letters of that size.
    virtual void setAt(double size) = 0;

private:
    void shrinkToFit(const TextRequest& request, double size);
};

/// The share of the spare room that lies before something so aligned: 0, a half or 1.
double leadingShare(Align align);
double leadingShare(VerticalAlign align);

}  // namespace platform

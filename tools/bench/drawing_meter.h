#pragma once

#include <cstdint>

#include "platform/core/object.h"
#include "platform/display/draw_list.h"

namespace bench {

/// What a window would have had to do over some frames.
struct DrawingCounts {
    int frames = 0;
    /// Those that differ from the frame before.
    int framesDrawn = 0;
    /// The calls to a GPU in the frame that needs the most.
    int mostDrawCalls = 0;
    /// Bitmaps that were made or changed: texts, shapes and filtered objects.
    int rasterised = 0;
};

/// Builds the draw list on every frame for as long as it lives, as a window does, and counts.
class DrawingMeter : public platform::Object {
public:
    DrawingMeter();

    const DrawingCounts& counts() const { return counts_; }

private:
    void onFrame();

    DrawingCounts counts_;
    platform::DrawList shown_;
    platform::DrawList next_;
    std::uint64_t newestRevision_ = 0;
};

/// The number of the newest bitmap. Every bitmap gets a number of its own, the next one up, so the
/// difference of two counts the bitmaps made between them, whether they were drawn or not.
std::uint64_t newestBitmap();

}  // namespace bench

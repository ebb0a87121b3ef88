/*
 * Compares each frame's draw list with the one before to count the work a window would have had.
 * The lists swap places after each frame, so the latest is always in shown_.
 */
#include "bench/drawing_meter.h"

#include <algorithm>
#include <set>

#include "platform/core/bitmap.h"
#include "platform/display/frame.h"
#include "platform/display/runtime_stage.h"
#include "platform/host/batches.h"

using namespace platform;

namespace bench {

DrawingMeter::DrawingMeter() {
    // The first frame only finds what is on the screen already.
    onFrame();
    // Only the counts are reset; the list and newest revision stay as the baseline.
    counts_ = {};
    runtimeStage().addEventListener(Stage::ENTER_FRAME, this, &DrawingMeter::onFrame);
}

void DrawingMeter::onFrame() {
    buildDrawList(next_);
    // A set, so a bitmap drawn several times in a frame counts once.
    std::set<std::uint64_t> fresh;
    for (const DrawItem& item : next_) {
        if (item.revision > newestRevision_) {
            fresh.insert(item.revision);
        }
    }
    newestRevision_ = fresh.empty() ? newestRevision_ : *fresh.rbegin();

    ++counts_.frames;
    counts_.framesDrawn += next_ != shown_ ? 1 : 0;
    counts_.mostDrawCalls =
        std::max(counts_.mostDrawCalls, static_cast<int>(batchesOf(next_).size()));
    counts_.rasterised += static_cast<int>(fresh.size());
    std::swap(shown_, next_);
}

std::uint64_t newestBitmap() {
    return Bitmap(1, 1).revision();
}

}  // namespace bench

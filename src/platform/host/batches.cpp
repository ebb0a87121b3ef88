/*
 * Cuts a draw list into the longest runs of neighbours that can share a call, and keeps their
 * order.
 */
#include "platform/host/batches.h"

#include <algorithm>

#include "platform/display/raster/halving.h"

namespace platform {

std::vector<Batch> batchesOf(const DrawList& list) {
    std::vector<Batch> batches;
    for (auto first = list.begin(); first != list.end();) {
        const auto end = std::find_if(first + 1, list.end(), [&first](const DrawItem& item) {
            return item.bitmap != first->bitmap || item.state.blend != first->state.blend ||
                   item.state.clip != first->state.clip ||
                   textureHalvings(item) != textureHalvings(*first);
        });
        // The span points into the list, which must stay unchanged while the batches are used.
        batches.emplace_back(first, end);
        first = end;
    }
    return batches;
}

int textureHalvings(const DrawItem& item) {
    // An item without a bitmap is never halved.
    const bool whole = item.bitmap && item.source.width == item.bitmap->width() &&
                       item.source.height == item.bitmap->height();
    return whole ? halvingsFor(item) : 0;
}

}  // namespace platform

#include "platform/host/batches.h"

#include <algorithm>

namespace platform {

std::vector<Batch> batchesOf(const DrawList& list) {
    std::vector<Batch> batches;
    for (auto first = list.begin(); first != list.end();) {
        const auto end = std::find_if(first + 1, list.end(), [&first](const DrawItem& item) {
            return item.bitmap != first->bitmap || item.state.blend != first->state.blend ||
                   item.state.clip != first->state.clip;
        });
        batches.emplace_back(first, end);
        first = end;
    }
    return batches;
}

}  // namespace platform

/*
 * Decides when a named object can be pressed, by counting the frames in a row in which it stays
 * reachable with the same area and alpha.
 */
#include "pilot/readiness.h"

#include "pilot/sighting.h"

using namespace platform;

namespace pilot {
namespace {

constexpr int kFramesOfRest = 10;

}  // namespace

bool Readiness::check() {
    const auto seen = findOnScreen(name_);
    if (!seen || !seen->reachable()) {
        stillFrames_ = 0;
        return false;
    }
    const Rect area = seen->area();
    // A move or fade sets the count to 0, so ten unchanged frames must follow it.
    stillFrames_ = area == area_ && seen->alpha == alpha_ ? stillFrames_ + 1 : 0;
    area_ = area;
    alpha_ = seen->alpha;
    return stillFrames_ >= kFramesOfRest;
}

}  // namespace pilot

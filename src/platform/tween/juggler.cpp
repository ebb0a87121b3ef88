#include "platform/tween/juggler.h"

namespace platform {

void Juggler::remove(const Object& animation) {
    // Only emptied, since this may be called while the list is being walked.
    for (auto& advance : animations_) {
        if (advance.owner() == &animation) {
            advance = {};
        }
    }
}

void Juggler::advanceTime(double seconds) {
    advanceTweens(seconds);
    // By index and only so far: an animation may add others, which start with the next frame.
    const std::size_t count = animations_.size();
    for (std::size_t index = 0; index < count; ++index) {
        animations_[index](seconds);
    }
    std::erase_if(animations_, [](const auto& advance) { return !advance; });
}

}  // namespace platform

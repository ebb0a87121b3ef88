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
    for (std::size_t index = 0, count = animations_.size(); index < count; ++index) {
        animations_[index](seconds);
    }
    std::erase_if(animations_, [](const auto& advance) { return !advance; });
}

}  // namespace platform

#pragma once

#include <vector>

#include "platform/tween/tweener.h"

namespace platform {

/// Something that a juggler moves through time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// The renderer's own tweens and animations, which stand still while the renderer is stopped.
class Juggler final : public Tweener {
public:
    /// Advances the object until it is removed or gone. The juggler does not keep it alive.
    template <class T>
    void add(T& animation) {
        remove(animation);
        animations_.emplace_back(&animation, &T::advanceTime);
    }
    void remove(const Object& animation);

    void advanceTime(double seconds);

private:
    std::vector<Callback<double>> animations_;
};

}  // namespace platform

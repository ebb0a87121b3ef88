#pragma once

#include <initializer_list>
#include <iterator>

#include "platform/core/random.h"

namespace support {

/// The monkey's own chance, which leaves the game's alone.
class Dice : public platform::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return below(count) == 0; }
    int between(int least, int most) { return least + below(most - least + 1); }

    /// One of the choices, of which there must be some.
    template <class Choices>
    auto pick(const Choices& choices) {
        return std::data(choices)[below(static_cast<int>(std::size(choices)))];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }
};

}  // namespace support

#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/random.h"
#include "platform/display/display_object.h"

namespace game {

/// Geometry, list and number functions that the rules share.
struct GameUtils {
    static constexpr double kDefaultRadius = 50;

    /// Does nothing for an object without a parent.
    static void bringToFront(platform::DisplayObject& object);

    /// Between the positions of two objects of one parent.
    static double getDistance(const platform::DisplayObject& a, const platform::DisplayObject& b);
    /// Whether that distance is at most `radius`.
    static bool isObjectsIsCrossing(const platform::DisplayObject& a,
                                    const platform::DisplayObject& b,
                                    double radius = kDefaultRadius);

    /// `index` wrapped into a list of `length` elements, which must be above 0.
    static int getIndex(int index, int length);

    /// The sum, held within 32 bits: past either end it stays at that end. A save holds no number
    /// beyond them, and one that wrapped would turn a long game's score or money negative.
    static int add(int a, int b);

    template <class List, class T>
    static bool isElementInArray(const T& element, const List& list) {
        return std::ranges::find(list, element) != std::end(list);
    }

    /// The distinct elements, from the last to the first.
    template <class T>
    static std::vector<T> getArrayWithoutSameElements(const std::vector<T>& list) {
        std::vector<T> distinct;
        for (auto element = list.rbegin(); element != list.rend(); ++element) {
            if (!isElementInArray(*element, distinct)) {
                distinct.push_back(*element);
            }
        }
        return distinct;
    }

    /// Each element with the same chance. The list must not be empty.
    template <class List>
    static auto pickRandom(const List& list) {
        return list[platform::chance().below(static_cast<int>(std::size(list)))];
    }
};

}  // namespace game

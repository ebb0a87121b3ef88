/*
 * Stateless helpers for drawing order, distance and bounded integers.
 */
#include "game/utils/game_utils.h"

#include <algorithm>
#include <limits>

#include "platform/display/sprite.h"

using namespace platform;

namespace game {

void GameUtils::bringToFront(DisplayObject& object) {
    if (Sprite* parent = object.parent()) {
        parent->addChild(shared(object));
    }
}

double GameUtils::getDistance(const DisplayObject& a, const DisplayObject& b) {
    return distance(a.position(), b.position());
}

bool GameUtils::isObjectsIsCrossing(const DisplayObject& a, const DisplayObject& b, double radius) {
    return getDistance(a, b) <= radius;
}

int GameUtils::getIndex(int index, int length) {
    // The remainder takes the sign of `index`: for -1 and a length of 5 it is -1, which becomes 4.
    const int remainder = index % length;
    return remainder < 0 ? remainder + length : remainder;
}

int GameUtils::add(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing overflows before the clamp.
    const double sum = static_cast<double>(a) + b;
    return static_cast<int>(
        std::clamp<double>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game

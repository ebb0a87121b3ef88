#include "game/utils/game_utils.h"

#include "platform/core/numbers.h"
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
    const int remainder = index % length;
    return remainder < 0 ? remainder + length : remainder;
}

int GameUtils::add(int a, int b) {
    return toInt32(static_cast<double>(a) + b);
}

}  // namespace game

#pragma once

#include "game/data/global.h"

namespace game {

/// The renderer's root object. It stays empty, and only tells the game which stage it is on.
class GameWrapper final : public platform::Sprite {
public:
    GameWrapper() { addEventListener(ADDED_TO_STAGE, this, &GameWrapper::onAdded); }

private:
    void onAdded() {
        removeEventListener(ADDED_TO_STAGE, this, &GameWrapper::onAdded);
        global().gameStage = stage();
    }
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>

#include "game/ui/assets.h"
#include "platform/core/run.h"
#include "platform/display/frame_clip.h"

namespace game {

/// The factory of frame clips for the game's named elements.
class GameElementsRepository final {
public:
    explicit GameElementsRepository(platform::RunKey /*key*/) {}

    static GameElementsRepository& getInstance() {
        return platform::perRun<GameElementsRepository>();
    }

    /// A new clip of the textures whose names begin with `name`, and named so itself.
    std::shared_ptr<platform::FrameClip> getGameElementMCByName(std::string_view name) const;

private:
    GameAtlasDepositary& atlases_ = Assets::gameAtlasForms();
};

}  // namespace game

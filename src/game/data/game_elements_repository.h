#pragma once

#include <memory>
#include <string_view>

#include "platform/display/frame_clip.h"

namespace game {

/// The factory of frame clips for the game's named elements.
struct GameElementsRepository {
    /// A new clip of the textures whose names begin with `name`, and named so itself.
    static std::shared_ptr<platform::FrameClip> getGameElementMCByName(std::string_view name);
};

}  // namespace game

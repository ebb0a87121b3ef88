/*
 * Builds a new frame clip from the atlas textures found under a name, and labels it with that
 * name.
 */
#include "game/data/game_elements_repository.h"

#include "game/game_atlas_depositary.h"

using namespace platform;

namespace game {

std::shared_ptr<FrameClip> GameElementsRepository::getGameElementMCByName(
    std::string_view name) const {
    auto clip = std::make_shared<FrameClip>(atlases_.getTextures(name));
    clip->name = name;
    return clip;
}

}  // namespace game

#include "game/data/game_elements_repository.h"

#include "game/ui/assets.h"

using namespace platform;

namespace game {

std::shared_ptr<FrameClip> GameElementsRepository::getGameElementMCByName(std::string_view name) {
    auto clip = std::make_shared<FrameClip>(Assets::getTextures(name));
    clip->name = name;
    return clip;
}

}  // namespace game

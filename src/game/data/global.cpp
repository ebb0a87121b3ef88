#include "game/data/global.h"

#include "game/ui/assets.h"
#include "platform/core/run.h"

using namespace platform;

namespace game {

Global::Global() : dicHash(Assets::getPortalIdentifiers("medal")) {}

Global& global() {
    return perRun<Global>();
}

}  // namespace game

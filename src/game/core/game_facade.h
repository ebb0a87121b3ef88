#pragma once

#include "game/core/base/base_facade.h"
#include "platform/core/run.h"

namespace game {

/// The game's wiring. Creating it registers the mediators with their proxies and opens the main
/// menu.
class GameFacade final : public BaseFacade {
public:
    explicit GameFacade(platform::RunKey key);

    static GameFacade& getInstance() { return platform::perRun<GameFacade>(); }
};

}  // namespace game

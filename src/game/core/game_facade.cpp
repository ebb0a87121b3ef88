/*
 * Registers the mediators before starting the game area, whose `init` opens the main menu by a
 * notification that `FormsMediator` has to be there to answer.
 */
#include "game/core/game_facade.h"

#include "game/controller/registrator.h"
#include "game/core/forms_mediator.h"
#include "game/core/game_area.h"
#include "game/core/game_mediator.h"

using namespace platform;

namespace game {

GameFacade::GameFacade(RunKey /*key*/) {
    facade().registerMediator(GameMediator::NAME, std::make_shared<GameMediator>());
    Registrator::addMediatorToRegister(FormsMediator::NAME, std::make_shared<FormsMediator>());
    GameArea::getInstance().init();
}

}  // namespace game

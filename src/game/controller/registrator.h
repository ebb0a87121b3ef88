#pragma once

#include "platform/mvc/facade.h"

namespace game {

/// Registers a mediator with the facade from anywhere in the game.
struct Registrator {
    /// Does nothing without a mediator.
    static void addMediatorToRegister(std::string_view name,
                                      std::shared_ptr<platform::Mediator> mediator) {
        if (mediator) {
            platform::facade().registerMediator(name, std::move(mediator));
        }
    }
};

}  // namespace game

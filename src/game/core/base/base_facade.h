#pragma once

#include "platform/mvc/facade.h"

namespace game {

/// Gives its subclasses the facade through which mediators and proxies are registered.
class BaseFacade {
protected:
    static platform::Facade& facade() { return platform::facade(); }
};

}  // namespace game

#pragma once

#include "platform/core/value.h"

namespace portal_engine {

/// One feature of the portal engine. A module that ends says so on the bus, with
/// `EngineEvent::FORM_CLOSE`, and may do so before `activate` returns.
class IModule {
public:
    virtual ~IModule() = default;

    /// Starts the module, or starts it again, with arguments of its own choosing.
    virtual void activate(const platform::List& arguments = {}) = 0;
};

}  // namespace portal_engine

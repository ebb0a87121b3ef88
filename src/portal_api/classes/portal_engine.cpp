/*
 * Keeps engine factories by class name for the run; adding a name again replaces its factory, and
 * create runs the factory on each call.
 */
#include "portal_api/classes/portal_engine.h"

#include "platform/core/run.h"

namespace portal_api {

void EngineRegistry::add(std::string_view className, Factory factory) {
    factories_[std::string(className)] = std::move(factory);
}

std::shared_ptr<PortalEngine> EngineRegistry::create(std::string_view className) const {
    const auto found = factories_.find(className);
    return found != factories_.end() ? found->second() : nullptr;
}

EngineRegistry& engines() {
    return platform::perRun<EngineRegistry>();
}

}  // namespace portal_api

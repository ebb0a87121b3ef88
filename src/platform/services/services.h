#pragma once

#include <memory>

#include "platform/core/run.h"

namespace platform {

/// The run's one provider of a service interface.
template <class Service>
struct ServiceSlot {
    std::shared_ptr<Service> provider;
};

/// What the host provides for that interface; null where it provides nothing.
template <class Service>
Service* service() {
    return perRun<ServiceSlot<Service>>().provider.get();
}

/// Name the interface, as in `provide<PageBridge>(page)`.
template <class Service>
void provide(std::type_identity_t<std::shared_ptr<Service>> provider) {
    perRun<ServiceSlot<Service>>().provider = std::move(provider);
}

}  // namespace platform

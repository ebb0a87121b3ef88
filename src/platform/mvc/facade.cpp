/*
 * Routes notifications by name to mediators. Registering fills `interests_` with plain pointers to
 * mediators that `mediators_` owns and never removes, so they stay valid while the facade lives.
 */
#include "platform/mvc/facade.h"

#include "platform/core/run.h"

namespace platform {

void Facade::registerMediator(std::string_view name, std::shared_ptr<Mediator> mediator) {
    // When the name is taken, the new mediator is not kept and its interests are not entered.
    const auto [entry, added] = mediators_.emplace(name, std::move(mediator));
    if (added) {
        for (const std::string_view interest : entry->second->listNotificationInterests()) {
            interests_[std::string(interest)].push_back(entry->second.get());
        }
    }
}

void Facade::registerProxy(std::string_view name, std::shared_ptr<Proxy> proxy) {
    proxies_[std::string(name)] = std::move(proxy);
}

void Facade::sendNotification(std::string_view name, std::any body) {
    const auto found = interests_.find(name);
    if (found == interests_.end()) {
        return;
    }
    // The name is only a view, so a handler must copy it to keep it beyond the call.
    const Notification notification{name, std::move(body)};
    // A copy, since a handler may register another mediator.
    for (Mediator* mediator : std::vector(found->second)) {
        mediator->handleNotification(notification);
    }
}

Facade& facade() {
    return perRun<Facade>();
}

}  // namespace platform

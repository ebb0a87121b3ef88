#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// A named request from one part of the application to whichever mediators are interested in it.
struct Notification {
    std::string_view name;
    std::any body;

    /// Asking for another type than the sender gave is a programming error, and throws.
    template <class T>
    const T& bodyAs() const {
        return std::any_cast<const T&>(body);
    }
};

/// Reacts to the notifications that it lists.
class Mediator : public Object {
public:
    /// Read once, when the mediator is registered.
    virtual std::vector<std::string_view> listNotificationInterests() const = 0;
    virtual void handleNotification(const Notification& notification) = 0;
};

/// Holds data, and is found by its name.
class Proxy : public Object {};

/// Owns the mediators and the proxies, and hands each notification at once to the interested
/// mediators, in the order in which they were registered.
class Facade {
public:
    /// A name that is taken keeps its first mediator.
    void registerMediator(std::string_view name, std::shared_ptr<Mediator> mediator);
    /// Replaces the proxy of that name.
    void registerProxy(std::string_view name, std::shared_ptr<Proxy> proxy);

    /// Null when no proxy of that type has the name.
    template <class T>
    T* retrieveProxy(std::string_view name) const {
        const auto found = proxies_.find(name);
        return found != proxies_.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
    }

    void sendNotification(std::string_view name, std::any body = {});

private:
    std::map<std::string, std::shared_ptr<Proxy>, std::less<>> proxies_;
    std::map<std::string, std::shared_ptr<Mediator>, std::less<>> mediators_;
    std::map<std::string, std::vector<Mediator*>, std::less<>> interests_;
};

Facade& facade();

}  // namespace platform

#include "platform/core/events.h"

#include <algorithm>

namespace platform {

Event::Event(std::string_view type, Value value, bool bubbles)
    : type_(type), value_(std::move(value)), bubbles_(bubbles) {}

void EventDispatcher::add(Listener listener) {
    std::erase_if(listeners_, [](const auto& other) { return !other->callback; });
    const auto isTwin = [&](const auto& other) {
        return other->identity == listener.identity && other->type == listener.type &&
               other->callback.owner() == listener.callback.owner();
    };
    if (listener.identity != Identity{} && std::ranges::any_of(listeners_, isTwin)) {
        return;
    }
    const auto place = std::ranges::find_if(
        listeners_, [&](const auto& other) { return other->priority < listener.priority; });
    listeners_.insert(place, std::make_shared<const Listener>(std::move(listener)));
}

void EventDispatcher::remove(std::string_view type, const Object* owner, const Identity& identity) {
    std::erase_if(listeners_, [&](const auto& listener) {
        return listener->identity == identity && listener->type == type &&
               listener->callback.owner() == owner;
    });
}

void EventDispatcher::removeEventListeners(std::string_view type, const Object* owner) {
    std::erase_if(listeners_, [&](const auto& listener) {
        return listener->type == type && listener->callback.owner() == owner;
    });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    std::erase_if(listeners_,
                  [&](const auto& listener) { return listener->callback.owner() == owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) {
        return listener->type == type && listener->callback;
    });
}

void EventDispatcher::dispatchEvent(const Event& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        const auto running = keepAlive(*this);
        deliver(event);
        return;
    }
    // The way up is fixed first, since a listener may take the target out of its tree.
    std::vector<std::pair<Weak<EventDispatcher>, std::shared_ptr<const Object>>> way;
    for (EventDispatcher* stop = this; stop; stop = stop->bubbleTarget()) {
        way.emplace_back(stop, keepAlive(*stop));
    }
    for (const auto& [stop, running] : way) {
        if (stop) {
            stop->deliver(event);
        }
    }
}

void EventDispatcher::dispatchEvent(std::string_view type, Value value) {
    if (hasEventListener(type)) {
        dispatchEvent(Event(type, std::move(value)));
    }
}

void EventDispatcher::deliver(const Event& event) {
    std::vector<std::shared_ptr<const Listener>> snapshot;
    std::ranges::copy_if(listeners_, std::back_inserter(snapshot),
                         [&](const auto& listener) { return listener->type == event.type(); });
    for (const auto& listener : snapshot) {
        listener->callback(event);
    }
}

void EventDispatcher::dispose() {
    Object::dispose();
    // Moved out first: a dropped lambda may hold the last pointer to this dispatcher.
    const auto dropped = std::exchange(listeners_, {});
}

}  // namespace platform

/*
 * Keeps each listener in two indexes that share one object: by event name for delivery, and by
 * owner for removal and for finding twins. Removal sets a flag in the shared object, which both
 * indexes see at once. Adds and removals are counted, and when enough have gathered, one sweep
 * clears both indexes of flagged listeners and of those whose owner is gone. Delivery runs over a
 * copy of the list, so a listener may add, remove or raise events while it is called.
 */
#include "platform/core/events.h"

#include <algorithm>

namespace platform {

Event::Event(std::string_view type, Value value, bool bubbles)
    : type_(type), value_(std::move(value)), bubbles_(bubbles) {}

namespace {

/// Changes that are let pass before a dispatcher with few listeners forgets the stale ones.
constexpr std::size_t kChangesBeforeCompaction = 16;

}  // namespace

void EventDispatcher::add(std::string_view type, Callback<const Event&> callback,
                          const Identity& identity, int priority) {
    const Object* owner = callback.owner();
    Listeners& ownListeners = byOwner_[owner];
    // The callback is tested too, because a new owner may lie at the address of one that is gone,
    // whose old listeners must not block its own. Priority is not compared: adding a handler again
    // with another priority keeps the first.
    const auto isTwin = [&](const auto& other) {
        return !other->removed && other->identity == identity && other->type == type &&
               other->callback;
    };
    if (identity != Identity{} && std::ranges::any_of(ownListeners, isTwin)) {
        return;
    }
    auto listener = std::make_shared<Listener>(
        Listener{std::string(type), std::move(callback), identity, priority, owner, false});
    ownListeners.push_back(listener);
    // Most listeners share one priority, so the place is found from the end at once.
    Listeners& listeners = byType_[listener->type];
    auto place = listeners.end();
    // Equal priorities stop the search, which keeps them in the order of adding. Into 5, 0, 0 a
    // new 3 goes after the 5, and a new 0 goes to the end.
    while (place != listeners.begin() && (*std::prev(place))->priority < priority) {
        --place;
    }
    listeners.insert(place, std::move(listener));
    // This comes last, as a sweep may erase the lists that the references above point to.
    compactWhenDue();
}

void EventDispatcher::remove(std::string_view type, const Object* owner, const Identity& identity) {
    removeOwners(owner, [&](const Listener& listener) {
        return listener.identity == identity && listener.type == type;
    });
}

void EventDispatcher::removeEventListeners(std::string_view type, const Object* owner) {
    removeOwners(owner, [&](const Listener& listener) { return listener.type == type; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeOwners(owner, [](const Listener& /*listener*/) { return true; });
}

template <class Picked>
void EventDispatcher::removeOwners(const Object* owner, Picked picked) {
    // The owner's address serves as a key and is not followed.
    const auto found = byOwner_.find(owner);
    if (found == byOwner_.end()) {
        return;
    }
    std::size_t taken = 0;
    for (const auto& listener : found->second) {
        if (!listener->removed && picked(*listener)) {
            listener->removed = true;
            ++taken;
        }
    }
    compactWhenDue(taken);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = byType_.find(type);
    return found != byType_.end() && std::ranges::any_of(found->second, [](const auto& listener) {
               return !listener->removed && listener->callback;
           });
}

void EventDispatcher::dispatchEvent(const Event& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        // A listener may drop the last pointer to this dispatcher, which must outlast the
        // delivery.
        const auto running = keepAlive(*this);
        deliver(event);
        return;
    }
    // The way up is fixed first, since a listener may take the target out of its tree.
    std::vector<std::pair<Weak<EventDispatcher>, std::shared_ptr<const Object>>> way;
    for (EventDispatcher* stop = this; stop; stop = stop->bubbleTarget()) {
        way.emplace_back(stop, keepAlive(*stop));
    }
    // The weak reference is tested at each stop's turn, not when the way was fixed, because
    // listeners run in between.
    for (const auto& [stop, running] : way) {
        if (stop) {
            stop->deliver(event);
        }
    }
}

void EventDispatcher::dispatchEvent(std::string_view type, Value value) {
    // Without a listener here, no event is built. Looking at this dispatcher alone is enough, as
    // the event does not bubble.
    if (hasEventListener(type)) {
        dispatchEvent(Event(type, std::move(value)));
    }
}

void EventDispatcher::deliver(const Event& event) {
    const auto found = byType_.find(event.type());
    if (found == byType_.end()) {
        return;
    }
    // The copied pointers keep the listeners in existence even if a nested add or removal sweeps
    // the indexes.
    Listeners snapshot;
    std::ranges::copy_if(found->second, std::back_inserter(snapshot),
                         [](const auto& listener) { return !listener->removed; });
    for (const auto& listener : snapshot) {
        listener->callback(event);
    }
}

void EventDispatcher::compactWhenDue(std::size_t changes) {
    changes_ += changes;
    // After a sweep that kept 100 listeners, the 117th change starts the next one; after one that
    // kept none, the 17th does.
    if (changes_ > keptAtCompaction_ + kChangesBeforeCompaction) {
        compactNow();
    }
}

void EventDispatcher::compactNow() {
    const auto stale = [](const auto& listener) {
        return listener->removed || !listener->callback;
    };
    const auto forgetStale = [&](auto& index) {
        for (auto entry = index.begin(); entry != index.end();) {
            std::erase_if(entry->second, stale);
            entry = entry->second.empty() ? index.erase(entry) : std::next(entry);
        }
    };
    forgetStale(byType_);
    forgetStale(byOwner_);
    std::size_t kept = 0;
    // One index is enough for the count, since the other holds the same listeners.
    for (const auto& [type, listeners] : byType_) {
        kept += listeners.size();
    }
    keptAtCompaction_ = kept;
    changes_ = 0;
}

void EventDispatcher::dispose() {
    Object::dispose();
    // Moved out first: a dropped lambda may hold the last pointer to this dispatcher.
    const auto droppedByType = std::exchange(byType_, {});
    const auto droppedByOwner = std::exchange(byOwner_, {});
    // The counters are reset while the moved-out lists still exist. Those are destroyed on return,
    // after the last use of this object's members.
    changes_ = 0;
    keptAtCompaction_ = 0;
}

}  // namespace platform

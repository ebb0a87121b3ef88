#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/object.h"
#include "platform/core/value.h"

namespace platform {

class EventDispatcher;

/// Something that happened, by name, with an optional value. Events live on the stack of whoever
/// raises them; a listener copies what it keeps.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type, Value value = {}, bool bubbles = false);
    Event(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    const Value& value() const { return value_; }
    /// A bubbling event of a display object goes on to each of its ancestors.
    bool bubbles() const { return bubbles_; }
    /// The dispatcher on which the event was raised.
    EventDispatcher* target() const { return target_; }

protected:
    void setValue(Value value) { value_ = std::move(value); }

private:
    friend class EventDispatcher;

    std::string type_;
    Value value_;
    bool bubbles_;
    mutable EventDispatcher* target_ = nullptr;
};

/// Calls listeners by event name, at once and in the order in which they were added.
///
/// A delivery works on a snapshot: a listener added meanwhile is not called, and one removed
/// meanwhile still is, unless its owner is gone. Deliveries nest.
class EventDispatcher : public Object {
public:
    /// Adds a member function of `owner` that takes nothing, or a const reference to `Event` or to
    /// the subclass that is raised under that name. Adding it again changes nothing. A higher
    /// priority is called earlier.
    template <class Owner, class Class, class... EventType>
    void addEventListener(std::string_view type, Owner* owner, void (Class::*handler)(EventType...),
                          int priority = 0) {
        auto call = [owner, handler]([[maybe_unused]] const Event& event) {
            (owner->*handler)(dynamic_cast<EventType>(event)...);
        };
        add(type, {owner, call}, identityOf(handler), priority);
    }

    /// Adds a lambda that takes nothing or a `const Event&`. Lambdas have no identity: each one
    /// added counts, and it leaves with its owner or through `removeEventListeners`.
    template <class Function>
    requires std::is_class_v<Function>
    void addEventListener(std::string_view type, const Object* owner, Function function,
                          int priority = 0) {
        if constexpr (std::is_invocable_v<Function&>) {
            auto call = [function = std::move(function)](const Event&) { function(); };
            add(type, {owner, std::move(call)}, {}, priority);
        } else {
            add(type, {owner, std::move(function)}, {}, priority);
        }
    }

    template <class Class, class... EventType>
    void removeEventListener(std::string_view type, const Object* owner,
                             void (Class::*handler)(EventType...)) {
        remove(type, owner, identityOf(handler));
    }

    /// Removes all of the owner's listeners for that event, or for every event.
    void removeEventListeners(std::string_view type, const Object* owner);
    void removeEventListeners(const Object* owner);

    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(const Event& event);
    /// Raises a plain event that does not bubble.
    void dispatchEvent(std::string_view type, Value value = {});

    /// Also drops every listener on this dispatcher.
    void dispose() override;

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }

private:
    /// The bytes of a pointer to a member function; all zero for a lambda.
    using Identity = std::array<char, sizeof(void (Object::*)())>;

    struct Listener {
        std::string type;
        Callback<const Event&> callback;
        Identity identity;
        int priority;
        /// The owner as it was added, to find the listener by even after the owner is gone.
        const Object* owner;
        /// Taken out, but still in its type's list, and in deliveries that had begun.
        bool removed;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Hashes the event names, and finds them by a view of the text as well.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>()(name);
        }
    };

    template <class Handler>
    static Identity identityOf(Handler handler) {
        Identity identity{};
        static_assert(sizeof handler == sizeof identity);
        std::memcpy(identity.data(), &handler, sizeof handler);
        return identity;
    }

    void add(std::string_view type, Callback<const Event&> callback, const Identity& identity,
             int priority);
    void remove(std::string_view type, const Object* owner, const Identity& identity);
    /// Takes those of the owner's listeners out that the test picks.
    template <class Picked>
    void removeOwners(const Object* owner, Picked picked);
    void deliver(const Event& event);
    /// Forgets the listeners that were taken out or whose owners are gone, once there have been as
    /// many changes since the last time as there were listeners then: each change pays for one
    /// listener's look.
    void compactNow();
    void compactWhenDue(std::size_t changes = 1);

    /// Each event's listeners in the order of calling, with those taken out not yet forgotten.
    std::unordered_map<std::string, Listeners, NameHash, std::equal_to<>> byType_;
    /// The same listeners by owner, so that adding one twice and taking one out look only at the
    /// owner's few, however many listen to the dispatcher.
    std::unordered_map<const Object*, Listeners> byOwner_;
    std::size_t changes_ = 0;
    std::size_t keptAtCompaction_ = 0;
};

}  // namespace platform

#pragma once

#include <string_view>

#include "platform/core/events.h"
#include "platform/core/value.h"
#include "portal_api/tavrolin_api_event.h"

namespace portal_api {

/// The API client's router. It holds the start call back until an engine is attached, hands every
/// other action to the engine, and raises the engine's messages as `TavrolinApiEvent`s. Without an
/// engine the actions are dropped, and a few queries and navigation have answers of their own.
class TavrolinApiExtended {
public:
    /// Takes an action's name followed by its arguments.
    static platform::Value action(const platform::List& arguments);

    /// Where the API's events are raised.
    static platform::EventDispatcher& dispatcher();

    /// As on any dispatcher. A member function may take a `const TavrolinApiEvent&`.
    template <class Owner, class Handler>
    static void addEventListener(std::string_view type, Owner* owner, Handler handler,
                                 int priority = 0) {
        dispatcher().addEventListener(type, owner, std::move(handler), priority);
    }

    template <class Handler>
    static void removeEventListener(std::string_view type, const platform::Object* owner,
                                    Handler handler) {
        dispatcher().removeEventListener(type, owner, handler);
    }
};

}  // namespace portal_api

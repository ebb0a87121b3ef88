#pragma once

#include <string_view>

#include "platform/core/callback.h"

namespace portal_engine {

/// Waits for a start-up service: calls back inside this call when it is `ready`, and otherwise
/// once, when the bus carries its event. That ends all of the owner's listening for the event.
void whenReady(bool ready, std::string_view event, platform::Callback<> task);

}  // namespace portal_engine

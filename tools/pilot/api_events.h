#pragma once

#include "platform/core/value.h"

namespace pilot {

/// From now on, notes each event that the portal API raises to the game as an "api_event" effect.
void recordApiEvents();

/// A value of the portal API as data that JSON can hold: each object becomes a record about it.
platform::Value describeApiValue(const platform::Value& value);

}  // namespace pilot

#pragma once

#include "platform/core/callback.h"

namespace portal_engine {

/// Puts a time limit on an outside client, which cannot be trusted to answer. Only the first call
/// of the result reaches `done`; without one in time, `done` gets false.
platform::Callback<bool> answerWithin(double limitMs, platform::Callback<bool> done);

}  // namespace portal_engine

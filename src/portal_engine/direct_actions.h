#pragma once

#include <optional>

#include "platform/core/value.h"
#include "portal_engine/engine_tracker.h"

namespace portal_engine {

/// Runs an action that is done at once and never refused, whatever dialog is open: the queries,
/// the settings, links and medals. Gives its answer, which may be an absent value; nothing when
/// the action is none of these.
std::optional<platform::Value> runDirectAction(const platform::List& arguments,
                                               const EngineTracker& tracker);

}  // namespace portal_engine

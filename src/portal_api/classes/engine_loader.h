#pragma once

#include <memory>

#include "platform/core/callback.h"
#include "portal_api/classes/portal_engine.h"

namespace portal_api {

using EngineReceiver = platform::Callback<std::shared_ptr<PortalEngine>>;

/// Gets hold of an engine: the built-in one in an installed application; elsewhere the one named by
/// the portal network's module, if its digest is the configured one, or else by a module that the
/// program carries. Calls back once, with null when there is none, and inside this call unless a
/// download has started.
void loadEngine(const EngineReceiver& done);

}  // namespace portal_api

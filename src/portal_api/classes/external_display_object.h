#pragma once

#include "platform/display/sprite.h"

namespace portal_api {

/// Adds a clip to `parent`, loads the picture at the "url" of `request` into it, and hands both to
/// the engine under the request's "name". Without an address the empty clip is handed over at once.
/// Nothing is when the load fails, or when the address lies outside the trusted domains.
void loadExternalDisplayObject(platform::Sprite& parent, const platform::Value& request);

}  // namespace portal_api

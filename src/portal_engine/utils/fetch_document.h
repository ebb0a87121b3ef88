#pragma once

#include <optional>
#include <string_view>

#include "platform/codec/xml.h"
#include "platform/core/callback.h"

namespace portal_engine {

/// Requests one of the portal's configuration documents; the version and the day stamp are added
/// to the address. Calls back later, with nothing when the request fails or brings no XML.
void fetchDocument(std::string_view address,
                   platform::Callback<const std::optional<platform::Xml>&> done);

}  // namespace portal_engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace dev_portal {

/// The path of a picture that is drawn when it is asked for. `kind` is "avatar" or "medal"; each
/// `seed` gives another microbe.
std::string picturePath(std::string_view kind, int seed, int width, int height);

/// The PNG file at such a path; nothing for any other path.
std::optional<platform::Bytes> drawPicture(const std::string& path);

}  // namespace dev_portal

#pragma once

#include <string_view>

#include "platform/display/sprite.h"

namespace portal_engine {

/// Empties the holder and asks the picture cache to fill it, so that it never shows the picture of
/// whoever it stood for before. With an empty address it stays empty.
void showRemotePicture(platform::Sprite& holder, std::string_view address);

}  // namespace portal_engine

#pragma once

#include <optional>
#include <string>

#include <SDL.h>

namespace platform {

/// SDL's connection to the desktop, open for as long as this lives. It provides the run with the
/// desktop's services: clipboard, links and sound.
class SdlSystem {
public:
    /// A `FatalError` when there is no display.
    SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

    /// The user's language in the form of `Device::language`; nothing when the system names none.
    static std::optional<std::string> language();
    /// `size`, shrunk in proportion if need be so that a window of it fits the display.
    static SDL_Point fittedToDisplay(SDL_Point size);
};

}  // namespace platform

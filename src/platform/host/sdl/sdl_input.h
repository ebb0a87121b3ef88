#pragma once

#include <SDL.h>

namespace platform {

class Window;

/// Hands an event of the mouse, a finger or the keyboard to `input()`, and ignores any other.
void passOnInput(const SDL_Event& event, const Window& window);

}  // namespace platform

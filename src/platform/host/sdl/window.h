#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/input/input.h"
#include "platform/host/sdl/canvas.h"
#include "platform/host/sdl/sdl_handle.h"

namespace platform {

/// The desktop window. It shows the device's screen as large as fits, centred, proportions kept.
class Window {
public:
    /// A `FatalError` when it cannot be opened.
    Window(const std::string& title, SDL_Point size);

    void setIcon(const Bitmap& icon);
    void setCursor(Cursor cursor);
    void setFullScreen(bool fullScreen);
    bool minimized() const;

    /// In the units of the mouse's positions.
    SDL_Point size() const;
    /// From such a position to the device's screen.
    Point toScreen(Point position) const;

    /// Draws both stages, unless the window already shows just that. Tells whether it drew.
    bool draw();
    /// Makes the next `draw` draw everything.
    void invalidate() { knowsContent_ = false; }
    void onDeviceReset();

private:
    void create(const std::string& title, SDL_Point size);

    SdlHandle<SDL_Window> window_;
    std::unique_ptr<Canvas> canvas_;
    std::map<Cursor, SdlHandle<SDL_Cursor>> cursors_;
    Cursor cursor_ = Cursor::Arrow;
    bool fullScreen_ = false;

    DrawList shown_;
    /// Kept for its memory, from one frame to the next.
    DrawList next_;
    bool knowsContent_ = false;
};

}  // namespace platform

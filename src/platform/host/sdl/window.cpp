/*
 * Opens the window, picks the canvas that draws into it, and maps between the window and the
 * device's screen. `draw` builds a list of the whole picture, compares it with the one last shown,
 * and calls the canvas only when they differ. Drawing uses the canvas's pixels and input the
 * window's own units, which differ on a high-density display; both go through `fitScreenInto`, so
 * a click lands on what is seen there.
 */
#include "platform/host/sdl/window.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/display/frame.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "platform/host/sdl/gpu_canvas.h"
#include "platform/host/sdl/software_canvas.h"

namespace platform {
namespace {

constexpr int kSmallestSide = 120;

/// From the device's screen into an area of that size. The offset is whole, to keep edges sharp.
Matrix fitScreenInto(SDL_Point area) {
    const Rect& screen = runtimeStage().screen();
    // The smaller ratio lets both sides fit. A screen of 800 by 600 in an area of 1920 by 1080
    // gets 1.8 rather than 2.4, fills 1440 by 1080, and has margins of 240 at the left and right.
    const double scale = std::min(area.x / screen.width, area.y / screen.height);
    const auto margin = [scale](int side, double used) {
        return std::round((side - used * scale) / 2);
    };
    return Matrix::scaling(scale, scale)
        .then(Matrix::translation(margin(area.x, screen.width), margin(area.y, screen.height)));
}

/// Covers what the screen leaves of the area with the stage's colour.
void drawMargins(DrawList& list, const Rect& screen, SDL_Point area) {
    const double width = area.x;
    const double height = area.y;
    // Here `screen` is already in the area's pixels. In the example above the left and right
    // strips are 240 wide, and those at the top and bottom are empty and skipped.
    const Rect margins[] = {{0, 0, screen.x, height},
                            {screen.right(), 0, width - screen.right(), height},
                            {0, 0, width, screen.y},
                            {0, screen.bottom(), width, height - screen.bottom()}};
    for (const Rect& margin : margins) {
        if (!margin.empty()) {
            drawColor(list, {.transform = Matrix::translation(margin.x, margin.y)}, margin.width,
                      margin.height, runtimeStage().color);
        }
    }
}

SDL_SystemCursor shapeOf(Cursor cursor) {
    return cursor == Cursor::Hand   ? SDL_SYSTEM_CURSOR_HAND
           : cursor == Cursor::Text ? SDL_SYSTEM_CURSOR_IBEAM
                                    : SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

Window::Window(const std::string& title, SDL_Point size) {
    create(title, size);
    // The window is still hidden, so it can be replaced below without the user seeing it come and
    // go.
    canvas_ = GpuCanvas::open(*window_);
    if (!canvas_) {
        // A window that has been tried with OpenGL stays tied to it.
        if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_OPENGL) {
            create(title, size);
        }
        canvas_ = std::make_unique<SoftwareCanvas>(*window_);
    }
    // A device smaller than the limit keeps its own size as the least: 100 by 300 gives 100 by
    // 120.
    SDL_SetWindowMinimumSize(window_.get(), std::min(size.x, kSmallestSide),
                             std::min(size.y, kSmallestSide));
    SDL_ShowWindow(window_.get());
}

void Window::create(const std::string& title, SDL_Point size) {
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw FatalError(std::string("cannot open a window: ") + SDL_GetError());
    }
}

void Window::setIcon(const Bitmap& icon) {
    // SDL only reads the pixels, but its surfaces have no form for that.
    std::vector<std::uint32_t> pixels(icon.pixels().begin(), icon.pixels().end());
    const int pitch = icon.width() * static_cast<int>(sizeof(std::uint32_t));
    // The surface borrows `pixels` rather than copying them. The vector is declared first and so
    // outlives it.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width(), icon.height(), 0, pitch, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::setCursor(Cursor cursor) {
    // Asking for the current shape costs nothing. Since `cursor_` starts as the arrow, SDL's own
    // default stays until another shape is wanted.
    if (std::exchange(cursor_, cursor) == cursor) {
        return;
    }
    // Each shape is made once and kept, because SDL goes on using the cursor that was set last.
    auto& handle = cursors_[cursor];
    if (!handle) {
        handle.reset(SDL_CreateSystemCursor(shapeOf(cursor)));
    }
    SDL_SetCursor(handle.get());
}

void Window::setFullScreen(bool fullScreen) {
    if (std::exchange(fullScreen_, fullScreen) != fullScreen) {
        // This kind of full screen keeps the desktop's resolution, and `fitScreenInto` then scales
        // to the new size.
        SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

SDL_Point Window::size() const {
    SDL_Point points{};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return points;
}

Point Window::toScreen(Point position) const {
    // With the 800 by 600 screen in a window of 1920 by 1080, x 960 becomes (960 - 240) / 1.8 =
    // 400. A position on a margin falls outside the screen: x 0 gives about -133.
    return fitScreenInto(size()).inverted().apply(position);
}

bool Window::draw() {
    const SDL_Point pixels = canvas_->size();
    const Matrix toPixels = fitScreenInto(pixels);
    buildDrawList(next_, toPixels);
    // The margins come last in the list, so they also cover whatever the stages draw beyond the
    // screen's edge.
    drawMargins(next_, toPixels.apply(runtimeStage().screen()), pixels);
    const bool changed = !knowsContent_ || next_ != shown_;
    if (changed) {
        // The canvas may limit itself to the differences only while the window still holds
        // `shown_`; null makes it draw everything.
        canvas_->show(next_, knowsContent_ ? &shown_ : nullptr);
        std::swap(shown_, next_);
        knowsContent_ = true;
    }
    // After a swap this is the list shown before, no longer needed. Either way the next frame
    // starts from an empty list.
    next_.clear();
    return changed;
}

void Window::onDeviceReset() {
    // The canvas drops what it had on the lost device, the next `draw` is made a full one, and a
    // renderer, if there is one, gets a new context.
    canvas_->forgetDevice();
    invalidate();
    if (Renderer* renderer = Renderer::current()) {
        renderer->createContext();
    }
}

}  // namespace platform

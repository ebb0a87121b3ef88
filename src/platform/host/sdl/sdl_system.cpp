/*
 * Opens SDL's video, connects the run's services to the desktop, and takes down again those that
 * rest on SDL. The constructor provides nothing until SDL has started and a real display is
 * certain. The destructor withdraws the sound output, links and clipboard before it quits SDL. The
 * static functions keep no state, but `fittedToDisplay` needs the video started to learn the
 * display's size.
 */
#include "platform/host/sdl/sdl_system.h"

#include <algorithm>
#include <numeric>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/host/sdl/sdl_audio.h"
#include "platform/host/sdl/sdl_handle.h"
#include "platform/services/clipboard.h"
#include "platform/services/export_folder.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"
#include "platform/services/share_client.h"
#include "platform/store/files.h"

namespace platform {
namespace {

/// Room for the title bar, which the display's usable area does not allow for.
constexpr int kDecorationHeight = 48;

class SdlClipboard final : public Clipboard {
public:
    std::string text() const override {
        // SDL hands over the memory of the text, so the handle holds it until the result has been
        // copied.
        const SdlHandle<char> content(SDL_GetClipboardText());
        return content ? content.get() : "";
    }

    void setText(std::string_view text) override {
        // A string view need not end in a zero, which SDL's C interface relies on, hence the copy.
        SDL_SetClipboardText(std::string(text).c_str());
    }
};

class SdlLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address, std::string_view /*window*/) override {
        if (SDL_OpenURL(std::string(address).c_str()) != 0) {
            report(std::string("cannot open the browser: ") + SDL_GetError());
        }
    }
};

void provideExports() {
    // One folder object serves both pictures and printing. None of the services provided here is
    // withdrawn by the destructor.
    const auto exports = std::make_shared<ExportFolder>(folders().data / "exports");
    provide<PictureSaver>(exports);
    provide<Printer>(exports);
    provide<ShareClient>(std::make_shared<WebShareClient>());
}

/// Each gives way to the environment variable of the same name.
void setHints() {
    // Otherwise SDL would also report each touch as a mouse event, and a tap would reach `input()`
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

/// Without a display SDL falls back on a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

SdlSystem::SdlSystem() {
    // SDL reads some hints only while it starts, so they have to be set before SDL_Init.
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw FatalError(std::string("cannot open a window: ") + SDL_GetError());
    }
    if (fellBackToNoDisplay()) {
        // The destructor does not run for an object whose constructor throws, so SDL is closed by
        // hand.
        SDL_Quit();
        throw FatalError("cannot open a window: there is no display");
    }
    provide<Clipboard>(std::make_shared<SdlClipboard>());
    provide<LinkOpener>(std::make_shared<SdlLinkOpener>());
    provideExports();
    SdlAudio::install();
}

SdlSystem::~SdlSystem() {
    // Whatever calls SDL has to go before SDL_Quit, or the run would keep services that reach into
    // a closed library.
    perRun<Audio>().output.reset();
    provide<LinkOpener>(nullptr);
    provide<Clipboard>(nullptr);
    SDL_Quit();
}

std::optional<std::string> SdlSystem::language() {
    // The list is in the user's order of preference, and only its first entry is read. "en" with
    // the country "US" gives "en-US"; without a country it gives "en".
    const SdlHandle<SDL_Locale> preferred(SDL_GetPreferredLocales());
    // The locales "C" and "POSIX" name no language.
    if (!preferred || !preferred->language || !SDL_islower(preferred->language[0])) {
        return std::nullopt;
    }
    const std::string code = preferred->language;
    return preferred->country ? code + "-" + preferred->country : code;
}

SDL_Point SdlSystem::fittedToDisplay(SDL_Point size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= kDecorationHeight) {
        return size;
    }
    // The last term is the height at which the width just fits. A size of 1024 by 768 on a usable
    // 1366 by 728 gives the least of 768, 680 and 1024, which is 680. Both sides of `size` must be
    // above zero.
    const int height = std::min({size.y, usable.h - kDecorationHeight, usable.w * size.y / size.x});
    // In steps that keep the proportions exactly, or thin bars would show beside the game.
    const int divisor = std::gcd(size.x, size.y);
    // In that example the divisor is 256 and a step is 4 by 3, so 226 steps give 904 by 678. A
    // size that already fits comes back unchanged. At least one step is taken, so that no side
    // becomes 0.
    const int steps = std::max(1, height / (size.y / divisor));
    return {steps * size.x / divisor, steps * size.y / divisor};
}

}  // namespace platform

/*
 * Handles what surrounds the game: the clock, the window, the log of effects and the end of the
 * session. Handlers with arguments check them first and refuse a bad line before anything changes.
 */
#include "pilot/commands/commands.h"
#include "pilot/effects.h"
#include "pilot/pilot.h"
#include "platform/host/window_events.h"

using namespace platform;

namespace pilot {
namespace {

// Seven days, or 604,800,000 ms. A longer wait is refused as misuse, not shortened.
constexpr double kLongestWaitMs = 7 * 24 * 60 * 60 * 1000.0;

Reply wait(Pilot& pilot, Arguments arguments) {
    const auto milliseconds = arguments.lastNumber();
    if (!milliseconds || *milliseconds < 0 || *milliseconds > kLongestWaitMs) {
        return Reply::badArguments();
    }
    pilot.host().wait(*milliseconds);
    return {};
}

Reply resize(Pilot& /*pilot*/, Arguments arguments) {
    // The range starts at 1, so a side of 0 is refused, and cutting off the fraction below cannot
    // bring one down to 0: 1.9 becomes 1.
    const Rect allowed{1, 1, Bitmap::kMaxSide, Bitmap::kMaxSide};
    const auto size = arguments.lastPoint();
    if (!size || !allowed.contains(*size)) {
        return Reply::badArguments();
    }
    windowResized(static_cast<int>(size->x), static_cast<int>(size->y));
    return {};
}

Reply activate(Pilot& /*pilot*/, Arguments /*arguments*/) {
    windowActivated();
    return {};
}

Reply deactivate(Pilot& /*pilot*/, Arguments /*arguments*/) {
    windowDeactivated();
    return {};
}

Reply effects(Pilot& /*pilot*/, Arguments /*arguments*/) {
    // Taking the effects also empties the log, so each is reported once.
    return {.keys = {{"effects", takeEffects()}}};
}

Reply quit(Pilot& pilot, Arguments /*arguments*/) {
    // This only sets a flag. The command still gets its answer, and the loop that reads the lines
    // stops before the next one.
    pilot.finish();
    return {};
}

}  // namespace

Commands hostCommands() {
    return {
        {"wait", "MS", "Advance the clock", wait},
        {"resize", "W H", "Resize the window, and in a browser the stage", resize},
        {"activate", "", "Bring the application to the front", activate},
        {"deactivate", "", "Send it to the background", deactivate},
        {"effects", "", "List what has left the application since the last call", effects},
        {"quit", "", "Flush the stores and exit, as the end of input does", quit},
    };
}

}  // namespace pilot

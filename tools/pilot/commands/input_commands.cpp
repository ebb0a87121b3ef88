/*
 * Turns commands into pointer, finger and key events on the shared input. After an event the
 * handlers step the host, so the application has run a frame on it before the answer is written.
 * `finger` leaves the step out, so that several fingers can change within one frame.
 */
#include <map>

#include "pilot/commands/commands.h"
#include "pilot/pilot.h"
#include "pilot/sighting.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/display/input/input.h"

using namespace platform;

namespace pilot {
namespace {

// The event goes in before the step, so that this very frame deals with it. The other gestures
// keep the same order.
void downAt(Pilot& pilot, Point point) {
    input().pointerDown(point);
    pilot.host().step();
}

void moveTo(Pilot& pilot, Point point) {
    input().pointerMove(point);
    pilot.host().step();
}

void upAt(Pilot& pilot, Point point) {
    input().pointerUp(point);
    pilot.host().step();
}

void rightClickAt(Pilot& pilot, Point point) {
    input().rightClick(point);
    pilot.host().step();
}

// Press and release each get a frame, so the application runs once with the pointer still down.
void tapAt(Pilot& pilot, Point point) {
    downAt(pilot, point);
    upAt(pilot, point);
}

// With the gesture as a template argument, each instance is a plain function that fits
// `Command::run`.
template <void (*Gesture)(Pilot&, Point)>
Reply atPoint(Pilot& pilot, Arguments arguments) {
    const auto point = arguments.lastPoint();
    if (!point) {
        return Reply::badArguments();
    }
    Gesture(pilot, *point);
    return {};
}

Reply finger(Pilot& /*pilot*/, Arguments arguments) {
    static const std::map<std::string_view, void (Input::*)(Point, int)> phases = {
        {"down", &Input::pointerDown}, {"move", &Input::pointerMove}, {"up", &Input::pointerUp}};
    // Each `word` takes the next word off the line, so these three reads must stay in this order:
    // "2 down 10 20" gives finger 2, phase "down" and the point 10, 20.
    const auto id = Arguments(arguments.word()).lastNumber();
    const auto phase = phases.find(arguments.word());
    const auto point = arguments.lastPoint();
    if (!id || phase == phases.end() || !point) {
        return Reply::badArguments();
    }
    (input().*phase->second)(*point, toInt32(*id));
    // The event waits for a frame from a later command, such as `wait`.
    return {};
}

Reply press(Pilot& pilot, Arguments arguments) {
    // The whole rest of the line is the name, so it may contain spaces.
    const std::string name(trim(arguments.rest()));
    if (name.empty()) {
        return Reply::badArguments();
    }
    const auto found = findOnScreen(name);
    if (!found) {
        return Reply::failure("no object named \"" + name + "\" is on the screen");
    }
    // Aims at the middle of the part that shows, so an object partly cut off is still tapped
    // within its visible part. Whatever lies on top at that point gets the tap.
    tapAt(pilot, found->shownArea().center());
    return {};
}

Reply type(Pilot& pilot, Arguments arguments) {
    // The text is not trimmed here, unlike the name in `press`, because spaces can be part of what
    // is typed.
    input().typeText(arguments.rest());
    pilot.host().step();
    return {};
}

Reply key(Pilot& pilot, Arguments arguments) {
    static const std::map<std::string_view, Key> keys = {
        {"Tab", Key::Tab},       {"Enter", Key::Enter},
        {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Left", Key::Left},
        {"Right", Key::Right},   {"Up", Key::Up},
        {"Down", Key::Down},     {"Home", Key::Home},
        {"End", Key::End},       {"SelectAll", Key::SelectAll},
        {"Copy", Key::Copy},     {"Cut", Key::Cut},
        {"Paste", Key::Paste},
    };
    constexpr std::string_view kShift = "Shift+";
    const auto name = trim(arguments.rest());
    const bool shift = name.starts_with(kShift);
    // The prefix is cut off before the lookup, so "Shift+Left" finds "Left" with `shift` true.
    // Names must match in case: "left" is refused.
    const auto found = keys.find(shift ? name.substr(kShift.size()) : name);
    if (found == keys.end()) {
        return Reply::badArguments();
    }
    input().keyDown(found->second, shift);
    pilot.host().step();
    return {};
}

}  // namespace

Commands inputCommands() {
    return {
        {"tap", "X Y", "Press and release, in two frames", atPoint<tapAt>},
        {"down", "X Y", "Press the pointer", atPoint<downAt>},
        {"move", "X Y", "Move it, pressed or not", atPoint<moveTo>},
        {"up", "X Y", "Release it", atPoint<upAt>},
        {"right", "X Y", "Click the right button", atPoint<rightClickAt>},
        {"finger", "N down|move|up X Y", "The same for one of several fingers, taking no frame",
         finger},
        {"press", "NAME", "Tap the topmost object of that name on the screen", press},
        {"type", "TEXT", "Type the rest of the line", type},
        {"key", "[Shift+]KEY", "Tab, Enter, Backspace, Left, Home, SelectAll, Paste and so on",
         key},
    };
}

}  // namespace pilot

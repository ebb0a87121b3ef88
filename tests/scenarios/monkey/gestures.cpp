/*
 * Turns dice rolls and the objects now on the screen into short lists of text commands, without
 * carrying any of them out. One weighted draw chooses a gesture; the gesture gets its points from
 * a few helpers that sample the visible objects and fall back to a random point. Coordinates are
 * fixed while the script is built, so the screen may have changed by the time a later command
 * runs. Every draw comes from the shared dice, so adding, dropping or reordering one shifts all
 * that follow.
 */
#include "scenarios/monkey/gestures.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "dev_portal/dev_portal.h"
#include "game/data/game_proxy.h"
#include "platform/core/strings.h"
#include "platform/display/button.h"
#include "platform/display/runtime_stage.h"
#include "scenarios/monkey/portal_calls.h"

using namespace platform;
using pilot::Sighting;

namespace support {
namespace {

// Ids run from 0 to 2. Two-finger presses use 0 and 1, so fewer than two would leave fingers that
// letGo() never lifts.
constexpr int kFingers = 3;
/// A drag can leave the window.
constexpr double kOvershoot = 40;

constexpr std::string_view kKeys[] = {
    "Tab",        "Shift+Tab", "Enter", "Escape", "Backspace", "Delete",
    "Left",       "Right",     "Up",    "Down",   "Home",      "Shift+Left",
    "Shift+Home", "SelectAll", "End",   "Copy",   "Cut",       "Paste"};

// Includes a combining accent, right-to-left letters, control characters and bytes that are not
// valid UTF-8. The space after \xc3 also ends the escape, as the c of "cut" would otherwise be
// read as another hex digit.
constexpr std::string_view kTexts[] = {
    "a",       " ",     "Mira",         "Оксана", "a@b.example", "<b>&amp;</i>", "%s {0} \\ \" '",
    "é\u0301", "😀漢字", "\xff\xc3 cut", "\t\x01", "שלום abc",    "a@b.c, d@e.f;"};

std::string at(std::string_view command, Point point) {
    return fmt::format("{} {} {}", command, std::round(point.x), std::round(point.y));
}

std::string finger(int id, std::string_view phase, Point point) {
    return at(fmt::format("finger {} {}", id, phase), point);
}

bool isAnything(const Sighting& /*seen*/) {
    return true;
}

bool isTile(const Sighting& seen) {
    return seen.object->name.ends_with("_tile");
}

// The name is tested first, so that dicTilesStates is indexed with tile names only.
bool isFreeTile(const Sighting& seen) {
    return isTile(seen) && game::gameProxy().dicTilesStates[seen.object->name].unit == nullptr;
}

/// In the queue or in a bonus panel.
bool isLooseUnit(const Sighting& seen) {
    const auto* unit = dynamic_cast<const game::Unit*>(seen.object);
    return unit && !unit->thisTile && unit->scaleX > 0.8;
}

// One of the four signs is enough, but the object must be reachable too. Lowering the case lets
// both "_AssetCloseBtn" and "btn_login" match.
bool isButton(const Sighting& seen) {
    const DisplayObject& object = *seen.object;
    return (object.handCursor || object.takesFocus() || contains(toLower(object.name), "btn") ||
            dynamic_cast<const Button*>(&object)) &&
           seen.reachable();
}

// Fields other than the nickname and the password all get the mail address.
std::string_view fittingText(std::string_view field) {
    if (field == "f_nickname") {
        return dev_portal::kPlayer;
    }
    return field == "f_password" ? dev_portal::kPassword : "mira@example.com";
}

}  // namespace

Script Gestures::next(Mood mood) {
    struct Kind {
        Script (Gestures::*make)();
        /// Per thousand, by mood.
        std::array<int, 3> share;
    };
    // clang-format off
    static constexpr Kind kKinds[] = {
        {&Gestures::tapTile,         {300,  10,  60}},
        {&Gestures::tapThenPause,    { 10,   0,  10}},
        {&Gestures::carryUnit,       {300,  10,  70}},
        {&Gestures::closePanel,      { 60,   0,   0}},
        {&Gestures::pressButton,     { 30, 420, 130}},
        {&Gestures::tapAnything,     { 10,  60, 110}},
        {&Gestures::dragAnything,    {  5,  40,  60}},
        {&Gestures::useAnyFinger,    { 10,  10, 160}},
        {&Gestures::pressTwoButtons, {  4,  20,  50}},
        {&Gestures::rightClick,      {  2,  10,  20}},
        {&Gestures::useTopPanel,     {  2,  30,  20}},
        {&Gestures::fillInForm,      {  0,  90,  20}},
        {&Gestures::useKeyboard,     {  2,  70,  80}},
        {&Gestures::changeWindow,    {  3,  20,  50}},
        {&Gestures::callPortal,      {  2,  90,  70}},
        {&Gestures::pause,           {260, 120,  90}},
    };
    // clang-format on
    int roll = dice_.below(1000);
    // Takes shares off the roll until it falls below zero. Playing with a roll of 305: 305 - 300
    // leaves 5, then 5 - 10 is negative, so tapThenPause() is chosen. The columns follow the order
    // of Mood and must each add up to 1000: a smaller sum would sometimes give an empty script, a
    // larger one would starve the last rows.
    for (const Kind& kind : kKinds) {
        if ((roll -= kind.share[static_cast<int>(mood)]) < 0) {
            return (this->*kind.make)();
        }
    }
    return {};
}

Script Gestures::atASeam() {
    // Leaving and buying most of all.
    static constexpr std::string_view kBeneath[] = {
        "_AssetGameShopBtn", "_AssetGameShopBtn",     "_AssetGamePauseBtn",    "_AssetGamePauseBtn",
        "_AssetGameHelpBtn", "_AssetUnitBonusPoison", "_AssetUnitBonusTablet", "UnitStaticGood1",
        "UnitStaticGood2",   "UnitStaticGood3",       "UnitBonusPoison",       "UnitBonusTablet",
        "_AssetNextBtn",     "_AssetRestartBtn",      "_AssetMenutBtn",        "_AssetCloseBtn"};
    constexpr int kShortestWaitMs = 16;
    constexpr int kLongestWaitMs = 250;
    switch (dice_.below(10)) {
        case 0:
            return {"deactivate", fmt::format("wait {}", dice_.below(kLongestWaitMs)), "activate"};
        case 1:
            return tapTile();
        case 2:
            return carryUnit();
        case 3:
            return {fmt::format("wait {}", dice_.between(kShortestWaitMs, kLongestWaitMs))};
        // Six rolls in ten end here. The tap goes to the object's place without asking whether it
        // is reachable, which is how covered buttons get tapped. Names listed twice are twice as
        // likely, 2 in 16.
        default: {
            const auto seen = pilot::findOnScreen(dice_.pick(kBeneath));
            return {at("tap", seen ? seen->shownArea().center() : anywhere())};
        }
    }
}

// No record is kept of which fingers are down, so each id gets an "up", at a random point.
Script Gestures::letGo() {
    Script script;
    for (int id = 0; id < kFingers; ++id) {
        script.push_back(finger(id, "up", anywhere()));
    }
    return script;
}

Script Gestures::tapTile() {
    // Whatever covers the board is dealt with, so that the game goes on.
    const auto tile =
        areaOfAny([](const auto& seen) { return isFreeTile(seen) && seen.reachable(); });
    return tile ? Script{at("tap", within(*tile))} : pressButton();
}

Script Gestures::tapThenPause() {
    // While the tapped unit is still on its way to the tile.
    constexpr int kFlightMs = 100;
    // Looked up before the tile is tapped, since the script is complete before its first command
    // runs. The wait of 0 to 49 ms stays well within the flight.
    const auto button = pilot::findOnScreen("_AssetGamePauseBtn");
    Script script = tapTile();
    script.push_back(fmt::format("wait {}", dice_.below(kFlightMs / 2)));
    script.push_back(at("tap", button ? button->shownArea().center() : anywhere()));
    return script;
}

Script Gestures::carryUnit() {
    const Point unit = nearCenterOfAny(isLooseUnit);
    // Half of the carries may also aim at an occupied tile.
    return drag(unit, onAny(dice_.oneIn(2) ? isFreeTile : isTile));
}

Script Gestures::closePanel() {
    return {dice_.pick({"press _AssetCloseBtn", "press _AssetCloseBtn", "press _AssetNextBtn"})};
}

Script Gestures::pressButton() {
    // Leaving a game as often as anything else is pressed would never let a board fill.
    const bool mayLeave = dice_.oneIn(4);
    // The chance to leave is rolled once, before the search, and holds for every candidate. If the
    // pause button is the sole button and may not be pressed, the tap lands anywhere.
    const Point button = nearCenterOfAny([mayLeave](const Sighting& seen) {
        return (mayLeave || seen.object->name != "_AssetGamePauseBtn") && isButton(seen);
    });
    // The parentheses matter: they make one or two copies of the same tap.
    return Script(dice_.oneIn(5) ? 2 : 1, at("tap", button));
}

Script Gestures::tapAnything() {
    return {at("tap", dice_.oneIn(3) ? anywhere() : onAny(isAnything))};
}

Script Gestures::dragAnything() {
    const Point from = onAny(dice_.oneIn(2) ? isButton : isAnything);
    return drag(from, anywhere());
}

Script Gestures::useAnyFinger() {
    const int id = dice_.below(kFingers);
    // Half of the draws lift a finger, a third put one down and a sixth move one, whether or not
    // that finger is down.
    const std::string_view phase = dice_.pick({"down", "down", "move", "up", "up", "up"});
    return {finger(id, phase,
                   nearCenterOfAny(dice_.pick({isAnything, isButton, isLooseUnit, isTile})))};
}

Script Gestures::pressTwoButtons() {
    const Point first = nearCenterOfAny(dice_.oneIn(4) ? isLooseUnit : isButton);
    const Point second = nearCenterOfAny(isButton);
    // The first finger may well be lifted on a screen that the second has closed.
    return {finger(0, "down", first), finger(1, "down", second), finger(1, "up", second),
            dice_.oneIn(2) ? "wait 0" : pause().front(), finger(0, "up", first)};
}

Script Gestures::rightClick() {
    return {at("right", anywhere())};
}

Script Gestures::useTopPanel() {
    return {at("move", anywhere()), at("move", {anywhere().x, 2}), "wait 600",
            fmt::format("press {}", dice_.pick({"btn_login", "btn_logout", "btn_pause",
                                                "btn_fullscreen", "btn_music", "btn_achivments"}))};
}

Script Gestures::fillInForm() {
    Script script;
    for (const Sighting& seen : pilot::visibleObjects()) {
        if (const std::string& name = seen.object->name; name.starts_with("f_")) {
            // Selecting everything first makes the typed text replace what the field held.
            script.insert(script.end(), {"press " + name, "key SelectAll",
                                         fmt::format("type {}", fittingText(name))});
        }
    }
    // Sent whichever form is open, and even when no field was found.
    script.insert(script.end(), {"press btn_login", "press btn_send", "press btn_submit"});
    return script;
}

Script Gestures::useKeyboard() {
    if (dice_.oneIn(2)) {
        return {fmt::format("key {}", dice_.pick(kKeys))};
    }
    constexpr int kLongestText = 3000;
    return {"type " + (dice_.oneIn(20) ? std::string(dice_.below(kLongestText), 'W')
                                       : std::string(dice_.pick(kTexts)))};
}

Script Gestures::changeWindow() {
    if (dice_.oneIn(2)) {
        return {dice_.pick({"deactivate", "activate", "activate", "activate"})};
    }
    const int largest = dice_.oneIn(8) ? 20 : 2000;
    // Drawn in its own statement, as the order in which two draws among a call's arguments happen
    // is up to the compiler. Both sides are at least 1.
    const int width = dice_.between(1, largest);
    return {fmt::format("resize {} {}", width, dice_.between(1, largest))};
}

Script Gestures::callPortal() {
    return {anyPortalCall(dice_, picture_)};
}

Script Gestures::pause() {
    // Now and then beyond the time-out of a request.
    const int longestMs = dice_.oneIn(60) ? 12'000 : 700;
    // Always exactly one command, which drag() and pressTwoButtons() rely on when they take the
    // front.
    return {fmt::format("wait {}", dice_.below(longestMs))};
}

Point Gestures::anywhere() {
    const Rect& screen = runtimeStage().screen();
    // On a screen 800 wide, the area starts at -40 and is 880 wide, so it ends at 840.
    return within(
        {-kOvershoot, -kOvershoot, screen.width + 2 * kOvershoot, screen.height + 2 * kOvershoot});
}

Point Gestures::within(const Rect& area) {
    // Braces evaluate from left to right, so x is always drawn before y.
    return {area.x + dice_.next() * area.width, area.y + dice_.next() * area.height};
}

Point Gestures::onAny(const Filter& wanted) {
    const auto area = areaOfAny(wanted);
    return area ? within(*area) : anywhere();
}

Point Gestures::nearCenterOfAny(const Filter& wanted) {
    const auto area = areaOfAny(wanted);
    if (!area) {
        return anywhere();
    }
    // Halving the offset from the center keeps the point in the middle half of each side. In an
    // area from 200 to 300, a draw of 290 is 40 off the center and becomes 270.
    const Point point = within(*area) - area->center();
    return area->center() + Point{point.x / 2, point.y / 2};
}

std::optional<Rect> Gestures::areaOfAny(const Filter& wanted) {
    // Drawn one by one, since measuring and hit testing all of them is slow.
    std::vector<Sighting> left = pilot::visibleObjects();
    // Each round swaps a random remaining object to the back, tests it there and drops it if it
    // fails. Objects that pass are thus equally likely, none is tested twice, and the search stops
    // at the first that passes and shows a non-empty area.
    for (; !left.empty(); left.pop_back()) {
        std::swap(left[dice_.below(static_cast<int>(left.size()))], left.back());
        if (wanted(left.back()) && !left.back().shownArea().empty()) {
            return left.back().shownArea();
        }
    }
    return std::nullopt;
}

Script Gestures::drag(Point from, Point to) {
    // The first move only takes hold of a unit.
    Script script{at("down", from), at("move", from + Point{1, 0})};
    // The wait falls between taking hold and carrying, so the unit is held meanwhile.
    if (dice_.oneIn(6)) {
        script.push_back(pause().front());
    }
    script.push_back(at("move", to));
    // A finger that stays down has the next gestures happen in the middle of its drag.
    if (!dice_.oneIn(12)) {
        script.push_back(at("up", to));
    }
    return script;
}

}  // namespace support

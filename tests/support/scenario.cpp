/*
 * Turns the steps of a test into text commands for a pilot, and lets virtual time pass frame by
 * frame until what the test waits for is on the screen. A launch only sets the pilot up; the first
 * command or look at the screen starts it, and launches one if there is none. Commands that must
 * succeed, waits that run out and lookups that find nothing all end in one exception that
 * describes the screen. Effects read from the pilot but not yet asked for are kept between calls,
 * until the next launch.
 */
#include "support/scenario.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "pilot/readiness.h"
#include "pilot/sighting.h"
#include "platform/codec/json.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/host/sdl/sdl_audio.h"

using namespace platform;

namespace support {
namespace {

// Each launch passes this same date, so results do not depend on the day a test runs.
constexpr std::string_view kFixedDate = "1700000000000";
constexpr std::string_view kMenuPlayButton = "_AssetMainMenuPlayBtn";
constexpr std::string_view kPortalPlayButton = "PlayButton";

std::string storeFile(std::string_view name) {
    return fmt::format("data/{}.json", name);
}

std::string atPoint(std::string_view command, Point point) {
    return fmt::format("{} {} {}", command, point.x, point.y);
}

/// As in the window, the mixer reads each sound on the sound device's thread, beside the loop and
/// the picture decoder's workers; the driver that plays to no device keeps that thread running.
void playThroughTheMixer() {
    // The last argument replaces a driver already named in the environment, so no real sound
    // device is opened. It has to be set before SDL chooses its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio::install();
}

}  // namespace

// The options come by value because restart() passes `options_` itself: the copy stays whole while
// the member is assigned. Unread effects are dropped so that the new run's are not mixed with
// those of the run before.
void Scenario::launch(std::vector<std::string> options) {
    quit();
    options_ = std::move(options);
    unreadEffects_.clear();

    std::vector<std::string> arguments{"--data-dir", dataDir(), "--now", std::string(kFixedDate)};
    arguments.insert(arguments.end(), options_.begin(), options_.end());
    auto commandLine = app::parseCommandLine(pilot::Pilot::program(), std::move(arguments));
    if (!commandLine.options) {
        throw std::runtime_error("cannot launch: " + commandLine.error);
    }
    pilot_ = std::make_unique<pilot::Pilot>(std::move(*commandLine.options));
    perRun<Log>().report = [this](std::string_view line) { reports.emplace_back(line); };
    playThroughTheMixer();
}

// Both watches are made once and asked at every frame, since rest can only be judged over time.
// Where no portal shows, the first never holds and only the menu counts. The patience is doubled,
// to 60'000 ms, because two waits may follow each other.
void Scenario::bootToMainMenu() {
    pilot::Readiness portalButton(kPortalPlayButton);
    pilot::Readiness menu(kMenuPlayButton);
    const auto passThePortal = [&] {
        if (portalButton.check()) {
            press(kPortalPlayButton);
        }
        return menu.check();
    };
    if (!waitUntil(passThePortal, 2 * kPatienceMs)) {
        giveUp("the main menu never came to rest");
    }
}

Value Scenario::command(std::string_view line) {
    Value answer = tryCommand(line);
    if (!answer["ok"].toFlag()) {
        giveUp(fmt::format("{}: {}", line, answer["error"].text()));
    }
    return answer;
}

// After quit() the pilot is gone too, so a further command launches again with the last options.
Value Scenario::tryCommand(std::string_view line) {
    if (!pilot_) {
        restart();
    }
    return pilot_->execute(line);
}

void Scenario::press(std::string_view name) {
    command(fmt::format("press {}", name));
}

void Scenario::pressWhenReady(std::string_view name) {
    waitUntilReady(name);
    press(name);
}

void Scenario::tap(Point point) {
    command(atPoint("tap", point));
}

// From (0, 0) to (100, 40) the pointer goes down at the start, moves through (50, 20) to the end,
// and is released there.
void Scenario::drag(Point from, Point to) {
    command(atPoint("down", from));
    command(atPoint("move", {(from.x + to.x) / 2, (from.y + to.y) / 2}));
    command(atPoint("move", to));
    command(atPoint("up", to));
}

void Scenario::type(std::string_view text) {
    command(fmt::format("type {}", text));
}

void Scenario::wait(double milliseconds) {
    running().host().wait(milliseconds);
}

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true on the last frame still counts. The host is taken once from the current pilot, so the
// condition must not launch or quit.
bool Scenario::waitUntil(const std::function<bool()>& condition, double patienceMs) {
    HeadlessHost& host = running().host();
    const double deadline = scheduler().now() + patienceMs;
    while (!condition()) {
        if (scheduler().now() >= deadline) {
            return false;
        }
        host.step();
    }
    return true;
}

void Scenario::waitUntilShown(std::string_view name) {
    if (!waitUntil([&] { return shows(name); })) {
        giveUp(fmt::format("{} never showed", name));
    }
}

void Scenario::waitUntilGone(std::string_view name) {
    if (!waitUntil([&] { return !shows(name); })) {
        giveUp(fmt::format("{} never went away", name));
    }
}

void Scenario::waitUntilReady(std::string_view name) {
    pilot::Readiness readiness(name);
    if (!waitUntil([&] { return readiness.check(); })) {
        giveUp(fmt::format("{} never came to rest within reach", name));
    }
}

bool Scenario::shows(std::string_view name) {
    return findObject(name) != nullptr;
}

Rect Scenario::areaOf(std::string_view name) {
    if (!shows(name)) {
        giveUp(fmt::format("{} is not on the screen", name));
    }
    // The check above makes this dereference valid: no frame runs between the two lookups, so the
    // object is still there.
    return pilot::findOnScreen(name)->area();
}

// An empty text counts as found and is returned as such; only an object without any text field
// ends the test. texts(), by contrast, leaves empty ones out.
std::string Scenario::textOf(std::string_view name) {
    if (const auto holder = findObject(name)) {
        for (const auto& seen : pilot::visibleObjects()) {
            const auto text = pilot::shownText(*seen.object);
            if (text && seen.object->isWithin(*holder)) {
                return *text;
            }
        }
    }
    giveUp(fmt::format("{} shows no text", name));
}

std::vector<std::string> Scenario::texts() {
    running();
    std::vector<std::string> found;
    for (const auto& seen : pilot::visibleObjects()) {
        const auto text = pilot::shownText(*seen.object);
        if (text && !text->empty() && !seen.shownArea().empty()) {
            found.push_back(*text);
        }
    }
    return found;
}

// Asking for one kind must not lose the others. With sound a, link b and sound c waiting, a call
// for "sound" gives a and c and keeps b for a later call for "link". Effects that a test reads
// directly with command("effects") do not pass through this list.
List Scenario::effects(std::string_view kind) {
    const Value answer = command("effects");
    std::ranges::copy(answer["effects"].list(), std::back_inserter(unreadEffects_));
    const auto isOfKind = [kind](const Value& effect) { return effect["kind"].text() == kind; };
    List found;
    std::ranges::copy_if(unreadEffects_, std::back_inserter(found), isOfKind);
    std::erase_if(unreadEffects_, isOfKind);
    return found;
}

std::vector<std::string> Scenario::effectNames(std::string_view kind) {
    std::vector<std::string> names;
    for (const Value& effect : effects(kind)) {
        names.push_back(effect["name"].toTextOr(effect["url"].text()));
    }
    return names;
}

void Scenario::writeStore(std::string_view name, std::string_view json) const {
    folder.write(storeFile(name), json);
}

// A missing file reads as empty text, which is not valid JSON, so it gives the same absent value
// as a damaged one.
Value Scenario::readStore(std::string_view name) const {
    return parseJson(folder.read(storeFile(name))).value_or(Value());
}

pilot::Pilot& Scenario::running() {
    if (!pilot_) {
        restart();
    }
    // This runs at every use, not just the first, so it relies on start() doing no harm when
    // repeated.
    pilot_->start();
    return *pilot_;
}

std::shared_ptr<DisplayObject> Scenario::findObject(std::string_view name) {
    running();
    const auto seen = pilot::findOnScreen(name);
    // The shared pointer keeps the object alive for the caller even if later frames take it off
    // the screen.
    return seen ? shared(*seen->object) : nullptr;
}

void Scenario::giveUp(const std::string& problem) {
    // The set names each object once and in alphabetical order, however many share a name.
    std::set<std::string> names;
    for (const auto& seen : pilot::visibleObjects()) {
        const std::string& name = seen.object->name;
        if (!name.empty() && !name.starts_with("instance") && !seen.shownArea().empty()) {
            names.insert(name);
        }
    }
    throw std::runtime_error(fmt::format("{}\n  on the screen: {}\n  texts: {}\n  reports: {}",
                                         problem, fmt::join(names, " "), fmt::join(texts(), " | "),
                                         fmt::join(reports, " | ")));
}

}  // namespace support

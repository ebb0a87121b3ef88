/*
 * Drives the running game as a player would, by pointer and keyboard commands, and reads back the
 * dialogs on screen and the calls that reached the portal. The portal's setup is written into the
 * scenario's folder on construction, so files there can still be changed before a launch reads
 * them. Steps tied to a dialog first wait until it shows and the HTTP client is idle, so a reply
 * still on its way cannot change the screen under the next press.
 */
#include "scenarios/portal_scenario.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "pilot/sighting.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/core/strings.h"
#include "platform/display/movie_clip.h"
#include "platform/net/http.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"

using namespace platform;

namespace support {
namespace {

constexpr std::string_view kGameSettings = "overlay/xml/default.xml";
constexpr std::string_view kTopPanel = "Form7";
constexpr int kErrorFrame = 2;

}  // namespace

PortalScenario::PortalScenario() {
    portal->writeSetup(folder.path());
}

void PortalScenario::launchWithPortal(std::vector<std::string> options) {
    options.insert(options.end(), {"--settings", folder.path() / "settings.json", "--overlay",
                                   folder.path() / "overlay"});
    launch(std::move(options));
}

void PortalScenario::startAsGuest(std::vector<std::string> options) {
    launchWithPortal(std::move(options));
    bootToMainMenu();
    // Reading empties the queue, so a test's first look at the events sees only what the test
    // itself caused.
    events();
    effects("link");
}

void PortalScenario::startSignedIn(std::vector<std::string> options) {
    startAsGuest(std::move(options));
    pressOnPanel("btn_login");
    signIn();
    awaitDialog(Dialog::kNone);
}

void PortalScenario::switchOff(std::string_view setting) {
    // Works on the text: for "top_score", "<top_score>1" becomes "<top_score>0".
    folder.write(kGameSettings,
                 replaceAll(folder.read(kGameSettings), fmt::format("<{}>1", setting),
                            fmt::format("<{}>0", setting)));
}

Value PortalScenario::api(std::string_view member, const List& arguments) {
    return command(fmt::format("api {} {}", member, toJson(arguments)))["value"];
}

std::string PortalScenario::boardId(std::string_view name) {
    return md5HexOfText(fmt::format("ostrevane.board.{}", name));
}

std::string PortalScenario::medalId(std::string_view name) {
    return md5HexOfText(fmt::format("ostrevane.medal.{}", name));
}

bool PortalScenario::modal() {
    return portal_engine::EngineGlobal::engine().modal();
}

std::string PortalScenario::dialog() {
    std::vector<std::string> shown;
    for (const auto& seen : pilot::visibleObjects()) {
        const std::string className(seen.object->className());
        // The top panel is of a Form class too but is no dialog, so it does not count.
        if (className.starts_with("Form") && className != kTopPanel) {
            shown.push_back(className);
        }
    }
    // Two dialogs at once give a text such as "Form3 and Form9", which equals no constant of
    // Dialog, so a wait for either one fails and names both.
    return shown.empty() ? std::string(Dialog::kNone) : fmt::to_string(fmt::join(shown, " and "));
}

void PortalScenario::awaitDialog(std::string_view expected) {
    if (!waitUntil([&] { return dialog() == expected && !http().busy(); })) {
        giveUp(fmt::format("{} shows in place of {}", dialog(), expected));
    }
}

void PortalScenario::choose(std::string_view expected, std::string_view button) {
    awaitDialog(expected);
    pressWhenReady(button);
}

bool PortalScenario::showsText(std::string_view part) {
    return std::ranges::any_of(texts(), [&](const auto& text) { return contains(text, part); });
}

void PortalScenario::fill(std::string_view field, std::string_view text) {
    pressWhenReady(field);
    // One Backspace for each decoded character, not each byte: "Оксана" takes 6, though it is 12
    // bytes long.
    for (std::size_t left = decodeUtf8(textOf(field)).size(); left > 0; --left) {
        command("key Backspace");
    }
    type(text);
}

bool PortalScenario::marked(std::string_view field) {
    return find<Sprite>(field)->child<MovieClip>("bg")->currentFrame() == kErrorFrame;
}

void PortalScenario::signIn(std::string_view nickname) {
    awaitDialog(Dialog::kSignIn);
    fill("f_nickname", nickname);
    fill("f_password", dev_portal::kPassword);
    press("btn_login");
}

void PortalScenario::pressOnPanel(std::string_view button) {
    // Starting away from the top edge makes the second move enter it, even if the pointer was
    // already there.
    command("move 300 300");
    command("move 300 2");
    pressWhenReady(button);
}

Record PortalScenario::lastCall(std::string_view method) const {
    // The portal must be up, as the optional is dereferenced here.
    const auto calls = portal->calls(method);
    if (calls.empty()) {
        throw std::runtime_error(fmt::format("{} was never called", method));
    }
    return calls.back().named;
}

}  // namespace support

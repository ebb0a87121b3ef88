/*
 * Runs the application against a development portal whose setup lies in a temporary folder, and
 * builds replies of a chosen size for it. `start` must come before any step that drives the
 * application, since it creates the pilot. A step sends the pilot commands and runs frames until
 * the awaited event or object is there, and throws if the virtual clock reaches a deadline first.
 * The free functions at the end need no session.
 */
#include "bench/portal_session.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/command_line.h"
#include "bench/session.h"
#include "dev_portal/replies.h"
#include "pilot/sighting.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"

using namespace platform;

namespace bench {
namespace {

/// Longer than the dialog's fade and the pictures' fade-in.
constexpr double kFadingMs = 1500;
/// Patience for a reply of the portal, on the virtual clock.
constexpr double kReplyMs = 30'000;
/// How many different pictures of a kind the portal draws.
constexpr int kPictureSeeds = 1000;

std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrevane-bench-XXXXXX");
    // `mkdtemp` writes a unique name over the six X's in place, so the string must be mutable and
    // afterwards holds the folder's path.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a folder for the portal's setup");
    }
    return pattern;
}

// The score falls as the rating grows, which keeps the rows in order: rating 1 has 99,999 points,
// rating 2 has 99,998.
Record row(int rating, const std::string& avatar) {
    return {{"rating", rating},          {"user_nickname", fmt::format("Player {}", rating)},
            {"score", 100'000 - rating}, {"country", "UA"},
            {"time", "today"},           {"user_avatar_40x40", avatar}};
}

}  // namespace

PortalSession::PortalSession() : folder_(makeFolder()) {
    portal_.writeSetup(folder_);
}

PortalSession::~PortalSession() {
    // The application ends before its folder goes, as its data and settings paths lie there. Given
    // an error code, `remove_all` reports a failure of the file system without throwing, which a
    // destructor must not do.
    pilot_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void PortalSession::start() {
    auto commandLine = app::parseCommandLine(
        pilot::Pilot::program(), {"--data-dir", folder_ / "data", "--settings",
                                  folder_ / "settings.json", "--overlay", folder_ / "overlay"});
    if (!commandLine.options) {
        throw std::runtime_error(commandLine.error);
    }
    pilot_ = std::make_unique<pilot::Pilot>(std::move(*commandLine.options));
    // Drops the log lines from here on, those of the way to the main menu included.
    perRun<Log>().report = [](std::string_view /*line*/) {};
    passToMainMenu(*pilot_);
}

void PortalSession::openLeaderBoard() {
    awaitData(portal_engine::EngineEvent::SCORE_LIST_ON_DATA, "api viewScore [\"\"]");
}

void PortalSession::signIn() {
    // Typed text goes to the field pressed just before, so each `type` must follow its own press.
    execute("api viewMedals");
    pressWhenThere("f_nickname");
    execute(fmt::format("type {}", dev_portal::kPlayer));
    pressWhenThere("f_password");
    execute(fmt::format("type {}", dev_portal::kPassword));
    pressWhenThere("btn_login");
    pressWhenThere("btn_close");
    host().wait(kFadingMs);
}

void PortalSession::openMedalList() {
    awaitData(portal_engine::EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA, "api viewMedals");
}

void PortalSession::awaitData(std::string_view event, std::string_view action) {
    bool filled = false;
    const Object listener;
    // Listens before the command is sent, so that an event raised while it executes also counts.
    portal_engine::EngineGlobal::engine().addEventListener(event, &listener,
                                                           [&] { filled = true; });
    execute(action);
    const double deadline = scheduler().now() + kReplyMs;
    while (!filled && scheduler().now() < deadline) {
        host().step();
    }
    if (!filled) {
        throw std::runtime_error(fmt::format("{} never came", event));
    }
    host().wait(kFadingMs);
}

void PortalSession::pressWhenThere(std::string_view name) {
    const double deadline = scheduler().now() + kReplyMs;
    // Looks again after every frame, since an object may be missing at first, or be there but not
    // yet reachable.
    for (auto seen = pilot::findOnScreen(name); !seen || !seen->reachable();
         seen = pilot::findOnScreen(name)) {
        if (scheduler().now() >= deadline) {
            throw std::runtime_error(fmt::format("{} never showed", name));
        }
        host().step();
    }
    host().wait(kFadingMs);
    execute(fmt::format("press {}", name));
}

void PortalSession::execute(std::string_view line) {
    // Turns a refused command into an exception that names both the command and the pilot's
    // reason.
    if (const Record answer = pilot_->execute(line); !answer["ok"].toFlag()) {
        throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].text()));
    }
}

Value leaderBoardReply(int rows, const std::string& avatar) {
    // Capturing by reference is enough, as all rows are built before the call returns.
    return leaderBoardReply(rows, [&avatar](int /*rating*/) { return avatar; });
}

Value leaderBoardReply(int rows, const std::function<std::string(int)>& avatarOf) {
    List score;
    // Ratings begin at 1, so 3 rows ask `avatarOf` for 1, 2 and 3; with 0 rows the score list is
    // empty.
    for (int rating = 1; rating <= rows; ++rating) {
        score.emplace_back(row(rating, avatarOf(rating)));
    }
    return dev_portal::success(Record{
        {"game_name", "Ostrevane"},
        {"server_time", 1'700'000'000},
        {"leader_board",
         Record{{"leader_board_sort", "filter_top"},
                {"structure", List{Record{{"id", "board"}, {"name", "Arcade"}, {"default", 1}}}},
                {"score", std::move(score)},
                {"my_score", nullptr}}}});
}

// Game 2 gets the id game.2, the version 1.0.2 and addresses ending in /2.png and /2. With 0 games
// only the empty root element is left.
std::string catalogueOf(int games) {
    std::string catalogue = "<games>";
    for (int game = 0; game < games; ++game) {
        catalogue += fmt::format(
            "<game><id>game.{0}</id><image>http://games.test/{0}.png</image>"
            "<web><version>1.0.{0}</version><url>http://games.test/{0}</url></web></game>",
            game);
    }
    return catalogue + "</games>";
}

Value medalListReply(int medals, const std::string& portalOrigin) {
    List rows;
    // Pictures repeat after 1000 medals, so medal 1000 shares that of medal 0, while ids and names
    // stay distinct.
    for (int index = 0; index < medals; ++index) {
        const std::string name = fmt::format("Medal {}", index);
        rows.emplace_back(Record{{"id", fmt::format("medal-{}", index)},
                                 {"name", Record{{"ENG", name}}},
                                 {"description", Record{{"ENG", "Won for the bench"}}},
                                 {"image", fmt::format("{}/pictures/medal/{}/64x64.png",
                                                       portalOrigin, index % kPictureSeeds)},
                                 {"points", "10"},
                                 {"taken", 0},
                                 {"secure_key_obj", ""}});
    }
    return dev_portal::success(
        Record{{"achivments", std::move(rows)}, {"achivments_sort", "filter_all"}});
}

}  // namespace bench

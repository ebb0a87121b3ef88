#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "dev_portal/dev_portal.h"
#include "pilot/pilot.h"

namespace bench {

/// The application against a development portal on loopback, as a guest. Replies can be planted
/// in the portal before `start`, which returns with the main menu at rest.
class PortalSession {
public:
    PortalSession();
    PortalSession(const PortalSession&) = delete;
    PortalSession& operator=(const PortalSession&) = delete;
    ~PortalSession();

    void start();
    /// Asks for a leader board and returns once its rows are in the dialog and have faded in.
    void openLeaderBoard();
    /// Opens the medal list and signs in there as a sample player, then closes it again.
    void signIn();
    /// Asks for the medal list of a signed-in player, and returns as `openLeaderBoard` does.
    void openMedalList();

    dev_portal::DevPortal& portal() { return portal_; }
    platform::HeadlessHost& host() { return pilot_->host(); }
    pilot::Pilot& pilot() { return *pilot_; }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }

private:
    /// Runs frames until the portal's data event comes; throws when it does not in time.
    void awaitData(std::string_view event, std::string_view action);
    /// Runs frames until an object of that name can be pressed, and presses it.
    void pressWhenThere(std::string_view name);
    void execute(std::string_view line);

    dev_portal::DevPortal portal_;
    std::filesystem::path folder_;
    std::unique_ptr<pilot::Pilot> pilot_;
};

/// A leader board reply of that many rows, all with the same player's avatar.
platform::Value leaderBoardReply(int rows, const std::string& avatar);
/// The same, with the avatar that `avatarOf` gives for each rating, from 1.
platform::Value leaderBoardReply(int rows, const std::function<std::string(int)>& avatarOf);

/// A catalogue of that many games, for the web and so for the desktop.
std::string catalogueOf(int games);

/// A medal list reply of that many medals, each with a picture of its own from the portal.
platform::Value medalListReply(int medals, const std::string& portalOrigin);

}  // namespace bench

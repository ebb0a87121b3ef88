#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "addons/extensions/structure/game_structure.h"
#include "platform/core/events.h"
#include "platform/core/run.h"

namespace platform {
struct HttpResponse;
}

namespace addons {

/// The catalogue of the publisher's games. A download, or the built-in copy when that fails, says
/// which games there are; the local store says which of them the player has seen.
/// MODULE_MOREGAMES_INITIALIZED is raised each time the two have been merged: two frames after the
/// one in which a download ends, as it is read in one frame and merged in the next, and at once
/// when the download fails.
class KelvarixMoreGamesModule final : public platform::EventDispatcher {
public:
    explicit KelvarixMoreGamesModule(platform::RunKey /*key*/) {}
    static KelvarixMoreGamesModule& instance();

    void ini();
    /// Starts a download, unless one is running or has only just ended.
    void update();
    /// False again during each download.
    bool initialized() const { return initialized_; }

    /// The catalogue's last game comes first.
    static std::vector<KelvarixGameStructure> games();
    /// What the more-games screen shows, in its order: this game itself only when a newer version
    /// of it is listed, and then first.
    static std::vector<KelvarixGameStructure> gamesToShow();
    /// Whether `gamesToShow` would list any game, found without restoring them all.
    static bool hasGamesToShow();
    /// How many games the player has not seen.
    static unsigned isNewGamesNotification();
    /// Whether a newer version of this game is listed.
    static bool isUpdateNotification();
    static unsigned amount_notifications();
    /// Marks every game seen.
    static void clearNewGamesNotifications();

    /// Posts what is new to the notification area, now or as soon as the catalogue is ready, and
    /// raises NOTIFICATION if there was anything.
    void natificate();

private:
    void onDownload(const platform::HttpResponse& response);
    void read(std::string_view text);
    /// Merges the built-in catalogue in place of one that could not be had.
    void fallBack();
    void updateXML(const platform::Xml& catalogue);
    void postNotifications();

    bool initialized_ = false;
    bool loading_ = false;
    std::optional<double> lastMergeMs_;
};

}  // namespace addons

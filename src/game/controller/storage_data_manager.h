#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/data/vo/saved_game.h"
#include "platform/core/run.h"

namespace platform {
class Store;
}

namespace game {

/// The two volumes of the settings store. One that is missing counts as switched on.
struct SavedSettings {
    std::optional<double> sound;
    std::optional<double> music;

    bool soundOn() const { return sound != 0.0; }
    bool musicOn() const { return music != 0.0; }
};

/// The game's three local stores, and the snapshot of the level's start, which is never stored.
/// Every write is on the disk when it returns, unless a `OneWrite` holds it back.
class StorageDataManager final {
public:
    /// While one lives, the game's record goes to the disk only when the last of them ends. A
    /// change that saves several times on its way, such as a merge that counts a step and then
    /// pays, is so kept whole by a kill, or not at all.
    class OneWrite {
    public:
        OneWrite() { ++getInstance().heldWrites_; }
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

    // A store's name is the game's name followed by one of these.
    static constexpr std::string_view kSettingsStore = "SettSave";
    static constexpr std::string_view kCampaignStore = "SaveCompany";
    static constexpr std::string_view kSurvivalStore = "SaveSurvival";

    explicit StorageDataManager(platform::RunKey /*key*/) {}

    static StorageDataManager& getInstance() { return platform::perRun<StorageDataManager>(); }

    /// For the start of a game: chooses the store of its mode, and drops the last game's snapshot.
    void init();

    /// The current mode's record.
    void saveGameData(const SavedGame& record);
    SavedGame getSavedGameData() const;
    /// Writes that record again if the disk refused it last time, as a full one does; within a
    /// `OneWrite`, as the last of them ends.
    void retryFailedSave();
    /// Whether that store holds a board.
    static bool isSaveDataToContinue(std::string_view store);

    static void saveCompanyState(bool completed);
    static bool isCompanyCompleted();

    static void saveSettingsData(double sound, double music);
    static SavedSettings getSavedSettData();

    /// Takes the snapshot.
    void saveFirstData();
    const std::optional<LevelStartSnapshot>& getFirstData() const { return firstData_; }

private:
    /// A campaign or survival store, checked whole the first time, before anything of it is read
    /// or kept.
    static platform::Store& recordStore(std::string_view suffix);
    /// The record of the mode not being played, if the disk refused it as that game was left: the
    /// main menu changes nothing, so it waits for the next change of this game.
    void retryTheOtherMode();

    std::string_view saveGameName_ = kCampaignStore;
    /// The record stores that have been checked in this run.
    std::set<std::string, std::less<>> checked_;
    int heldWrites_ = 0;
    /// The store whose record a `OneWrite` has held back.
    std::optional<std::string_view> unwritten_;
    std::optional<LevelStartSnapshot> firstData_;
};

}  // namespace game

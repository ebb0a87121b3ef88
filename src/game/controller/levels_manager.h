#pragma once

#include <string>

#include "game/data/vo/saved_game.h"
#include "platform/core/run.h"

namespace game {

/// Numbers the levels of a game, and puts together what is saved of it.
class LevelsManager final : public platform::Object {
public:
    explicit LevelsManager(platform::RunKey key);

    static LevelsManager& getInstance() { return platform::perRun<LevelsManager>(); }

    /// With `step` 1 goes to the next level, or to a game's first; with 0 stays. A campaign is
    /// saved.
    void nextLevel(int step);

    /// The identifier of the level being played.
    const std::string& titleLevel() const { return titleLevel_; }
    static int maxLevel();
    bool isLastLevel() const { return isLastLevel_; }
    /// One ahead of the level being played, except on the last level and after a restart.
    int levelNum() const { return levelNum_; }

    /// Saves the game. While a result or failure screen is up, that is the level's start.
    void SaveGameData(bool withField = false);
    /// A survival game is saved at every change, with its board. A campaign is saved only as a
    /// level starts and as it is left, so a record of it that the disk refused is tried again then.
    void saveIfSurvival();
    /// The same after a charge of a bonus has been bought or spent.
    void saveChangedStock();

    /// A turn has begun. A survival game is saved at its end, so that the record shows the board
    /// after the dynamic units' moves, and what is asked for meanwhile waits.
    void holdSaves() { ++holds_; }
    /// The turn has ended: a save that waited is written.
    void releaseSaves();

private:
    void onClear();
    void saveLevelStart();
    SavedGame assembleRecord(bool withField);

    std::string titleLevel_;
    bool isLastLevel_ = false;
    int levelNum_ = 0;
    /// A continued survival game has been saved before. Its first save keeps the stored bonuses.
    bool isFirstStepByContinueRelax_ = false;
    int holds_ = 0;
    /// Saves asked for while held.
    int heldSaves_ = 0;
};

}  // namespace game

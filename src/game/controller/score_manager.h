#pragma once

#include <optional>

#include "game/data/by_name.h"
#include "game/data/vo/score_vo.h"
#include "game/view/floating_texts.h"
#include "platform/core/run.h"

namespace game {

class GameForm;

/// Pays score and money for merges and poison kills, and works out the score of a level that has
/// ended. Nothing is paid while no play screen is open.
class ScoreManager final {
public:
    explicit ScoreManager(platform::RunKey key);

    static ScoreManager& getInstance() { return platform::perRun<ScoreManager>(); }

    /// Null for a unit that pays nothing.
    const ScoreVO* getScoreInfoById(std::string_view id) const { return findByName(table_, id); }
    std::optional<ScoreValues> getScoreCrossById(std::string_view id) const;

    /// Pays for a unit at a point of the board. A group of more than three pays extra, bit by bit.
    void setScoreForUnit(std::string_view id, platform::Point point, int groupSize = 0);
    void buyItem(int price);
    /// Applies a score command of `Constants`, and then saves a survival game.
    void scoreCommand(std::string_view command, std::optional<ScoreValues> values,
                      std::optional<platform::Point> point = {}, int groupSize = 0);

    /// Sets `Global::resultWinScore` for a level that this unit has completed.
    void setScoreForWinGame(std::string_view id) const;
    static std::string getScoreForLoseGame();

private:
    void startExtraPayments(GameForm& form, ScoreValues pay, platform::Point point, int count);

    ByName<ScoreVO> table_;
    FloatingTexts texts_;
};

}  // namespace game

#pragma once

#include "game/data/vo/saved_game.h"
#include "game/view/form.h"
#include "game/view/unit.h"

namespace game {

class BonusPanel;
class EvolutionIndicator;
class GameBackGround;
class ScoreProgress;

/// The play screen: the board, the queue, the bonus panels and the read-outs. It lasts for a whole
/// game, and levels change under it. It starts a drag, which the game mediator then carries on.
class GameForm final : public Form {
public:
    static constexpr std::string_view kLayout = "AssetFormGame";

    GameForm() : Form(kLayout) {}

    /// The play screen that is open; null when there is none.
    static std::shared_ptr<GameForm> open();

    /// The game begins inside this call, on the screen's FORM_ADDED.
    void create() override;
    /// Also sets score, money and steps to 0.
    void destroy() override;

    // The panel commands.
    void setRandomedElement();
    void returnBack(const UnitPtr& unit);
    static void restartUnitsQueue();
    void resetBackGround();
    /// Only the good units below the top grade have a picture; any other leaves it as it is.
    void showSmallHelpUnits(std::string_view unitId);
    void updateLoadedBonuses(const BonusRecord& record);
    /// Counts one step.
    static void updateStepsCount();
    /// `count` units on the board meet the win condition.
    void updateUnitsProgress(int count);

    // For the score manager.
    void updateSteps(int steps);
    /// Adds both.
    void setScore(int score, int money);
    /// Sets both.
    void setStaticScores(int score, int money);

    // For the set-up of a level.
    void setProgressMc(std::string_view winUnitId);
    void updateGameElements();

private:
    void sendEventAdded() override {}
    void onButton(std::string_view buttonName) override;
    void onTouchBegan(const platform::Touch& touch) override;

    void createBoard();
    void createQueue();
    std::shared_ptr<ScoreProgress> createCounter(std::string_view fieldName, int value);
    void createBonusUnit(std::string_view bonusId, platform::Point position, bool shown);
    void activateElements();
    static void openShop();

    static void takeFromQueue(const UnitPtr& unit, const platform::Touch& touch);
    void takeFromPanel(const UnitPtr& bonus, const platform::Touch& touch);

    std::shared_ptr<GameBackGround> backGround_;
    std::shared_ptr<Sprite> contNewElem_ = std::make_shared<Sprite>();
    std::shared_ptr<EvolutionIndicator> evoCont_;
    std::shared_ptr<ScoreProgress> scoreProgS_;
    std::shared_ptr<ScoreProgress> scoreProgM_;
    /// The poison's, then the tablet's.
    std::vector<std::shared_ptr<BonusPanel>> bonusPanels_;
};

}  // namespace game

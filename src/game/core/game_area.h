#pragma once

#include <variant>

#include "game/core/events/game_events.h"
#include "game/core/level_phase.h"
#include "game/data/forms_proxy.h"
#include "game/data/vo/saved_game.h"
#include "game/view/unit.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"

namespace game {

/// What a panel command can carry.
using PanelArgument = std::variant<std::monostate, UnitPtr, std::string, BonusRecord, int>;

/// The lifecycle of a game: it starts one in any of the four modes, sets each level up, settles
/// wins and losses, and ends the game. Every screen is opened and closed through it, so that it can
/// hold the requests back while the curtain closes.
class GameArea final : public platform::Object {
public:
    explicit GameArea(platform::RunKey /*key*/) {}

    static GameArea& getInstance() { return platform::perRun<GameArea>(); }

    /// Makes the container of all screens and opens the main menu.
    void init();

    /// While a curtain closes, both wait until it is dark; creations then come first.
    ///
    /// A delay is for the screen of the level's outcome, so only the last delayed request counts,
    /// and it ends with the level.
    void createForm(FormClass formClass, double delayMs = 0);
    void destroyForm(FormClass formClass);

    /// Starts a game in one of the game modes of `Constants`.
    void preinitialize(std::string_view mode);
    /// Sets a level up: with `step` 1 the next one, with 0 the same one from its start. With `end`
    /// the game is left right afterwards.
    void nextLevel(int step = 1, bool end = false);
    /// Saves the game and goes back to the main menu.
    void desposeGame();
    /// The play screen's pause button: a survival game is left, and a campaign shows the failure
    /// screen where the phase lets it open.
    void pause();

    /// Tests whether the unit just set has won the level, and if so settles the win. A level is won
    /// once, and a win replaces a campaign's loss, also behind its failure screen. It answers
    /// nothing, as every placement goes on alike: the phase says whether the level is won.
    void isFinishGame(std::string_view unitId);
    /// The board is full. Does nothing when the level has an outcome already.
    void loseLevel();
    /// The board as it stood when it filled, until the loss has been reported. A unit that it shut
    /// in may turn angry and merge meanwhile, but a game killed then is to come back lost.
    const FieldElements* boardAtLoss() const;

    /// Moves the level's phase on. A lost survival game's score goes out here, once: when its
    /// failure screen opens, or when the game is left first, and the save then starts afresh.
    /// Answers whether the phase changed.
    bool moveOn(LevelEvent event);
    LevelPhase phase() const { return phase_; }
    Outcome outcome() const { return outcomeOf(phase_); }
    /// The lost survival game's score has gone out, so that its save may start afresh.
    bool isLossScoreSent() const;
    /// The level has its outcome, or takes no moves (an end or pause screen is up, or the game has
    /// been left), or the curtain closes on it. Nothing is sold meanwhile: the next set-up empties
    /// the queue.
    static bool isLevelOver();

    /// Hands the panels the bonus counts of the save, or those of the level's start.
    static void loadBonuses(bool fromSnapshot = false);
    /// Passes a panel command of `Constants` to the play screen, if that is open.
    static void newPanelCommand(std::string_view command, const PanelArgument& argument = {});

    /// No level of a game is set up.
    bool isFirstStart() const { return phase_ == LevelPhase::Idle; }
    /// The game has been left, and is cleared when its curtain has gone.
    bool gameFinished() const { return isLeft(phase_); }
    /// A result or failure screen is up.
    bool isLevelFinish() const { return showsEnd(phase_); }
    /// The failure screen is up as the pause.
    bool isPaused() const { return phase_ == LevelPhase::Paused; }
    /// The player may take and place units.
    bool takesMoves() const { return game::takesMoves(phase_); }
    /// A curtain is on the screen. No press may start, change or end a game meanwhile.
    bool isCurtainRunning() const { return curtains_ > 0; }
    /// It is not dark yet, so screen requests wait.
    bool isCurtainClosing() const { return closing_; }

private:
    void startCurtain();
    void onGateFinish();
    void onClearAfterGate();
    void releaseFormsQueue();

    void onFormAdded(const GameEvents& event);
    void clearFinishedGame();

    void winLevel(std::string_view unitId);
    static void sendLossScore();

    LevelPhase phase_ = LevelPhase::Idle;
    FieldElements lostBoard_;
    bool closing_ = false;
    int curtains_ = 0;
    std::vector<FormClass> creations_;
    std::vector<FormClass> destructions_;
    platform::Timer delayTimer_;
};

}  // namespace game

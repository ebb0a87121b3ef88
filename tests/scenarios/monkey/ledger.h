#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/view/unit.h"
#include "platform/codec/xml.h"
#include "platform/core/value.h"

namespace support {

/// What the monkey holds the game to after every input, across the seams of its screens. Money
/// changes only by a payment, by a purchase whose goods have arrived while the level was still
/// open, or as a level or a game starts or ends. A campaign level whose goal the board meets is
/// won: it shows its result screen and sends its score once before the game moves on, and so does
/// a lost survival game its score.
///
/// It reads, and nothing else:
/// - of the pilot's `state`, which takes them from the game's model: the names of the open
///   screens, the mode and level, the money, the bonus charges and the board, tile by tile (not
///   its score, steps or queue);
/// - of the screen, which of the board's units are drawn lying on their tile;
/// - of the game's objects directly: the open play screen and screen of a level's end, by address,
///   to tell one game or end from the next, and the units of the queue, by identity, to tell a
///   level set up anew and what a purchase delivered;
/// - the survival save on disk, its steps and number of units;
/// - the scores where they leave the game, at the portal engine's entry and at the game service;
/// - the levels' goals and the shop's prices, from the game's configuration.
/// So it is independent of the level's phase and every flag drawn from it (the game area's
/// `phase()`, `outcome()`, `isLevelFinish()`, `isPaused()`, `gameFinished()`): whether a level
/// was won, lost or is over, and whether a score is owed, it decides from the board, the goals, the
/// screens and the scores, and not from what the game believes of itself. The board and numbers
/// are the model's, not the labels drawn from them: a label that shows another number is not its
/// concern.
class Ledger {
public:
    /// What there is to see after an input.
    struct Sight {
        /// The pilot's `state`: the model's board and numbers, and the names of the open screens.
        platform::Value shown;
        /// The leader board of each score that the game sent meanwhile.
        std::vector<std::string> sent;
        /// False where the scores could not be seen.
        bool seesScores = true;
        /// The survival store's record on disk.
        platform::Value survivalSave;
    };

    /// Takes the goals of the levels from the game's configuration, and the prices from the shop's
    /// list. Before the first input.
    void learn(const platform::Xml& levels, const platform::Xml& shop);

    /// The program has started again: what it owed went with it, as with a kill.
    void forget() { fresh_ = true; }
    std::optional<std::string> after(const Sight& sight);

    /// How many purchases and level ends have been held to the rules, to show that a run gets
    /// there.
    int purchases() const { return purchases_; }
    int levelEnds() const { return levelEnds_; }

private:
    /// A level's goal: at least so many units whose identifier holds each of these.
    using Goal = std::vector<std::pair<std::string, int>>;

    /// What the rules compare, from one input to the next.
    struct Stand {
        /// The play screen shown, to tell one game from the next.
        const void* form = nullptr;
        std::string mode;
        std::string level;
        std::set<std::string, std::less<>> screens;
        int money = 0;
        /// The units shown in the queue, kept alive so that a new one cannot take an old one's
        /// address.
        game::Units queue;
        std::map<std::string, int, std::less<>> charges;
        /// Tile to unit, as the board records it, and the tiles whose unit is shown lying there.
        std::map<std::string, std::string, std::less<>> board;
        std::set<std::string> resting;
        /// The save holds a survival game lost by its last step, whose score has not gone out.
        bool savedLoss = false;
        /// The screen of a level's end shown, to tell it from the next one of the same kind.
        const void* endScreen = nullptr;
        /// That screen is an ended level's: the level has been set up again since, and the screen
        /// stays until the curtain is dark, while the next level can be played under it.
        bool endIsOld = false;

        bool held() const { return !mode.empty(); }
        bool survival() const;
        bool shows(std::string_view screen) const { return screens.contains(screen); }
        /// A result, failure or victory screen of this level, or the failure screen opened as a
        /// pause.
        bool showsEnd() const;
    };
    /// A level's end whose score is awaited.
    struct Owed {
        const void* form = nullptr;
        std::string board;
        int sent = 0;
        /// Its result screen has been seen.
        bool shown = false;
        /// The game may have been lost: none is owed, but one may come.
        bool maybe = false;
    };

    Stand standNow(const Sight& sight) const;
    bool meetsGoal(const Stand& stand, const std::set<std::string>& tiles) const;
    /// A unit set on the board in this input, or landing there, has won the level.
    bool isWon(const Stand& was, const Stand& now) const;
    bool isFull(const Stand& stand) const;
    static int chargesOf(const Stand& stand, std::string_view bonus);
    std::optional<std::string> checkMoney(const Stand& was, const Stand& now);
    /// A level's end that has just been seen owes its score.
    void noteWhatIsOwed(const Stand& was, const Stand& now);
    std::optional<std::string> closeWhatWasOwed();
    std::optional<std::string> checkScores(const Stand& was, const Stand& now,
                                           const std::vector<std::string>& sent);

    std::map<std::string, Goal, std::less<>> goals_;
    std::map<std::string, int, std::less<>> prices_;
    int tiles_ = 0;
    bool fresh_ = true;
    Stand stand_;
    std::optional<Owed> owed_;
    int purchases_ = 0;
    int levelEnds_ = 0;
};

}  // namespace support

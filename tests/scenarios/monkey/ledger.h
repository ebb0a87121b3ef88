#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/level_phase.h"
#include "game/data/game_proxy.h"

namespace support {

/// What the monkey holds the game to after every input, across the seams of its screens. Money
/// changes only by a payment, by a purchase whose goods have arrived while the level was still
/// open, or as a level or a game starts or ends. A won level and a lost survival game each send
/// their score once before the game moves on.
class Ledger {
public:
    /// The program has started again: what it owed went with it, as with a kill.
    void forget() { fresh_ = true; }
    /// Takes the game as it is after an input. `sent` names the leader board of each score that
    /// the game sent meanwhile; `seesScores` is false where they could not be seen.
    std::optional<std::string> after(const std::vector<std::string>& sent, bool seesScores);

    /// How many purchases and level ends have been held to the rules, to show that a run gets
    /// there.
    int purchases() const { return purchases_; }
    int levelEnds() const { return levelEnds_; }

private:
    /// What the rules compare, from one input to the next.
    struct Stand {
        const void* form = nullptr;
        int money = 0;
        /// Kept alive, so that a new unit cannot take an old one's address.
        game::Units queue;
        std::map<std::string, int, std::less<>> charges;
        /// These three outlive the play screen: a left game keeps them until its board is gone.
        game::Outcome outcome = game::Outcome::Open;
        bool left = false;
        bool survival = false;
        bool levelOver = false;
    };
    /// A level's end whose score is awaited.
    struct Owed {
        const void* form = nullptr;
        std::string board;
        int sent = 0;
        /// The game may have been lost unseen: none is owed, but one may come.
        bool unseen = false;
    };

    static Stand standNow();
    static int chargesOf(const Stand& stand, std::string_view bonus);
    std::optional<std::string> checkMoney(const Stand& was, const Stand& now);
    /// A level's end that has just been seen owes its score.
    void noteWhatIsOwed(const Stand& was, const Stand& now);
    std::optional<std::string> checkScores(const Stand& was, const Stand& now,
                                           const std::vector<std::string>& sent);

    bool fresh_ = true;
    Stand stand_;
    std::optional<Owed> owed_;
    int purchases_ = 0;
    int levelEnds_ = 0;
};

}  // namespace support

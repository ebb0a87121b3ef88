// What a survival game's save goes through: a killed program, a full disk, a read-only folder.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include "pilot/readiness.h"
#include "pilot/sighting.h"
#include "platform/codec/json.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"
#include "scenarios/game_fixture.h"
#include "scenarios/resting_units.h"
#include "support/environment.h"
#include "support/process.h"

using namespace platform;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace support {
namespace {

constexpr int kSide = 6;
/// How far from the unit placed the units of its merge may lie.
constexpr int kMergeReach = 2;
/// The failure screen opens this long after the step that lost the game.
constexpr double kOutcomeDelayMs = 600;

/// The numbers of a game, each saved as soon as it changes.
struct Tally {
    int score = 0;
    int money = 0;
    std::map<std::string, int> bonuses;

    bool operator==(const Tally&) const = default;
};

/// What must come back of a game. The other units move or turn after the step has been saved.
struct Position {
    int steps = 0;
    std::set<std::string> goodUnits;
    /// Those on their way, into a merge or to a tapped tile, which are saved on whatever tile they
    /// are passing, and the units that merges gather on. A board that a merge has filled is saved
    /// without them.
    std::set<std::string> onTheirWay;
    /// None where the numbers are not known.
    std::optional<Tally> tally;
    /// The game is over, lost or left: what comes back is the next one, from its fresh start. Its
    /// tally then holds no more than the money that the next game starts with, where that is known.
    /// Of a continued game: it came back lost, and was played again.
    bool over = false;

    /// Of a save that a line of the script wrote before its last write: whether the rehearsal
    /// could explain it by the positions that it saw before and after that line. Its steps,
    /// score, money and bonus counts each lie within those of the two; each of its good units
    /// lies, or is on its way, in one of them; and every unit that lay still in both lies in it.
    bool liesBetween(const Position& before, const Position& after) const {
        const auto within = [](int value, int one, int other) {
            return std::min(one, other) <= value && value <= std::max(one, other);
        };
        if (!tally || !before.tally || !after.tally || !within(steps, before.steps, after.steps) ||
            !within(tally->score, before.tally->score, after.tally->score) ||
            !within(tally->money, before.tally->money, after.tally->money)) {
            return false;
        }
        const auto chargesIn = [](const Position& position, const std::string& bonus) {
            const auto found = position.tally->bonuses.find(bonus);
            return found != position.tally->bonuses.end() ? found->second : 0;
        };
        for (const Position* each : {this, &before, &after}) {
            for (const auto& [bonus, count] : each->tally->bonuses) {
                if (!within(chargesIn(*this, bonus), chargesIn(before, bonus),
                            chargesIn(after, bonus))) {
                    return false;
                }
            }
        }
        const auto seen = [&](const std::string& unit) {
            return std::ranges::any_of(
                std::array{&before.goodUnits, &before.onTheirWay, &after.goodUnits,
                           &after.onTheirWay},
                [&](const std::set<std::string>* units) { return units->contains(unit); });
        };
        return std::ranges::all_of(goodUnits, seen) &&
               std::ranges::all_of(before.goodUnits, [&](const std::string& unit) {
                   return !after.goodUnits.contains(unit) || goodUnits.contains(unit);
               });
    }

    bool explains(const Position& continued) const {
        if (over) {
            return continued.steps == 0 && continued.goodUnits.empty() &&
                   (!tally || (continued.tally && continued.tally->money == tally->money));
        }
        return !continued.over && continued.steps == steps &&
               std::ranges::includes(continued.goodUnits, goodUnits) &&
               continued.goodUnits.size() <= goodUnits.size() + onTheirWay.size() &&
               (!tally || continued.tally == tally);
    }

    std::string describe() const {
        std::string text = fmt::format(
            "{}step {} with {}", over ? "over, next game after " : "", steps,
            goodUnits.empty() ? "no good unit" : fmt::format("{}", fmt::join(goodUnits, " ")));
        if (tally) {
            text += fmt::format(", score {}, money {}", tally->score, tally->money);
            for (const auto& [id, count] : tally->bonuses) {
                text += fmt::format(", {} {}", count, id);
            }
        }
        return text;
    }
};

/// A real process is killed while it plays a script. The same script is rehearsed in this process
/// first, frame by frame and from a copy of the same save, which tells where the game stood at
/// whatever line the process dies. The rehearsal takes that from the pilot's `state` after each
/// line: the open screens and the model's steps, score, money, bonus counts and board, whose units
/// the screen shows lying on their tiles or on their way; never from the level's phase or its
/// flags. Of the killed game's save it reads only whether it holds a lost game, whose failure
/// screen must then come back, and what a kill between two writes of one line leaves, which must
/// lie within what the rehearsal saw before and after that line.
class KilledGame : public GameScenario {
protected:
    static constexpr int kMoves = 16;
    static constexpr int kFramesPerMove = 36;
    static constexpr std::string_view kPreGamePlay = "PlayButton";
    static constexpr std::string_view kFailure = "LevelFailForm";
    static constexpr std::string_view kAnswer = "{\"ok\":true}\n";

    /// Starts on a copy of what the killed process has left, and continues its game. One that comes
    /// back lost is played again, so that what comes back is the game that a player goes on with.
    Position continueGame(int seed) {
        const bool savedLost = isSavedLost(victimsFolder_ / fmt::format("{}.json", kSurvivalStore));
        knownMoney_.reset();
        quit();
        fs::remove_all(dataDir());
        fs::copy(victimsFolder_, dataDir());
        options_ = {"--seed", std::to_string(seed)};
        launch(options_);
        script_.clear();
        positions_.clear();
        between_.clear();
        endsMs_.clear();
        for (const std::string_view button : {kPreGamePlay, kPlay, kContinueSurvival}) {
            rehearse("wait 12000");
            rehearse(fmt::format("press {}", button));
        }
        rehearse(fmt::format("wait {}", kCurtainMs));
        // One killed after the step that filled its board comes back to its failure screen.
        EXPECT_EQ(screens(), savedLost ? "GameForm,LevelFailForm" : "GameForm");
        const bool cameBackLost = contains(screens(), kFailure);
        if (cameBackLost) {
            rehearsePress(kRestart);
            rehearse(fmt::format("wait {}", kCurtainMs));
        }
        firstMove_ = script_.size();
        Position continued = positions_.back();
        continued.over = cameBackLost;
        return continued;
    }

    void rehearseMoves() {
        for (int move = 0; move < kMoves; ++move) {
            rehearsePress(contains(screens(), kFailure) ? std::string(kRestart) : anyFreeTile());
            rehearseFrames(kFramesPerMove);
        }
    }

    /// A press is two lines, as it is two frames: the game acts on the release, and the first
    /// frame may well save the change that a timer brings, such as an extra payment of a merge.
    /// `onRelease` tells what the release changes of what the script knows.
    void rehearsePress(std::string_view name, const std::function<void()>& onRelease = {}) {
        const auto seen = pilot::findOnScreen(name);
        if (!seen) {
            giveUp(fmt::format("{} is not there to press", name));
        }
        const Point at = seen->shownArea().center();
        rehearse(fmt::format("down {} {}", at.x, at.y));
        if (onRelease) {
            onRelease();
        }
        rehearse(fmt::format("up {} {}", at.x, at.y));
    }

    /// Once it has come to rest within reach.
    void rehearsePressWhenReady(std::string_view name) {
        rehearseUntil([readiness = pilot::Readiness(name)]() mutable { return readiness.check(); },
                      name);
        rehearsePress(name);
    }

    void rehearseFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            rehearse("wait 16");
        }
    }

    /// Frame by frame, for no longer than the patience of a wait.
    void rehearseUntil(const std::function<bool()>& condition, std::string_view what) {
        for (double spent = 0; !condition(); spent += 16) {
            if (spent > kPatienceMs) {
                giveUp(fmt::format("{} never came", what));
            }
            rehearse("wait 16");
        }
    }

    /// Gives the line of the script that was being carried out. The kill falls among the lines
    /// from the first move on, and before `lastLine` when one is given.
    std::size_t playAndKill(std::optional<std::size_t> lastLine = std::nullopt) {
        std::vector<std::string> words{programPath("ostrevane-pilot"), "--data-dir",
                                       victimsFolder_};
        words.insert(words.end(), options_.begin(), options_.end());
        // The wait keeps a process that outruns the kill from ending in good order.
        Process victim(words, fmt::format("{}\nwait 600000000\n", fmt::join(script_, "\n")));
        const auto linesDone = [&] { return victim.output().size() / kAnswer.size(); };
        const std::size_t span = lastLine.value_or(firstMove_ + kMoves * kFramesPerMove / 2);
        const std::size_t goal = firstMove_ + dice_.below(static_cast<int>(span - firstMove_));
        EXPECT_TRUE(eventually([&] { return linesDone() >= goal; }));

        EXPECT_EQ(victim.stop(SIGKILL), -SIGKILL);
        EXPECT_THAT(victim.output(), Not(HasSubstr("error")));
        EXPECT_THAT(victim.errors(), Not(HasSubstr(victimsFolder_.string())));
        return linesDone();
    }

    /// Every position of the last step that was done at that line, and of the one under way.
    std::vector<Position> positionsAround(std::size_t line) const {
        const std::size_t last = std::min(line, positions_.size() - 1);
        std::size_t first = line - 1;
        while (first >= firstMove_ && positions_[first - 1].steps == positions_[line - 1].steps) {
            --first;
        }
        std::vector<Position> allowed(&positions_[first], &positions_[last] + 1);
        for (auto found = between_.lower_bound(first); found != between_.upper_bound(last);
             ++found) {
            allowed.push_back(found->second);
        }
        // A unit that is trapped by a placement makes a second step within the same frame.
        for (int steps = positions_[line - 1].steps + 1; steps < positions_[last].steps; ++steps) {
            allowed.push_back(positions_[last]);
            allowed.back().steps = steps;
        }
        return allowed;
    }

    std::size_t scriptLength() const { return script_.size(); }
    /// How many lines have written twice, each with a first write within what was seen.
    std::size_t firstWritesBounded() const { return between_.size(); }

    /// The save holds a survival game lost by its last step, whose score has not gone out.
    static bool isSavedLost(const fs::path& file) {
        const auto text = readFile(file);
        const Value saved = parseJson(asText(text.value_or(Bytes()))).value_or(Value());
        return saved["steps"].toInt() > 0 && saved["fieldElems"].list().size() == kSide * kSide;
    }

    const fs::path victimsFolder_ = folder.path() / "victim";
    /// The money that a kill leaves the game with, or the next game starts with, where the script
    /// knows it by the rule: a unit bought and never placed is paid back when its game ends, and
    /// so the save holds its price until it has been placed.
    std::optional<int> knownMoney_;
    /// KILL_SEED sets where the kills fall, so that several runs side by side try other moments.
    Random dice_{static_cast<std::uint64_t>(numberFromEnvironment("KILL_SEED", 1))};

private:
    void rehearse(std::string line) {
        const std::string before = savedText();
        const double startMs = scheduler().now();
        command(line);
        script_.push_back(std::move(line));
        // Two changes that end in one frame, such as two merges that land together, are written
        // one after the other, so a kill can fall between them. The copy that the second write
        // keeps of the first is what such a kill leaves; the game's own file is not trusted to
        // say where the game stood, so that first write must lie between the positions that the
        // rehearsal saw before and after the line.
        const std::string previousCopy =
            folder.read(fmt::format("data/{}.json.bak", kSurvivalStore));
        const bool wroteTwice = savedText() != before && previousCopy != before &&
                                !positions_.empty() && positions_.back().tally &&
                                !positions_.back().over;
        const bool failureWasShown = !positions_.empty() && failureShown_;
        const Value shown = command("state");
        failureShown_ = contains(shown["screens"].toText(), kFailure);
        // Where the game stood after the line, even one that ended it, to bound a first write by.
        const Position sighted = unitsAndNumbers(shown);
        Position seen = position(shown, sighted);
        // A merge starts with a frame in which nothing moves yet.
        if (!positions_.empty() && !positions_.back().over &&
            positions_.back().steps == seen.steps) {
            Position& previous = positions_.back();
            for (const std::string& unit : seen.onTheirWay) {
                if (previous.goodUnits.erase(unit) > 0) {
                    previous.onTheirWay.insert(unit);
                }
            }
        }
        if (wroteTwice) {
            const Position firstWrite = positionSavedIn(previousCopy);
            if (!firstWrite.liesBetween(positions_.back(), sighted)) {
                giveUp(
                    fmt::format("line {} ({}) wrote first {}, beyond what was seen before it, {}, "
                                "and after it, {}",
                                script_.size(), script_.back(), firstWrite.describe(),
                                positions_.back().describe(), sighted.describe()));
            }
            between_[positions_.size()] = firstWrite;
        }
        positions_.push_back(std::move(seen));
        endsMs_.push_back(scheduler().now());
        // Its screen tells that the game was lost, and when: the step that lost it came the
        // screen's delay before.
        if (failureShown_ && !failureWasShown) {
            for (std::size_t done = positions_.size();
                 done-- > 0 && endsMs_[done] >= startMs - kOutcomeDelayMs;) {
                positions_[done] = over(positions_[done]);
            }
        }
    }

    std::string savedText() const {
        return folder.read(fmt::format("data/{}.json", kSurvivalStore));
    }

    /// What a Continue from that save would show.
    static Position positionSavedIn(std::string_view save) {
        const Value saved = parseJson(save).value_or(Value());
        Position seen{
            .steps = saved["steps"].toInt(),
            .tally = Tally{.score = saved["score"].toInt(), .money = saved["money"].toInt()}};
        for (const auto& [id, bonus] : saved["bonuses"].record()) {
            seen.tally->bonuses[id] = bonus["count"].toInt();
        }
        for (const Value& element : saved["fieldElems"].list()) {
            if (contains(element["uid"].text(), "Good")) {
                seen.goodUnits.insert(element["tid"].text() + element["uid"].text());
            }
        }
        return seen;
    }

    /// The same line, with the game over: the steps stay, to tell which step it ended at.
    Position over(Position position) const {
        position.over = true;
        position.tally = knownMoney_ ? std::optional(Tally{.money = *knownMoney_}) : std::nullopt;
        return position;
    }

    /// Where the game stands after a line, as `unitsAndNumbers` found it in the pilot's `state`. A
    /// lost or left game goes on as a fresh one.
    Position position(const Value& shown, const Position& sighted) const {
        if (!contains(shown["screens"].toText(), "GameForm") || failureShown_) {
            return over(Position{.steps = sighted.steps});
        }
        return sighted;
    }

    /// The numbers of the pilot's `state`, and its units as they lie on the screen.
    Position unitsAndNumbers(const Value& shown) const {
        Position seen{.steps = shown["steps"].toInt(),
                      .tally = Tally{.score = shown["score"].toInt(),
                                     .money = knownMoney_.value_or(shown["money"].toInt())}};
        for (const auto& [id, count] : shown["bonuses"].record()) {
            seen.tally->bonuses[id] = count.toInt();
        }
        const Record& board = shown["board"].record();
        const std::set<std::string> resting = tilesWithUnitAtRest(board);
        std::vector<std::pair<std::string, std::string>> lying;
        std::vector<std::pair<std::string, std::string>> moving;
        for (const auto& [tile, unit] : board) {
            if (contains(unit.text(), "Good")) {
                (resting.contains(tile) ? lying : moving).emplace_back(tile, unit.text());
            }
        }
        for (const auto& [tile, unit] : moving) {
            seen.onTheirWay.insert(tile + unit);
        }
        for (const auto& [tile, unit] : lying) {
            // A merge gathers on a unit that lies still while the others of its kind come to it.
            const bool gathers =
                std::ranges::any_of(moving, [&tile = tile, &unit = unit](const auto& other) {
                    return other.second == unit && stepsBetween(other.first, tile) <= kMergeReach;
                });
            (gathers ? seen.onTheirWay : seen.goodUnits).insert(tile + unit);
        }
        return seen;
    }

    /// Along the rows and columns, between tiles named as "2_3_tile".
    static int stepsBetween(std::string_view one, std::string_view other) {
        const auto rowAndColumn = [](std::string_view tile) {
            return std::pair(tile[0] - '0', tile[2] - '0');
        };
        const auto [row, column] = rowAndColumn(one);
        const auto [otherRow, otherColumn] = rowAndColumn(other);
        return std::abs(row - otherRow) + std::abs(column - otherColumn);
    }

    std::string anyFreeTile() {
        const Value units = state("board");
        int index = dice_.below(kSide * kSide);
        for (int tried = 0; tried < kSide * kSide && units[tileName(index)].isText(); ++tried) {
            index = (index + 1) % (kSide * kSide);
        }
        return tileName(index);
    }

    static std::string tileName(int index) {
        return fmt::format("{}_{}_tile", index / kSide, index % kSide);
    }

    std::vector<std::string> options_;
    std::vector<std::string> script_;
    /// After each line of the script, and when on the virtual clock.
    std::vector<Position> positions_;
    std::vector<double> endsMs_;
    /// Where a line of the script wrote twice, what lay on the disk between the writes.
    std::map<std::size_t, Position> between_;
    std::size_t firstMove_ = 0;
    bool failureShown_ = false;
};

TEST_F(KilledGame, ContinuesFromTheLastStepOrTheOneUnderWay) {
    writeStore(kCampaignStore, R"({"companyCompleted": true})");
    plantSurvival("1 2");
    fs::copy(dataDir(), victimsFolder_);
    continueGame(0);

    const int wanted = numberFromEnvironment("KILL_COUNT", 5);
    int midWrite = 0;
    for (int round = 1, kills = 0; kills < wanted; ++round) {
        rehearseMoves();
        const std::size_t line = playAndKill();
        kills += line < scriptLength() ? 1 : 0;
        midWrite += fs::exists(victimsFolder_ / fmt::format("{}.json.tmp", kSurvivalStore)) ? 1 : 0;
        const std::vector<Position> allowed = positionsAround(line);

        const Position continued = continueGame(round);
        const auto explains = [&](const Position& each) { return each.explains(continued); };
        ASSERT_TRUE(std::ranges::any_of(allowed, explains))
            << fmt::format("killed in round {} at {}, continued at {}", round,
                           allowed.back().describe(), continued.describe());
        ASSERT_THAT(reports, Not(Contains(HasSubstr(dataDir().string()))));
    }
    fmt::print(
        "{} kills, {} of them in the middle of a write; {} lines wrote twice, within bounds\n",
        wanted, midWrite, firstWritesBounded());
}

/// Relax Mode's last free tile is filled while a unit bought for it still waits in the queue: the
/// game is lost with that unit never placed, and so its price is given back. A kill at any moment,
/// before the failure screen, while it is up or after either of its buttons, continues that game
/// or starts the next one with the money that this leaves.
TEST_F(KilledGame, LostWithABoughtUnitWaitingGivesItsPriceBackOnEveryPath) {
    constexpr std::string_view kWare = "UnitStaticGood1";
    constexpr int kPrice = 700;
    constexpr int kCurtainFrames = 90;
    const int wanted = numberFromEnvironment("KILL_COUNT", 5);
    for (int round = 1, kills = 0; kills < wanted; ++round) {
        quit();
        fs::remove_all(dataDir());
        fs::remove_all(victimsFolder_);
        writeStore(kCampaignStore, R"({"companyCompleted": true})");
        // Nothing merges with a unit of the first grade on the free tile.
        plantSurvival(
            ". 3 4 5 6 b / 5 6 b 2 3 4 / 2 3 4 5 6 b / 5 6 b 2 3 4 / 2 3 4 5 6 b / 5 6 b 2 3 4");
        fs::copy(dataDir(), victimsFolder_);
        continueGame(round);
        knownMoney_ = number("money");
        for (int bought = 1; bought <= 2; ++bought) {
            rehearsePressWhenReady(kShop);
            const int money = number("money");
            rehearsePressWhenReady(kWare);
            ASSERT_EQ(number("money"), money - kPrice) << "purchase " << bought;
            rehearseUntil([&] { return !shows("Shop"); }, "the shop's closing");
        }
        // Until the bought unit has come to the front.
        rehearseFrames(kFramesPerMove);
        rehearsePress("0_0_tile", [&] { knownMoney_ = *knownMoney_ - kPrice; });
        ASSERT_EQ(state("board").record().size(), kSide * kSide) << "the bought unit fills it";
        ASSERT_EQ(queue().front(), '1') << "the other bought unit waits";
        rehearseUntil([&] { return contains(screens(), kFailure); }, "the failure screen");
        rehearseFrames(dice_.below(kFramesPerMove));
        rehearsePressWhenReady(dice_.below(2) == 0 ? kRestart : kMenu);
        rehearseFrames(kCurtainFrames);

        const std::size_t length = scriptLength();
        const std::size_t line = playAndKill(length);
        kills += line < length ? 1 : 0;
        const std::vector<Position> allowed = positionsAround(line);
        const Position continued = continueGame(round);
        const auto explains = [&](const Position& each) { return each.explains(continued); };
        ASSERT_TRUE(std::ranges::any_of(allowed, explains))
            << fmt::format("killed in round {} at line {} of {}, at {}, continued at {}", round,
                           line, length, allowed.back().describe(), continued.describe());
    }
}

using MergeUnderWay = GameScenario;

TEST_F(MergeUnderWay, AGameKilledWhileItFillsTheBoardContinuesWithoutTheMergingUnits) {
    plantSurvival(
        ". 1 1 3 4 5 / 3 4 5 6 a b / a b D 3 4 5 / 6 a b c d 3 / 4 5 6 a b c / d 3 4 5 6");
    configure({{}});
    startGame(kContinueSurvival);
    // The dynamic unit is shut in once, and then again by the placement that completes a group:
    // it turns angry and makes a step while the group still flies, on a board without a free tile.
    place(5, 5);
    tap(tile(0, 0));
    std::optional<std::string> savedMidMerge;
    for (int frame = 0; frame < 40 && !savedMidMerge; ++frame) {
        wait(16);
        if (const Value save = readStore(kSurvivalStore); save["steps"].toInt() == 9) {
            savedMidMerge = toJson(save);
        }
    }
    ASSERT_TRUE(savedMidMerge);

    quit();
    writeStore(kSurvivalStore, *savedMidMerge);
    configure({{}});
    startGame(kContinueSurvival);
    EXPECT_EQ(number("steps"), 9);
    EXPECT_EQ(board(),
              ". . . 3 4 5 / 3 4 5 6 a b / a b a 3 4 5 / 6 a b c d 3 / 4 5 6 a b c / d 3 4 5 6 1");
}

using LostGame = GameScenario;

/// The placement that fills the board loses the game, and the dynamic unit that it shuts in turns
/// angry and merges with its neighbours before the failure screen opens. Until the score goes out,
/// with that screen, a game killed at any frame must come back lost again, not with the tiles that
/// merge freed.
TEST_F(LostGame, IsSavedAsLostUntilItsScoreGoesOutThoughAMergeFreesTilesMeanwhile) {
    plantSurvival(
        ". 3 4 5 6 b / 5 6 b 2 3 4 / 2 3 a D a b / 5 6 b 2 3 4 / 2 3 4 5 6 b / 5 6 b 2 3");
    configure({{}});
    startGame(kContinueSurvival);
    // The dynamic unit is shut in once here, and a second time by the loss.
    place(5, 5);
    const int stepsBefore = number("steps");
    tap(tile(0, 0));
    std::optional<std::string> lastLostSave;
    for (int frame = 0; frame < 60; ++frame) {
        wait(16);
        if (contains(screens(), "LevelFailForm")) {
            break;
        }
        // From the step of the unit that filled the board.
        if (number("steps") > stepsBefore) {
            const Value save = readStore(kSurvivalStore);
            EXPECT_EQ(save["fieldElems"].list().size(), kSide * kSide) << "at frame " << frame;
            EXPECT_EQ(save["steps"].toInt(), number("steps")) << "at frame " << frame;
            lastLostSave = toJson(save);
        }
    }
    ASSERT_TRUE(lastLostSave);
    EXPECT_EQ(board(),
              "1 3 4 5 6 b / 5 6 b 2 3 4 / 2 3 . b . b / 5 6 b 2 3 4 / 2 3 4 5 6 b / 5 6 b 2 3 1")
        << "the angry units have merged before the failure screen";

    quit();
    writeStore(kSurvivalStore, *lastLostSave);
    configure({{}});
    startGame(kContinueSurvival);
    waitUntilShown("LevelFailForm");
    EXPECT_EQ(screens(), "GameForm,LevelFailForm");
}

using ExtraPayment = GameScenario;

TEST_F(ExtraPayment, OfALargeMergeIsSavedAsSoonAsItIsPaid) {
    plantSurvival("1 1 . 1");
    configure({{}});
    startGame(kContinueSurvival);
    const int scoreBefore = number("score");
    place(0, 2);
    // The merge pays when it lands, and the one extra payment of a group of four comes later.
    wait(kTurnMs);
    const Value save = readStore(kSurvivalStore);
    EXPECT_EQ(board(), ". . 2");
    EXPECT_GT(number("score"), scoreBefore);
    EXPECT_EQ(save["score"].toInt(), number("score"));
    EXPECT_EQ(save["money"].toInt(), number("money"));
}

using ChangeUnderWay = GameScenario;

/// A kill between two writes of one change would keep half of it: the merged unit without its
/// payment, or the poisoned unit gone and its charge kept. Each write keeps the one before it as
/// the previous copy, so that copy shows whether a frame wrote more than once.
TEST_F(ChangeUnderWay, IsWrittenInOneGo) {
    plantSurvival("1 1 . . . 3 / . . . . 3 3");
    configure({{}});
    startGame(kContinueSurvival);
    const std::string previousCopy = fmt::format("data/{}.json.bak", kSurvivalStore);
    int changes = 0;
    const auto writtenInOneGo = [&](const std::function<void()>& input) {
        const Value before = readStore(kSurvivalStore);
        input();
        if (readStore(kSurvivalStore) != before) {
            ++changes;
            EXPECT_EQ(folder.read(previousCopy), toJson(before)) << "change " << changes;
        }
    };
    writtenInOneGo([&] { tap(tile(0, 2)); });
    for (int frame = 0; frame < 60; ++frame) {
        writtenInOneGo([&] { wait(16); });
    }
    EXPECT_EQ(board(), ". . 2 . . 3 / . . . . 3 3");

    writtenInOneGo([&] { carry(panelOf('P'), tile(0, 5)); });
    EXPECT_EQ(board(), ". . 2 / . . . . 3 3");
    EXPECT_EQ(readStore(kSurvivalStore)["score"].toInt(), number("score"));
    EXPECT_EQ(readStore(kSurvivalStore)["bonuses"]["UnitBonusPoison"]["count"], Value(0));

    const int money = number("money");
    writtenInOneGo([&] {
        press(kShop);
        pressWhenReady("UnitBonusPoison");
        waitUntilGone("Shop");
    });
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), money - 1200);
    EXPECT_EQ(readStore(kSurvivalStore)["bonuses"]["UnitBonusPoison"]["count"], Value(1));
}

using Purchase = GameScenario;

/// The queue is not saved: a bought unit that waits there is lost when the game ends, and so the
/// save holds its price until it has been placed.
TEST_F(Purchase, OfAUnitIsPaidBackWhenTheGameEndsBeforeItHasBeenPlaced) {
    plantSurvival("1 2");
    configure({{}});
    startGame(kContinueSurvival);
    const auto buy = [&] {
        press(kShop);
        pressWhenReady("UnitStaticGood2");
        waitUntilGone("Shop");
    };
    buy();
    EXPECT_EQ(number("money"), 4100);
    EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), 5000) << "as a kill would find it";
    choose(kPause);
    EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), 5000);

    startGame(kContinueSurvival);
    EXPECT_EQ(number("money"), 5000);
    buy();
    buy();
    place(3, 3);
    EXPECT_EQ(number("money"), 3200);
    EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), 4100) << "one of the two is placed";
    place(5, 5);
    EXPECT_EQ(storedBoard(kSurvivalStore), "1 2 / . / . / . . . 2 / . / . . . . . 2");
    EXPECT_EQ(readStore(kSurvivalStore)["money"].toInt(), 3200);
}

/// No file can grow, for as long as this lives.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*folder*/) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{kBytesLeft, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    static constexpr rlim_t kBytesLeft = 20;

    rlimit usual_{};
};

/// The folder cannot be changed, not even by the superuser, for as long as this lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header_, usual_.data());
        Capabilities fewer = usual_;
        fewer.front().effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, usual_.data());
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    fs::path folder_;
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3};
    Capabilities usual_{};
};

template <class Trouble>
class UnwritableSave : public GameScenario {};

using Troubles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(UnwritableSave, Troubles, );

TYPED_TEST(UnwritableSave, IsReportedOnceWhilePlayGoesOnAndTheEarlierSaveStaysWhole) {
    this->plantSurvival("2 3");
    this->configure({{}});
    const Value earlier = this->readStore(this->kSurvivalStore);
    {
        const TypeParam trouble(this->dataDir());
        this->startGame(this->kContinueSurvival);
        this->place(2, 0);
        this->place(4, 0);
    }
    EXPECT_EQ(this->number("steps"), 9);
    EXPECT_THAT(this->reports, Contains(ContainsRegex("cannot save .*SaveSurvival")).Times(1));
    EXPECT_EQ(this->readStore(this->kSurvivalStore), earlier);

    this->place(4, 4);
    EXPECT_EQ(this->readStore(this->kSurvivalStore)["steps"], Value(10));
}

using CampaignSave = GameScenario;

/// A campaign's record is written as a level starts, not during play, so one that failed would
/// leave a kill to go back to the level before, and to its money.
TEST_F(CampaignSave, ThatFoundTheDiskFullIsWrittenAgainAtTheNextChange) {
    const struct {
        std::string_view name;
        std::string secondLevel;
        int row;
        int column;
    } kChanges[] = {
        {"a step", "3", 2, 2},
        // Written in one go with its payment, which holds the writes back until it is done.
        {"a merge", "1 1", 0, 2},
    };
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.name);
        quit();
        fs::remove_all(dataDir());
        reports.clear();
        configure({{.board = ". 1 1", .goal = '2', .goalCount = 1}, {.board = change.secondLevel}});
        startGame(kNewCampaign);
        place(0, 0);
        {
            const FullDisk full(dataDir());
            choose(kNext);
        }
        EXPECT_EQ(state("level").text(), "level_2");
        const int startMoney = number("money");
        EXPECT_THAT(reports, Contains(ContainsRegex("cannot save .*SaveCompany")).Times(1));
        EXPECT_EQ(readStore(kCampaignStore)["level"].text(), "level_1");

        place(change.row, change.column);
        const Value saved = readStore(kCampaignStore);
        EXPECT_EQ(saved["level"].text(), "level_2");
        EXPECT_EQ(saved["money"].toInt(), startMoney);
        EXPECT_EQ(saved["steps"], Value(0));
        EXPECT_EQ(storedBoard(kCampaignStore), change.secondLevel) << "the level's start";
    }
}

/// Nothing changes in the main menu, so the record of a game left on a full disk waits for the next
/// change of any game.
TEST_F(CampaignSave, OfTheOtherModeThatFoundTheDiskFullIsWrittenByThisOnesNextChange) {
    plantSurvival("2 3");
    configure({{.board = "3"}});
    {
        const FullDisk full(dataDir());
        startGame(kContinueSurvival);
        place(2, 0);
        choose(kPause);
    }
    EXPECT_THAT(reports, Contains(ContainsRegex("cannot save .*SaveSurvival")).Times(1));
    EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 7);

    startGame(kNewCampaign);
    place(2, 2);
    EXPECT_EQ(readStore(kSurvivalStore)["steps"].toInt(), 8);
    EXPECT_EQ(storedBoard(kSurvivalStore), "2 3 / . / 1");
}

}  // namespace
}  // namespace support

#include "scenarios/monkey/ledger.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/controller/units_manager.h"
#include "game/data/forms_proxy.h"
#include "platform/core/strings.h"
#include "scenarios/resting_units.h"

using namespace game;
using namespace platform;

namespace support {
namespace {

constexpr std::string_view kCampaignBoard = "Arcade Mode";
constexpr std::string_view kSurvivalBoard = "Relax Mode";

constexpr std::string_view kResult = "LevelResultForm";
constexpr std::string_view kFailure = "LevelFailForm";
constexpr std::string_view kVictory = "VictoryForm";

/// Either wins a campaign level as it is set on the board, whatever the goal.
constexpr std::string_view kTopGrades[] = {"UnitStaticGood7", "UnitStaticAngry5"};

bool holds(const Units& units, const UnitPtr& unit) {
    return std::ranges::find(units, unit) != units.end();
}

bool isBonus(std::string_view ware) {
    return contains(ware, "Bonus");
}

/// Every unit of the queue is new: a level has been set up.
bool isRenewed(const Units& before, const Units& after) {
    return !before.empty() &&
           std::ranges::none_of(after, [&](const UnitPtr& unit) { return holds(before, unit); });
}

/// What was bought between two stands, as the wares delivered: a bonus gains a charge, and a bought
/// unit becomes the front one (the back of the list), before any that was there.
std::vector<std::string> deliveries(const Units& queueBefore, const Units& queueAfter,
                                    const auto& wares, const auto& chargesOf) {
    std::vector<std::string> delivered;
    for (const auto& [ware, price] : wares) {
        if (isBonus(ware)) {
            delivered.insert(delivered.end(), std::max(0, chargesOf(ware)), ware);
        }
    }
    for (auto unit = queueAfter.rbegin(); unit != queueAfter.rend() && !holds(queueBefore, *unit);
         ++unit) {
        if (wares.contains((*unit)->name)) {
            delivered.push_back((*unit)->name);
        }
    }
    return delivered;
}

}  // namespace

bool Ledger::Stand::survival() const {
    return contains(mode, "survival");
}

bool Ledger::Stand::showsEnd() const {
    return !endIsOld && (shows(kResult) || shows(kFailure) || shows(kVictory));
}

void Ledger::learn(const Xml& levels, const Xml& shop) {
    const std::string_view size = levels.root().child("field").attribute("size").value();
    tiles_ = size.empty() ? 0 : (size.front() - '0') * (size.back() - '0');
    for (const pugi::xml_node level : levels.root().child("levels").children("level")) {
        Goal& goal = goals_[level.attribute("id").value()];
        for (const pugi::xml_node unit : level.child("winCondition").children("unit")) {
            goal.emplace_back(unit.attribute("uid").value(), unit.attribute("count").as_int());
        }
    }
    for (const pugi::xml_node item : shop.root().children("unit")) {
        prices_.emplace(item.attribute("id").value(), item.attribute("price").as_int());
    }
}

// The names of the screens, the mode, level, money, charges and board are the pilot's `state`,
// which takes them from the game's model; what lies at rest is what the screen draws. The play
// screen, the screen of a level's end and the queue come from the game's objects themselves, and
// only their identity is compared. Nothing here asks the level's phase or a flag of it.
Ledger::Stand Ledger::standNow(const Sight& sight) const {
    const Value& shown = sight.shown;
    Stand stand{.mode = shown["mode"].text(), .level = shown["level"].text()};
    for (const Value& screen : shown["screens"].list()) {
        stand.screens.insert(screen.text());
    }
    const auto form = FormsProxy::openForm(Forms::GameForm);
    if (!form) {
        return stand;
    }
    stand.form = form.get();
    stand.money = shown["money"].toInt();
    stand.queue = UnitsManager::getInstance().arrUnitsInBoard();
    for (const auto& [id, count] : shown["bonuses"].record()) {
        stand.charges.emplace(id, count.toInt());
    }
    const Record& board = shown["board"].record();
    for (const auto& [tile, unit] : board) {
        stand.board.emplace(tile, unit.text());
    }
    stand.resting = tilesWithUnitAtRest(board);
    for (const FormClass screen :
         {Forms::LevelResultForm, Forms::LevelFailForm, Forms::VictoryForm}) {
        if (const auto shownEnd = FormsProxy::openForm(screen)) {
            stand.endScreen = shownEnd.get();
            break;
        }
    }
    stand.savedLoss = stand.survival() && sight.survivalSave["steps"].toInt() > 0 &&
                      std::ssize(sight.survivalSave["fieldElems"].list()) >= tiles_;
    return stand;
}

std::optional<std::string> Ledger::after(const Sight& sight) {
    const Stand was = std::exchange(stand_, standNow(sight));
    stand_.endIsOld =
        stand_.endScreen && stand_.endScreen == was.endScreen &&
        (was.endIsOld || (was.form == stand_.form && isRenewed(was.queue, stand_.queue)));
    if (std::exchange(fresh_, false)) {
        owed_.reset();
        return std::nullopt;
    }
    if (auto fault = checkMoney(was, stand_)) {
        return fault;
    }
    if (!sight.seesScores) {
        owed_.reset();
        return std::nullopt;
    }
    return checkScores(was, stand_, sight.sent);
}

bool Ledger::meetsGoal(const Stand& stand, const std::set<std::string>& tiles) const {
    if (!stand.held() || stand.survival()) {
        return false;
    }
    const auto goal = goals_.find(stand.level);
    std::vector<int> counts(goal != goals_.end() ? goal->second.size() : 0);
    for (const std::string& tile : tiles) {
        const std::string& unit = stand.board.find(tile)->second;
        if (std::ranges::find(kTopGrades, unit) != std::end(kTopGrades)) {
            return true;
        }
        for (std::size_t condition = 0; condition < counts.size(); ++condition) {
            counts[condition] += contains(unit, goal->second[condition].first) ? 1 : 0;
        }
    }
    for (std::size_t condition = 0; condition < counts.size(); ++condition) {
        if (counts[condition] < goal->second[condition].second) {
            return false;
        }
    }
    return !counts.empty() && !tiles.empty();
}

bool Ledger::isWon(const Stand& was, const Stand& now) const {
    if (meetsGoal(was, was.resting)) {
        return false;
    }
    const bool underEnd = was.showsEnd() || (now.showsEnd() && !now.shows(kResult));
    if (!underEnd) {
        return meetsGoal(now, now.resting);
    }
    // Under a screen of the end, the pause's as well, only a tapped unit asks for the win as it
    // lands: with what lay on the board before, and not with a merge's result that lands meanwhile.
    std::set<std::string> before;
    for (const std::string& tile : now.resting) {
        if (const auto found = was.board.find(tile);
            found != was.board.end() && found->second == now.board.find(tile)->second) {
            before.insert(tile);
        }
    }
    return meetsGoal(now, before);
}

bool Ledger::isFull(const Stand& stand) const {
    return tiles_ > 0 && std::ssize(stand.board) >= tiles_;
}

int Ledger::chargesOf(const Stand& stand, std::string_view bonus) {
    const auto found = stand.charges.find(bonus);
    return found != stand.charges.end() ? found->second : 0;
}

std::optional<std::string> Ledger::checkMoney(const Stand& was, const Stand& now) {
    // A game starts or ends, or a level is set up.
    if (!was.form || was.form != now.form || isRenewed(was.queue, now.queue)) {
        return std::nullopt;
    }
    const int change = now.money - was.money;
    if (change >= 0) {
        return std::nullopt;
    }
    // One input may buy more than once.
    const auto gained = [&](std::string_view bonus) {
        return chargesOf(now, bonus) - chargesOf(was, bonus);
    };
    int price = 0;
    const auto wares = deliveries(was.queue, now.queue, prices_, gained);
    for (const std::string& ware : wares) {
        price += prices_.find(ware)->second;
    }
    // Payments that arrive in the same frames can only make up for a part of the price.
    if (!wares.empty() && change >= -price) {
        purchases_ += static_cast<int>(wares.size());
        const bool levelOver = was.showsEnd() || (owed_ && !owed_->maybe);
        return levelOver
                   ? std::optional(fmt::format("{} was sold after the level ended", wares.front()))
                   : std::nullopt;
    }
    return fmt::format("the money fell by {} with nothing delivered", -change);
}

void Ledger::noteWhatIsOwed(const Stand& was, const Stand& now) {
    if (!now.form) {
        return;
    }
    const bool sameLevel = was.form == now.form && !isRenewed(was.queue, now.queue);
    // A screen of the end stays until the curtain that sets the next level up is dark.
    const auto opens = [&](std::string_view screen) {
        return now.shows(screen) && (!was.shows(screen) || now.endScreen != was.endScreen);
    };
    if (!now.survival()) {
        if (owed_) {
            owed_->shown = owed_->shown || (now.shows(kResult) && !now.endIsOld);
        } else if (opens(kResult) || (sameLevel && isWon(was, now))) {
            owed_ = Owed{.form = now.form,
                         .board = std::string(kCampaignBoard),
                         .shown = now.shows(kResult)};
        }
        return;
    }
    // A survival game continued from the step that lost it is lost again as it begins. A save of
    // a full board whose last unit is still on its way, as when the game is left meanwhile, may
    // yet merge: only a board at rest is lost.
    const bool lost = opens(kFailure) || (now.savedLoss && now.resting.size() == now.board.size());
    if (owed_) {
        owed_->maybe = owed_->maybe && !lost;
    } else if (lost || isFull(now)) {
        // A board full of units may still free tiles by a merge under way.
        owed_ = Owed{.form = now.form, .board = std::string(kSurvivalBoard), .maybe = !lost};
    }
}

std::optional<std::string> Ledger::closeWhatWasOwed() {
    const Owed ended = *std::exchange(owed_, std::nullopt);
    if (ended.maybe && ended.sent == 0) {
        return std::nullopt;
    }
    ++levelEnds_;
    if (ended.board == kCampaignBoard && !ended.shown) {
        return "the game moved on from a won level without its result screen";
    }
    if (ended.sent != 1) {
        return fmt::format("the game moved on from a level's end that sent {} scores", ended.sent);
    }
    return std::nullopt;
}

std::optional<std::string> Ledger::checkScores(const Stand& was, const Stand& now,
                                               const std::vector<std::string>& sent) {
    std::vector<std::string> unclaimed = sent;
    if (owed_ && (owed_->form != now.form || isRenewed(was.queue, now.queue))) {
        // Whatever this input sent for that board is the ended level's: a level or a game set up
        // meanwhile has not had the time to end.
        owed_->sent += static_cast<int>(std::erase(unclaimed, owed_->board));
        if (auto fault = closeWhatWasOwed()) {
            return fault;
        }
    }
    noteWhatIsOwed(was, now);
    // A left survival game whose board went within this input may have been lost behind the
    // curtain first.
    bool mayBeUnseen = was.held() && was.survival() && !now.held() && !owed_;
    for (const std::string& board : unclaimed) {
        if (owed_ && owed_->board == board) {
            ++owed_->sent;
        } else if (!std::exchange(mayBeUnseen, false) || board != kSurvivalBoard) {
            return fmt::format("a score went to {} with no level ended for it", board);
        }
    }
    if (owed_ && owed_->sent > 1) {
        return fmt::format("{} scores went to {} for one level's end", owed_->sent, owed_->board);
    }
    return std::nullopt;
}

}  // namespace support

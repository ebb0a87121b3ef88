#include "scenarios/monkey/ledger.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/controller/bonus_manager.h"
#include "game/controller/shop_manager.h"
#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/forms_proxy.h"
#include "game/data/game_units_repository.h"
#include "game/data/global.h"

using namespace game;

namespace support {
namespace {

constexpr std::string_view kCampaignBoard = "Arcade Mode";
constexpr std::string_view kSurvivalBoard = "Relax Mode";

constexpr std::string_view kWares[] = {
    GameUnitsRepository::UNITSTATIC_GOOD_1, GameUnitsRepository::UNITSTATIC_GOOD_2,
    GameUnitsRepository::UNITSTATIC_GOOD_3, GameUnitsRepository::UNITBONUS_POISON,
    GameUnitsRepository::UNITBONUS_TABLET,
};

bool holds(const Units& units, const UnitPtr& unit) {
    return std::ranges::find(units, unit) != units.end();
}

/// Every unit of the queue is new: a level has been set up.
bool isRenewed(const Units& before, const Units& after) {
    return !before.empty() &&
           std::ranges::none_of(after, [&](const UnitPtr& unit) { return holds(before, unit); });
}

/// What was bought between two stands, as the wares delivered: a bonus gains a charge, and a bought
/// unit becomes the front one (the back of the list), before any that was there.
std::vector<std::string_view> deliveries(const Units& queueBefore, const Units& queueAfter,
                                         const auto& chargesOf) {
    std::vector<std::string_view> wares;
    for (const std::string_view ware : kWares) {
        if (UnitsManager::isBonus(ware)) {
            wares.insert(wares.end(), std::max(0, chargesOf(ware)), ware);
        }
    }
    for (auto unit = queueAfter.rbegin(); unit != queueAfter.rend() && !holds(queueBefore, *unit);
         ++unit) {
        if (const auto ware = std::ranges::find(kWares, (*unit)->name); ware != std::end(kWares)) {
            wares.push_back(*ware);
        }
    }
    return wares;
}

}  // namespace

Ledger::Stand Ledger::standNow() {
    Stand stand;
    const GameArea& area = GameArea::getInstance();
    if (area.gameFinished()) {
        // The last unit of a game left while it flew lands behind the curtain, after the play
        // screen may have gone, and loses the game then.
        stand.outcome = area.outcome();
        stand.left = true;
        const auto* model = platform::facade().retrieveProxy<GameProxy>(GameProxy::NAME);
        stand.survival = model && model->isSurvival();
    }
    const auto form = FormsProxy::openForm(Forms::GameForm);
    if (!form) {
        return stand;
    }
    stand.form = form.get();
    stand.money = global().money;
    stand.queue = UnitsManager::getInstance().arrUnitsInBoard();
    stand.outcome = area.outcome();
    stand.survival = gameProxy().isSurvival();
    stand.levelOver = GameArea::isLevelOver();
    for (const auto& [id, bonus] : BonusManager::getInstanse().getBonusDataToSave()) {
        stand.charges.emplace(id, bonus.count.value_or(0));
    }
    return stand;
}

std::optional<std::string> Ledger::after(const std::vector<std::string>& sent, bool seesScores) {
    const Stand was = std::exchange(stand_, standNow());
    if (std::exchange(fresh_, false)) {
        owed_.reset();
        return std::nullopt;
    }
    if (auto fault = checkMoney(was, stand_)) {
        return fault;
    }
    if (!seesScores) {
        owed_.reset();
        return std::nullopt;
    }
    return checkScores(was, stand_, sent);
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
    const auto wares = deliveries(was.queue, now.queue, gained);
    for (const std::string_view ware : wares) {
        if (const ShopVO* item = ShopManager::getInstance().getShopElementInfoById(ware)) {
            price += item->price;
        }
    }
    // Payments that arrive in the same frames can only make up for a part of the price.
    if (!wares.empty() && change >= -price) {
        purchases_ += static_cast<int>(wares.size());
        return was.levelOver
                   ? std::optional(fmt::format("{} was sold after the level ended", wares.front()))
                   : std::nullopt;
    }
    return fmt::format("the money fell by {} with nothing delivered", -change);
}

void Ledger::noteWhatIsOwed(const Stand& was, const Stand& now) {
    const bool sameGame = was.form && was.form == now.form;
    // A game continued from the step that lost it is lost again as it begins.
    const bool begunLost = !sameGame && now.form && now.outcome != Outcome::Open;
    const bool lostWhenLeft =
        was.outcome == Outcome::Open && now.left && now.outcome == Outcome::Lost;
    if ((sameGame && now.outcome != was.outcome) || begunLost || lostWhenLeft) {
        if (now.outcome == Outcome::Won && !now.survival) {
            owed_ = Owed{now.form, std::string(kCampaignBoard)};
        } else if (now.outcome == Outcome::Lost && now.survival) {
            owed_ = Owed{now.form, std::string(kSurvivalBoard)};
        }
    }
    // A left game whose board went within one input may have been lost behind the curtain first.
    if (was.left && was.survival && was.outcome == Outcome::Open && !now.left && !owed_) {
        owed_ = Owed{.board = std::string(kSurvivalBoard), .unseen = true};
    }
}

std::optional<std::string> Ledger::checkScores(const Stand& was, const Stand& now,
                                               const std::vector<std::string>& sent) {
    noteWhatIsOwed(was, now);
    for (const std::string& board : sent) {
        if (!owed_ || owed_->board != board) {
            return fmt::format("a score went to {} with no level ended for it", board);
        }
        ++owed_->sent;
    }
    const bool movedOn = owed_ && (owed_->form != now.form || now.outcome == Outcome::Open);
    if (movedOn) {
        const Owed ended = *std::exchange(owed_, std::nullopt);
        if (ended.unseen && ended.sent == 0) {
            return std::nullopt;
        }
        ++levelEnds_;
        if (ended.sent != 1) {
            return fmt::format("the game moved on from a level's end that sent {} scores",
                               ended.sent);
        }
    }
    if (owed_ && owed_->sent > 1) {
        return fmt::format("{} scores went to {} for one level's end", owed_->sent, owed_->board);
    }
    return std::nullopt;
}

}  // namespace support

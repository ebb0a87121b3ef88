/*
 * Runs the queue from which the player takes units. `arrUnitsInBoard_` runs from back to front in
 * step with `kSlots`, so a unit's index decides its place, transparency and size. A placed unit
 * leaves and a new one enters at index 0, taken from the stash `model_.arrUnitsQueue` if it holds
 * one, or else drawn at random; a purchase enters at the other end and pushes a unit into the
 * stash. `setChooseUnitsOnBoard` has to supply the container before anything is drawn.
 */
#include "game/controller/units_manager.h"

#include <algorithm>

#include "game/controller/random_drop.h"
#include "game/controller/score_manager.h"
#include "game/controller/sounds_repository.h"
#include "game/core/game_area.h"
#include "game/data/game_units_repository.h"
#include "game/data/global.h"
#include "game/media/sound_fx.h"
#include "game/utils/game_utils.h"
#include "platform/display/renderer.h"

using namespace platform;

namespace game {

namespace {

struct Slot {
    Point position;
    double alpha;
    double scale;
};

/// From the back, where the newest unit waits unseen, to the front.
constexpr Slot kSlots[] = {
    {{-155, 55}, 0, 0},
    {{-80, 25}, 0.3, 0.5},
    {{-25, 12}, 0.6, 0.7},
    {{40, -7}, 1, 1},
};
/// Where a bought unit comes from.
constexpr Slot kPurchaseSlot = {{115, -20}, 0, 1.2};

// For this long after each move `getFirstUnitInQueue` gives nothing, so a tap on a tile cannot
// place a unit.
constexpr double kMoveSeconds = 0.4;
/// A unit on its way to the front slot can be picked up between these two x.
constexpr double kTakeFrom = -20;
constexpr double kTakeTo = 45;
/// A tapped unit starts its flight this much higher.
constexpr double kTapRaise = 130;

void setStartPositionUnit(Unit& unit, const Slot& slot) {
    unit.setPosition(slot.position);
    unit.alpha = slot.alpha;
    unit.setScale(slot.scale);
}

// Compares addresses, not names: two units of the same kind are different units.
bool holds(const Units& units, const Unit& unit) {
    return std::ranges::find(units, &unit, &UnitPtr::get) != units.end();
}

Juggler& juggler() {
    return Renderer::shown().juggler();
}

}  // namespace

UnitsManager::UnitsManager(RunKey /*key*/) {
    init();
}

void UnitsManager::init() {
    model_.dispatcher.addEventListener(GameEvents::CLEAR_GAME, this, &UnitsManager::onClear);
    model_.dispatcher.addEventListener(GameEvents::CLEAR_BEFORE_LEVEL, this,
                                       &UnitsManager::onClearBeforeLevel);
}

void UnitsManager::onClear() {
    // Unlike `onClearBeforeLevel`, this also lets go of the container, so purchases are refused
    // until the queue is shown again.
    restartQueue();
    contBoard_ = {};
}

void UnitsManager::onTouch(const TouchEvent& event) {
    const Touch* touch = contBoard_ ? event.soleTouch(*contBoard_) : nullptr;
    if (touch && touch->phase == TouchPhase::Began) {
        touchDown_ = touch->location(*contBoard_);
    }
}

bool UnitsManager::isQueued(const Unit& unit) const {
    return holds(arrUnitsInBoard_, unit);
}

bool UnitsManager::isUnitOnField(const Unit& unit) const {
    return holds(model_.arrUnitsOnField, unit);
}

void UnitsManager::setChooseUnitsOnBoard(Sprite& container) {
    contBoard_ = &container;
    container.addEventListener(TouchEvent::TOUCH, this, &UnitsManager::onTouch);
    if (!arrUnitsInBoard_.empty()) {
        redraw();
        return;
    }
    // The first unit taken ends up at the back and the fourth at the front.
    while (arrUnitsInBoard_.size() < std::size(kSlots)) {
        arrUnitsInBoard_.push_back(takeNextUnit());
    }
    setStartPositionUnit(*arrUnitsInBoard_.front(), kSlots[0]);
    setUnitsToTweenOnPositions();
}

void UnitsManager::restartQueue() {
    // Has to be counted before the two lists are emptied, as it is summed from them.
    const int paidBack = paidForWaitingUnits();
    for (const UnitPtr& unit : std::exchange(arrUnitsInBoard_, {})) {
        unit->dispose();
    }
    model_.arrUnitsQueue.clear();
    // Paid only once both lists are empty. The command may save the game, and a save adds the
    // price of waiting units, which would count the same money twice. It takes new totals, not
    // differences: 50 in hand and waiting units bought for 20 and 30 make 100.
    if (paidBack > 0) {
        ScoreManager::getInstance().scoreCommand(
            Constants::UPDATE_SCORES,
            ScoreValues{.score = global().score,
                        .money = GameUtils::add(global().money, paidBack)});
    }
}

void UnitsManager::updateUnitsBoard(const UnitPtr& unit) {
    if (std::erase(arrUnitsInBoard_, unit) == 0) {
        return;
    }
    const UnitPtr newest = takeNextUnit();
    setStartPositionUnit(*newest, kSlots[0]);
    // Only units behind the gap move up. When the third of A, B, C, D has been placed, the queue
    // becomes N, A, B, D, and D keeps the front slot.
    arrUnitsInBoard_.insert(arrUnitsInBoard_.begin(), newest);
    setUnitsToTweenOnPositions();
}

bool UnitsManager::canTakePurchase(std::string_view id) const {
    return GameUnitsRepository::getUnitInfoById(id) != nullptr && contBoard_ &&
           std::ranges::any_of(arrUnitsInBoard_,
                               [this](const UnitPtr& unit) { return !isAway(*unit); });
}

void UnitsManager::addUnitToQueue(std::string_view id, int price) {
    if (!canTakePurchase(id)) {
        return;
    }
    const UnitPtr bought = GameUnitsRepository::getElementMcById(id);
    // The back unit, unless purchases have pushed the one in the player's hand that far.
    const auto pushedOff = std::ranges::find_if(
        arrUnitsInBoard_, [this](const UnitPtr& unit) { return !isAway(*unit); });
    // Checked before anything is changed, so a unit that could not be made leaves the queue as it
    // was.
    if (!bought) {
        return;
    }
    // The move is cancelled because the unit leaves the display. Buying X turns A, B, C, D into B,
    // C, D, X with A in the stash; if A is in the player's hand, B goes instead and A, C, D, X
    // remain. A pushed-off unit keeps its `price`, so it can still be paid back.
    juggler().cancel(**pushedOff);
    model_.arrUnitsQueue.push_back(*pushedOff);
    arrUnitsInBoard_.erase(pushedOff);
    setStartPositionUnit(*bought, kPurchaseSlot);
    bought->price = price;
    arrUnitsInBoard_.push_back(bought);
    setUnitsToTweenOnPositions();
}

int UnitsManager::paidForWaitingUnits() const {
    int paid = 0;
    const auto addWaiting = [&](const Units& units) {
        for (const UnitPtr& unit : units) {
            // A placed unit can still be in the queue for a moment. It has been used, so its price
            // is not given back.
            paid = isUnitOnField(*unit) ? paid : GameUtils::add(paid, unit->price);
        }
    };
    addWaiting(arrUnitsInBoard_);
    addWaiting(model_.arrUnitsQueue);
    return paid;
}

UnitPtr UnitsManager::takeNextUnit() {
    // The stash gives back the unit pushed off last, and chance decides only when it is empty.
    if (!model_.arrUnitsQueue.empty()) {
        UnitPtr stashed = std::move(model_.arrUnitsQueue.back());
        model_.arrUnitsQueue.pop_back();
        return stashed;
    }
    const std::string id =
        getRandomedElementId(location().arrChanceDrops(), model_.arrUnitsOnField);
    // A drop whose identifier the repository does not know is replaced by a basic unit, so that
    // the queue keeps its length.
    const bool known = GameUnitsRepository::getUnitInfoById(id) != nullptr;
    return GameUnitsRepository::getElementMcById(known ? id
                                                       : GameUnitsRepository::UNITSTATIC_GOOD_1);
}

UnitPtr UnitsManager::getFirstUnitInQueue() {
    if (arrUnitsInBoard_.empty() || isTweening()) {
        return nullptr;
    }
    UnitPtr front = arrUnitsInBoard_.back();
    if (isBonus(front->name) || isAway(*front)) {
        return nullptr;
    }
    front->centerPivot();
    front->setPosition(front->localToGlobal(front->position()) - Point{0, kTapRaise});
    return front;
}

bool UnitsManager::isUnitCanTake(const Unit& unit) const {
    // On an ordinary advance from (-25, 12) to (40, -7), y decides: it passes 0 near x = 16, well
    // after `kTakeFrom`. A bought unit comes from x = 115 with y below 0 all the way, so for it
    // `kTakeTo` decides.
    return !arrUnitsInBoard_.empty() && arrUnitsInBoard_.back().get() == &unit &&
           !isUnitOnField(unit) && unit.x > kTakeFrom && unit.x <= kTakeTo && unit.y < 0;
}

void UnitsManager::returnBack(const UnitPtr& unit, Sprite& container) {
    contBoard_ = &container;
    // Undoes the centred pivot of `getFirstUnitInQueue`. The unit must still be queued, since its
    // index picks the slot: a front unit held during a purchase returns to the third slot. It must
    // also have left any other parent, or `redraw` passes over it.
    unit->pivotX = unit->pivotY = 0;
    setStartPositionUnit(
        *unit, kSlots[std::ranges::find(arrUnitsInBoard_, unit) - arrUnitsInBoard_.begin()]);
    redraw();
    SoundFX::play(SoundsRepository::ASSET_SOUND_RETURNBACK);
}

bool UnitsManager::isAway(const Unit& unit) const {
    // A unit without a parent is not away: it is new and waits for `redraw` to show it.
    return unit.parent() && unit.parent() != contBoard_.get();
}

bool UnitsManager::isTweening() const {
    return std::ranges::any_of(arrUnitsInBoard_,
                               [](const UnitPtr& unit) { return juggler().isTweening(*unit); });
}

void UnitsManager::redraw() {
    // Added from back to front, so the front unit is drawn on top. Adding a unit that is away
    // would pull it out of the player's hand.
    contBoard_->removeChildren();
    for (const UnitPtr& unit : arrUnitsInBoard_) {
        if (!isAway(*unit)) {
            contBoard_->addChild(unit);
        }
    }
}

void UnitsManager::setUnitsToTweenOnPositions() {
    redraw();
    for (std::size_t i = 0; i < arrUnitsInBoard_.size(); ++i) {
        Unit& unit = *arrUnitsInBoard_[i];
        // Skipped, but its index still counts, so its slot stays free for its return.
        if (isAway(unit)) {
            continue;
        }
        const auto [position, alpha, scale] = kSlots[i];
        juggler().to(
            unit,
            {.x = position.x, .y = position.y, .scaleX = scale, .scaleY = scale, .alpha = alpha},
            {.time = kMoveSeconds,
             .ease = Ease::Linear,
             .onComplete = {this, &UnitsManager::completeTween}});
    }
}

void UnitsManager::completeTween() {
    // Called as each unit's move ends, so one advance can send the front unit's name up to four
    // times.
    GameArea::newPanelCommand(Constants::SHOW_SMALL_HELP, arrUnitsInBoard_.back()->name);
}

}  // namespace game

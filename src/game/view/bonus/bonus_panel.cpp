/*
 * Keeps the stock of one bonus in step with the stock events and shows it on the picture and text
 * field it was given. `init` must run before the first event that should count. Each event applies
 * a purchase, then a grant or a use, then the lower limit of 0, and copies the result to the bonus
 * manager's state.
 */
#include "game/view/bonus/bonus_panel.h"

#include "game/controller/bonus_manager.h"
#include "game/data/game_proxy.h"
#include "game/utils/game_utils.h"

using namespace platform;

namespace game {

BonusPanel::BonusPanel(std::string_view bonusId, std::shared_ptr<DisplayObject> picture,
                       std::shared_ptr<TextField> countText)
    : bname_(bonusId), bonusImage_(std::move(picture)), tf_(std::move(countText)) {}

void BonusPanel::init() {
    gameProxy().dispatcher.addEventListener(GameEvents::UPDATE_BONUSES_VALUE, this,
                                            &BonusPanel::onStockEvent);
}

void BonusPanel::setAvailable(bool available) {
    available_ = available;
    bonusImage_->blendMode = available ? BlendMode::Normal : BlendMode::Multiply;
    // Becoming available also reveals a hidden picture; losing it only darkens the picture.
    if (available) {
        bonusImage_->visible = true;
    }
}

void BonusPanel::updateIfLoaded(const BonusRecord& record) {
    if (const auto saved = valueByName(record, bname_).count) {
        count_ = *saved;
        setAvailable(true);
        showCount();
        // The shop asks the count before the first stock event of the game.
        BonusManager::getInstanse().state().dicBonusCount[bname_] = count_;
    }
}

void BonusPanel::onStockEvent(const GameEvents& event) {
    BonusManager& bonuses = BonusManager::getInstanse();
    enabled_ = location().isBonusEnabled(bname_);
    setAvailable(enabled_);

    // This precedes the grant check: buying one with an empty stock makes the count 1, which rules
    // the grant out.
    if (event.Properties().GetString(PropsIDs::BUY_BONUS) == bname_) {
        count_ = GameUtils::add(count_, 1);
    }
    const Value spent = event.Properties().GetObject(PropsIDs::SUBTRACT_BONUS);
    if (!bonuses.isActiveBonus(bname_)) {
        if (isGrantDue()) {
            grant();
        }
    } else if (spent["value"].toFlag() && spent["id"].text() == bname_) {
        --count_;
    }
    // Using the last one ends here too: the count goes from 1 to 0 and the bonus is switched off.
    if (count_ <= 0) {
        count_ = 0;
        bonuses.diactivateBonus(bname_);
    }
    showCount();
    bonuses.state().dicBonusCount[bname_] = count_;
}

bool BonusPanel::isGrantDue() const {
    const std::string_view mode = gameProxy().gameType;
    if (!enabled_ || count_ != 0 || mode == Constants::GAME_LOAD_SURVIVAL) {
        return false;
    }
    // A campaign asks its save, so a grant that has not been saved yet is given again.
    return mode == Constants::GAME_SURVIVAL ? !isTaked_
                                            : !BonusManager::isLoadedBonusAllreadyTaked(bname_);
}

void BonusPanel::grant() {
    isTaked_ = true;
    count_ = valueByName(location().arrBonuses(), bname_);
    BonusManager::getInstanse().state().dicBonusTaked[bname_] = true;
}

void BonusPanel::showCount() {
    // A bonus that the level disables shows 0 while `count_` keeps the real stock.
    tf_->setText(std::to_string(enabled_ ? count_ : 0));
}

}  // namespace game

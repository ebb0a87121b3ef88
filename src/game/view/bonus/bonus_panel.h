#pragma once

#include "game/core/events/game_events.h"
#include "game/data/vo/saved_game.h"
#include "game/view/component.h"
#include "platform/display/text/text_field.h"

namespace game {

/// The stock of one bonus. It applies the stock rules to every stock event, and shows the result on
/// two elements of the play screen; the panel itself is never on the stage.
class BonusPanel final : public Component {
public:
    BonusPanel(std::string_view bonusId, std::shared_ptr<DisplayObject> picture,
               std::shared_ptr<platform::TextField> countText);

    /// Starts listening to the stock events.
    void init() override;

    const std::string& bname() const { return bname_; }
    int count() const { return count_; }
    /// The level's switch of this bonus, as of the last stock event.
    bool enabled() const { return enabled_; }
    /// Whether the bonus may be picked up. Its picture is dark while it may not.
    bool available() const { return available_; }
    void setAvailable(bool available);

    /// Takes its count from a saved record that has one.
    void updateIfLoaded(const BonusRecord& record);

private:
    void onStockEvent(const GameEvents& event);
    bool isGrantDue() const;
    void grant();
    void showCount();

    std::string bname_;
    std::shared_ptr<DisplayObject> bonusImage_;
    std::shared_ptr<platform::TextField> tf_;
    int count_ = 0;
    bool enabled_ = false;
    bool available_ = false;
    /// A new survival game has had its one grant.
    bool isTaked_ = false;
};

}  // namespace game

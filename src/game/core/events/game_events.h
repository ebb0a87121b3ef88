#pragma once

#include <memory>

#include "game/core/events/property_set.h"
#include "platform/core/events.h"

namespace game {

/// A game-wide happening with its property set. The event shares in the set, so that a copy that
/// a listener keeps stays whole after the raiser's set is gone. It never bubbles.
class GameEvents final : public platform::Event {
public:
    // Raised on the game model's dispatcher.
    static constexpr std::string_view GAME_TIMER_TICK = "game_timer_tick";
    static constexpr std::string_view UPDATE_BONUSES_VALUE = "update_bonuses_value";
    static constexpr std::string_view CLEAR_GAME = "clear_game";
    static constexpr std::string_view CLEAR_BEFORE_LEVEL = "clear_before_level";
    static constexpr std::string_view FORM_ADDED = "form_added";

    // Raised on themselves by a rolling counter, the scroller and the curtain.
    static constexpr std::string_view UPDATE_SCORE = "update_score";
    static constexpr std::string_view SCROLL_UPDATE = "scroll_update";
    static constexpr std::string_view GATE_FINISH = "gate_finish";
    static constexpr std::string_view CLEAR_AFTER_GATE = "clear_after_gate";

    /// A null set is a programming error: it throws `std::invalid_argument`.
    explicit GameEvents(std::string_view type,
                        std::shared_ptr<const IPropertySet> properties = PropertySet::Empty());

    /// Never null; the same set in every copy of the event.
    const IPropertySet& Properties() const { return *properties_; }

private:
    std::shared_ptr<const IPropertySet> properties_;
};

}  // namespace game

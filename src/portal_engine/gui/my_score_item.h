#pragma once

#include <list>
#include <optional>

#include "portal_engine/gui/multilanguage_simple_button.h"
#include "portal_engine/gui/score_item.h"

namespace portal_engine {

/// The signed-in player's own row of a leader board, with links for sharing the place. Name and
/// avatar are the player's whatever the row says, and the row may be none.
class MyScoreItem final : public ScoreItem {
public:
    using ScoreItem::ScoreItem;

    /// The own row, of which only the score and, with a score, the rating show; none when one of
    /// those has no text form, or the row is no record.
    static std::optional<Row> read(const platform::Value& row);

private:
    void iniSkin() override;
    void iniEvents() override;
    void clearEvents() override;
    void updateSkin() override;

    std::optional<MultilanguageTextField> shareCaption_;
    std::list<MultilanguageSimpleButton> shareButtons_;
};

}  // namespace portal_engine

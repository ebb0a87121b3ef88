#pragma once

#include "game/view/level_end_form.h"

namespace game {

/// The screen of a full board, which is the campaign's pause screen too, with calmer pictures.
/// Both of its buttons take the level back to its start. In survival it sends the score.
class LevelFailForm final : public LevelEndForm {
public:
    LevelFailForm() : LevelEndForm("AssetLevelFailForm") {}

    void create() override;

private:
    void onChoice(std::string_view buttonName) override;
};

}  // namespace game

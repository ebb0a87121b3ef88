#pragma once

#include "game/view/level_end_form.h"

namespace game {

/// The screen of a won campaign level. It sends the running score, and leads to the next level, to
/// the same one again, or to the menu.
class LevelResultForm final : public LevelEndForm {
public:
    LevelResultForm() : LevelEndForm("AssetLevelResultForm") {}

    void create() override;

private:
    void onChoice(std::string_view buttonName) override;
};

}  // namespace game

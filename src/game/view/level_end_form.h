#pragma once

#include "game/view/form.h"

namespace game {

/// What the result and the failure screen share: a title, the steps, a score and the level's
/// number. While one is up the board stands still. Its buttons wait for a curtain to end.
class LevelEndForm : public Form {
protected:
    static constexpr std::string_view kRestartButton = "_AssetRestartBtn";
    static constexpr std::string_view kMenuButton = "_AssetMenutBtn";

    using Form::Form;

    /// Builds the screen, in place of `Form::create`.
    void createSummary(std::string_view titleId, std::string_view score);
    virtual void onChoice(std::string_view buttonName) = 0;

private:
    void onButton(std::string_view buttonName) final;
};

}  // namespace game

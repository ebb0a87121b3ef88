#pragma once

#include <array>
#include <memory>
#include <string>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// The two players of a score challenge face to face, and Play. Given a winner, it throws the loser
/// off the dialog.
class FormChallenge final : public Form {
public:
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";

    using Form::Form;

    void ini() override;
    /// The winner's nickname, if there is one yet. The players are those of the loaded challenge.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;

private:
    struct Side {
        std::shared_ptr<platform::Sprite> card;
        /// Where the skin has the card.
        double homeX = 0;
        std::string nickname;
    };

    Side takeSide(std::string_view childName, double offset) const;
    void showPlayers();
    void crown(const std::string& winner);

    Button play_;
    std::array<Side, 2> sides_;
};

}  // namespace portal_engine

/*
 * Shows the challenge dialog with one or two players and checks its cards, its play button and how
 * it presents a winner. showChallenge() fills the shared challenge module first, since the form is
 * given nothing but the winner's name.
 */
#include "portal_engine/modules/forms/form_challenge.h"

#include "portal_engine/dialog_fixture.h"
#include "portal_engine/modules/module_get_challenge.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::SizeIs;

class FormChallengeTest : public DialogFixture {
protected:
    void showChallenge(std::initializer_list<std::string_view> nicknames,
                       const Value& winner = {}) {
        List seats;
        for (const auto nickname : nicknames) {
            seats.emplace_back(Record{{"user_profile", player(nickname)}});
        }
        // activate() comes before challenge() is dereferenced and filled.
        auto& loader = EngineGlobal::module_get_challenge();
        loader.activate();
        loader.challenge()->fromObject(Record{{"challenge_players", seats}});
        show("FormChallenge", {winner});
        // Lets the cards finish moving and fading before a test reads them.
        host.wait(1700);
    }
};

TEST_F(FormChallengeTest, AMissingPlayerIsAnEmptyCardAndPlayStillWorks) {
    showChallenge({"Mira"});
    EXPECT_EQ(text("p1/user_name"), "Mira");
    EXPECT_EQ(text("p2/user_name"), "");
    hear(*form, {FormChallenge::ON_CLICK_PLAY_BUTTON});
    tap("btn_play");
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(FormChallengeTest, TheWinnerTakesTheMiddle) {
    struct Case {
        const char* winner;
        std::vector<double> xAndAlphaOfEachThenSign;
    };
    // Without a winner the cards stand at 0 and 230 with the sign between them. A winner moves
    // both to 115, half of 230, and the loser fades to 0. A name that fits neither player leaves
    // the cards alone but still hides the sign.
    const Case kCases[] = {{"", {0, 1, 230, 1, 1}},
                           {"Mira", {115, 1, 115, 0, 0}},
                           {"Kenji", {115, 0, 115, 1, 0}},
                           {"Stranger", {0, 1, 230, 1, 0}}};
    for (const auto& [winner, expected] : kCases) {
        showChallenge({"Mira", "Kenji"}, winner);
        const std::vector found{at("p1").x, at("p1").alpha, at("p2").x, at("p2").alpha,
                                at("vs").alpha};
        EXPECT_EQ(found, expected) << winner;
    }
}

}  // namespace
}  // namespace portal_engine

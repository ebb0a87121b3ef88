#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "dev_portal/dev_portal.h"
#include "support/scenario.h"

namespace support {

/// The portal's dialogs, by the class of their skin element.
struct Dialog {
    static constexpr std::string_view kNone = "no dialog";
    static constexpr std::string_view kLink = "Form2";
    static constexpr std::string_view kAlert = "Form3";
    static constexpr std::string_view kPicture = "Form4";
    static constexpr std::string_view kSignIn = "Form5";
    static constexpr std::string_view kWaiting = "Form6";
    static constexpr std::string_view kLeaderBoard = "Form8";
    static constexpr std::string_view kSubmitScore = "Form9";
    static constexpr std::string_view kMedals = "Form11";
    static constexpr std::string_view kChallenge = "Form12";
    static constexpr std::string_view kLevel = "Form13";
    static constexpr std::string_view kRating = "Form14";
};

/// The whole application, talking to a development portal over a socket.
class PortalScenario : public Scenario {
public:
    static std::string boardId(std::string_view name);
    static std::string medalId(std::string_view name);
    /// One of `Dialog`; never more than one shows.
    static std::string dialog();

protected:
    PortalScenario();
    void TearDown() override { quit(); }

    void launchWithPortal(std::vector<std::string> options = {});
    /// Both end at the main menu, with the start's API events read.
    void startAsGuest(std::vector<std::string> options = {});
    void startSignedIn(std::vector<std::string> options = {});
    /// Switches one of the game's settings off, such as "achivments", for the next start.
    void switchOff(std::string_view setting);

    /// Calls a member of the API.
    platform::Value api(std::string_view member, const platform::List& arguments = {});
    /// The names of the API's events since the last call.
    std::vector<std::string> events() { return effectNames("api_event"); }

    static bool modal();
    /// Waits until that dialog shows and no request is out; throws when it does not.
    void awaitDialog(std::string_view expected);
    /// Waits for the dialog, and presses its button of that name.
    void choose(std::string_view expected, std::string_view button);
    void closeDialog(std::string_view expected) { choose(expected, "btn_close"); }
    bool showsText(std::string_view part);

    /// Replaces the text of an input field, by keyboard.
    void fill(std::string_view field, std::string_view text);
    bool marked(std::string_view field);
    /// Goes through the sign-in dialog.
    void signIn(std::string_view nickname = dev_portal::kPlayer);
    /// Slides the top panel out and presses one of its buttons.
    void pressOnPanel(std::string_view button);

    std::size_t countOf(std::string_view method) const { return portal->calls(method).size(); }
    /// The named arguments of the latest call of that method.
    platform::Record lastCall(std::string_view method) const;

    /// Empty while the portal is down.
    std::optional<dev_portal::DevPortal> portal{std::in_place};
};

}  // namespace support

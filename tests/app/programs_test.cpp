/*
 * Runs the built programs as child processes and judges them by exit status, output and errors.
 * Status 0 is a normal end, 1 a game that cannot open its window, and 2 a refused option or
 * settings file. The pilot needs no display and reads commands from its input, whereas the game is
 * run on a virtual display.
 */
#include <gmock/gmock.h>

#include "support/virtual_display.h"

using support::Process;
using support::programPath;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class Programs : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so no saved data passes from one to the
    // next.
    support::TempFolder data;
    const std::string game = programPath("ostrevane");
    const std::string pilot = programPath("ostrevane-pilot");
};

TEST_F(Programs, AnswerHelpAndRefuseABadOptionWithStatusTwo) {
    for (const std::string& program : {game, pilot}) {
        Process helped({program, "--help"});
        EXPECT_EQ(helped.wait(), 0);
        EXPECT_THAT(helped.output(), HasSubstr("--data-dir"));

        // The first text is not JSON. The other two are, but one names an unknown site and the
        // other an unknown language.
        for (
            const char* content :
            {"{", R"({"sites": [{"site_name": "x", "language": "en", "hosts": ["a.test"]}]})",
             R"({"sites": [{"site_name": "pembrisko", "language": "xx", "hosts": ["a.test"]}]})"}) {
            Process refused({program, "--data-dir", data.path(), "--settings",
                             data.write("settings.json", content)});
            EXPECT_EQ(refused.wait(), 2) << content;
            // The pattern must match the whole text, so exactly one line may appear, with the name
            // of the file in it.
            EXPECT_THAT(refused.errors(), MatchesRegex("[^\n]*settings.json[^\n]*\n"));
        }
    }
}

TEST_F(Programs, ThePilotAnswersLineByLineUntilQuit) {
    // The carriage return is ignored and the blank line gets no answer. An unknown command does
    // not end the session, but quit does, so the last wait is never answered.
    Process session({pilot, "--data-dir", data.path()}, "wait 100\r\n\ndance\nquit\nwait 1\n");
    EXPECT_EQ(session.wait(), 0) << session.errors();
    EXPECT_EQ(session.output(), R"({"ok":true}
{"ok":false,"error":"unknown command \"dance\""}
{"ok":true}
)");
}

TEST_F(Programs, WhereNothingCanBeSavedTheySaySoAndPlayOn) {
    // The first obstacle makes every write to a file fail; the second leaves no folder to derive a
    // place for the data from.
    for (const char* obstacle : {"ulimit -f 0", "unset HOME XDG_DATA_HOME"}) {
        // Through a pipe, since the limit would also hold for the file that takes the output.
        const auto script = std::string("(") + obstacle + R"(; exec "$0") 2>&1 | cat)";
        // sh takes the argument after the script as $0, so exec starts the pilot inside the shell
        // that has the obstacle in place.
        Process session({"env", "XDG_DATA_HOME=" + data.path().string(), "sh", "-c", script, pilot},
                        "wait 1000\n");
        // The status is not checked, because a pipeline returns that of its last command, here
        // cat.
        session.wait();
        EXPECT_THAT(session.output(), MatchesRegex(R"(.* save.*\{"ok":true\}.*)")) << obstacle;
    }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoAndFails) {
    // Forcing the x11 driver with an empty DISPLAY makes the window fail on a desktop machine too.
    Process session({"env", "DISPLAY=", "SDL_VIDEODRIVER=x11", game, "--data-dir", data.path()});
    EXPECT_EQ(session.wait(), 1);
    EXPECT_THAT(session.errors(), MatchesRegex("ostrevane: cannot open a window[^\n]*\n"));
}

TEST_F(Programs, TheGameOpensAWindowThatFitsAndEndsCleanlyWhenAskedTo) {
    // Declared before the session so that it is destroyed after it, and the game never loses its
    // display while running.
    const support::VirtualDisplay display;
    Process session({game, "--data-dir", data.path()});
    std::string geometry;
    // The window takes a while to appear and the search fails until then, so it is repeated.
    // geometry keeps the output of the last try.
    ASSERT_TRUE(support::eventually([&] {
        Process search(
            {"xdotool", "search", "--onlyvisible", "--name", "Ostrevane", "getwindowgeometry"});
        const bool found = search.wait() == 0;
        geometry = search.output();
        return found;
    }));
    // 414 by 552 has the 3 to 4 shape of the 768 by 1024 stage.
    EXPECT_THAT(geometry, HasSubstr("414x552"));
    EXPECT_EQ(session.stop(), 0) << session.errors();
}

}  // namespace

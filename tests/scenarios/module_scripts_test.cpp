// Module scripts given through the overlay in place of the shipped ones: whatever they get wrong is
// reported, and the program goes on.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "dev_portal/dev_portal.h"
#include "platform/store/files.h"
#include "scenarios/portal_scenario.h"
#include "support/process.h"
#include "support/scenario.h"

using namespace platform;

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kScripts = "portal_engine/scripts/";
/// Far longer than the pre-game takes, and long enough for a module that starts itself again and
/// again to have done so many times.
constexpr double kLongMs = 60'000;
/// Enough of what a program wrote on standard error to see how it ended.
constexpr std::size_t kShownErrors = 2'000;
/// Long enough for the curtain between two screens to close and open.
constexpr double kCurtainMs = 1300;

/// How many of the lines of the text end with that one.
long countLines(std::string_view text, std::string_view line) {
    long found = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        found += text.substr(start, end - start).ends_with(line) ? 1 : 0;
        start = end + 1;
    }
    return found;
}

class ModuleScripts : public support::Scenario {
protected:
    /// Sets up a run with the overlay, which the game first reads when it starts, at the first
    /// command.
    void launchWithScripts() {
        const auto overlay = folder.path() / "overlay";
        std::filesystem::create_directories(overlay);
        launch({"--overlay", overlay.string()});
    }
    /// Puts a copy of a shipped script in the overlay, with one text replaced.
    void replaceIn(std::string_view script, std::string_view text, std::string_view replacement) {
        std::string copy = readBuiltIn(std::string(kScripts) + std::string(script) + ".xml");
        const auto at = copy.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        writeScript(script, copy.replace(at, text.size(), replacement));
    }
    void writeScript(std::string_view script, std::string_view content) {
        folder.write(fmt::format("overlay/builtin/{}{}.xml", kScripts, script), content);
    }

    long count(std::string_view line) const { return std::ranges::count(reports, line); }

    /// The pre-game runs the pause as its sub-module, and the pause raises its close value as soon
    /// as it starts. Each set answers that value by starting the pause again under the next set,
    /// once from each of those parts of its action: a chain of pauses that goes as deep as there
    /// are sets, and grows by as many times as there are parts at each of them. No module starts
    /// itself, so there is no cycle.
    void writeChainOfPauses(int sets, const std::vector<std::string_view>& parts) {
        std::string listed;
        for (int set = 0; set < sets; ++set) {
            std::string action;
            for (const auto part : parts) {
                if (set + 1 < sets) {
                    action += fmt::format("<{0}>:module:p:set:s{1}</{0}>", part, set + 1);
                }
            }
            listed += fmt::format(
                "<set><id>:set:s{}</id><listeners><listener><event>engine_pause_on_result</event>"
                "<action>{}</action></listener></listeners></set>",
                set, action);
        }
        writeScript("preloader",
                    fmt::format("<module><modules><module><id>:module:p</id>"
                                "<get>module_pause</get><sets>{}</sets></module></modules>"
                                "<start>:module:p:set:s0</start></module>",
                                listed));
        writeScript("pause", "<module><start>:function:handlerOnResult</start></module>");
    }
};

TEST_F(ModuleScripts, AModuleThatStartsItselfIsReportedAtLoadAndRefused) {
    launchWithScripts();
    replaceIn("preloader", "<get>module_intro</get>", "<get>module_preloader</get>");
    wait(kLongMs);
    const std::string cycle =
        "the script of MODULE_PRELOADER runs its sub-modules in a cycle: "
        "module_preloader -> module_preloader";
    EXPECT_EQ(count(cycle), 2) << "once at load, once when the intro was due";
    EXPECT_TRUE(command("state")["ok"].toFlag());
}

TEST_F(ModuleScripts, AnIntroThatStartsThePreloaderIsRefusedAndTheGameGoesOn) {
    launchWithScripts();
    replaceIn("intro", "</module>",
              "<modules><module><id>:module:again</id><get>module_preloader</get></module>"
              "</modules><start>:module:again</start></module>");
    bootToMainMenu();
    const std::string cycle =
        "runs its sub-modules in a cycle: module_intro -> module_preloader -> "
        "module_intro";
    EXPECT_EQ(count("the script of MODULE_PRELOADER " + cycle), 1);
    EXPECT_EQ(count("the script of MODULE_INTRO " + cycle), 2) << "at load, and when refused";
}

TEST_F(ModuleScripts, AScriptTooLargeOrTooDeepForTheReaderIsSaidToBeSoAndTheGameGoesOn) {
    const auto repeated = [](std::string_view text, int times) {
        return fmt::format("{}", fmt::join(std::vector<std::string_view>(times, text), ""));
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {"<module>" + repeated("<a/>", 200'001) + "</module>", "is too large for the reader"},
        {"<module>" + repeated("<a>", 100) + repeated("</a>", 100) + "</module>",
         "is nested too deeply for the reader"},
    };
    for (const auto& [script, fault] : cases) {
        reports.clear();
        launchWithScripts();
        writeScript("intro", script);
        bootToMainMenu();
        EXPECT_THAT(reports, Contains("the script of MODULE_INTRO " + std::string(fault)));
        EXPECT_THAT(reports, Not(Contains(HasSubstr("well-formed"))));
    }
}

TEST_F(ModuleScripts, AListenerThatWouldRunItselfAgainIsRefusedOnceAndTheGameGoesOn) {
    // The pause answers its own close value by raising it again.
    launchWithScripts();
    replaceIn("pause", "<action><present>:function:clearModule</present></action>",
              "<action><before>:function:handlerOnResult</before>"
              "<present>:function:clearModule</present></action>");
    bootToMainMenu();
    command(R"(api pause [])");
    pressWhenReady("btn_play");
    wait(1000);
    EXPECT_EQ(count("the script of MODULE_PAUSE runs the listener of engine_pause_on_result "
                    "again from inside itself"),
              1);
    EXPECT_THAT(effectNames("api_event"), Contains("event_pause_off"));
    EXPECT_FALSE(command("state")["modal"].toFlag());

    // The intro starts a sub-module that ends at once, and starts it again when it has ended.
    reports.clear();
    launchWithScripts();
    replaceIn("intro", "</module>",
              "<modules><module><id>:module:rate</id><get>module_rate_level</get><sets><set>"
              "<id>:set:again</id><listeners><listener>"
              "<event>engine_close_rate_level_on_close_button</event>"
              "<action><present>:module:rate:set:again</present></action>"
              "</listener></listeners></set></sets></module></modules>"
              "<start>:module:rate:set:again</start></module>");
    bootToMainMenu();
    EXPECT_EQ(count("the script of MODULE_INTRO runs the listener of "
                    "engine_close_rate_level_on_close_button again from inside itself"),
              1);
}

TEST_F(ModuleScripts, AChainOfCommandsTooDeepOrTooLongIsCutWithOneLineAndTheGameGoesOn) {
    struct Case {
        int sets;
        std::vector<std::string_view> parts;
        std::string_view line;
    };
    constexpr std::string_view kTooDeep =
        "the script of MODULE_PRELOADER runs commands more than 32 deep in one chain: the rest of "
        "it is not run";
    const Case cases[] = {
        // Deep enough to overflow the stack.
        {8000, {"present"}, kTooDeep},
        // Three pauses for each one before: more than three thousand million in all, but cut
        // where its first branch goes too deep.
        {20, {"before", "present", "after"}, kTooDeep},
        // Not too deep, but thousands of pauses.
        {8,
         {"before", "present", "after"},
         "the script of MODULE_PRELOADER runs more than 64 commands in one chain: the rest of it "
         "is not run"},
    };
    for (const auto& [sets, parts, line] : cases) {
        writeChainOfPauses(sets, parts);
        // A program of its own, which neither a stack overflow nor a chain without end takes down
        // with the test. Past the end of its input it ends by itself.
        support::Process game(
            {support::programPath("ostrevane-pilot"), "--data-dir", dataDir().string(), "--overlay",
             (folder.path() / "overlay").string()},
            "wait 5000\nstate\n");
        const bool ended = support::eventually([&] { return game.ended(); });
        EXPECT_TRUE(ended) << sets << " sets: still busy a minute later";
        // Killed only when it is still busy.
        EXPECT_EQ(game.stop(SIGKILL), 0) << sets << " sets";

        // Beside this line is one about the intro, which the pre-game's code starts by the name
        // that the shipped script gives it.
        const auto errors = game.errors();
        EXPECT_EQ(countLines(errors, line), 1) << errors.substr(0, kShownErrors);
        const auto answers = game.output();
        EXPECT_EQ(answers.find("\"ok\":false"), std::string::npos) << answers;
        EXPECT_EQ(std::ranges::count(answers, '\n'), 2) << answers;
    }
}

TEST_F(ModuleScripts, ALeaderBoardThatAsksForItsPageOnEveryReplyHoldsUpNoWait) {
    // Every reply asks for the page again, so that a request is always open, though each chain of
    // commands stays within its bounds.
    const dev_portal::DevPortal portal;
    portal.writeSetup(folder.path());
    // Only to read the shipped script: the game runs in a program of its own.
    launchWithScripts();
    replaceIn("view_score", "<present>:function:handlerGetScoreFirst</present>",
              "<present>:gateway:game:set:get_score</present>");
    constexpr int kCommands = 6;
    // So that a wait that never ends fails the test rather than hanging it.
    support::Process game(
        {support::programPath("ostrevane-pilot"), "--data-dir", dataDir().string(), "--settings",
         (folder.path() / "settings.json").string(), "--overlay",
         (folder.path() / "overlay").string()},
        // Past the pre-game to the main menu, then the leader board.
        fmt::format("wait 20000\npress PlayButton\nwait 5000\napi viewScore [\"{}\"]\n"
                    "wait 1000\nstate\n",
                    support::PortalScenario::boardId("Arcade Mode")));
    const bool ended = support::eventually([&] { return game.ended(); });
    EXPECT_TRUE(ended) << "still busy a minute later, with " << portal.calls("getScore").size()
                       << " pages asked";
    // Killed only when it is still busy.
    EXPECT_EQ(game.stop(SIGKILL), 0) << game.errors().substr(0, kShownErrors);

    const auto answers = game.output();
    EXPECT_EQ(answers.find("\"ok\":false"), std::string::npos) << answers;
    EXPECT_EQ(std::ranges::count(answers, '\n'), kCommands) << answers;
    EXPECT_THAT(answers, HasSubstr("\"modal\":true")) << "the leader board is still open";
    // One page a frame at most, as in the window: the one asked by the command, and one more after
    // each of the sixty frames of the wait.
    constexpr std::size_t kMostPages = 61;
    const std::size_t pages = portal.calls("getScore").size();
    EXPECT_GT(pages, 1U) << "every reply asks again";
    EXPECT_LE(pages, kMostPages);
}

TEST_F(ModuleScripts, APauseWhoseScriptCannotBeUsedEndsAtOnceAndLeavesTheGamePlayable) {
    namespace fs = std::filesystem;
    struct Case {
        std::string_view name;
        std::function<void(const fs::path& script)> plant;
        /// What the one line about it says.
        std::string_view line;
        /// The file gives way to the shipped one, whose dialog shows.
        bool shipped;
    };
    const auto written = [this](std::string_view content) {
        return [this, content](const fs::path&) { writeScript("pause", content); };
    };
    const Case cases[] = {
        {"not well-formed", written("<module><start>"),
         "the script of MODULE_PAUSE is not well-formed XML", false},
        {"without the dialog that it starts",
         written("<module><start>:form:pause:set:pause</start></module>"),
         "the script of MODULE_PAUSE names the unknown :form:pause", false},
        {"without a start", written("<module/>"), "the script of MODULE_PAUSE has no start command",
         false},
        // All that the pause needs, under a root that is no module.
        {"of another root",
         [this](const fs::path&) {
             std::string copy = readBuiltIn(std::string(kScripts) + "pause.xml");
             for (const auto& [tag, renamed] :
                  {std::pair{"<module>", "<sites>"}, std::pair{"</module>", "</sites>"}}) {
                 copy.replace(copy.find(tag), std::string_view(tag).size(), renamed);
             }
             writeScript("pause", copy);
         },
         "the script of MODULE_PAUSE is no module: its root is <sites>", false},
        {"empty", written(""), "pause.xml reads empty, and is not used", true},
        // Such a file tells its size as nothing, and the reader takes it at its word.
        {"a link to a file of the system that reads empty",
         [](const fs::path& script) {
             fs::create_directories(script.parent_path());
             fs::create_symlink("/proc/self/timers", script);
         },
         "pause.xml reads empty, and is not used", true},
    };
    for (const auto& [name, plant, line, shipped] : cases) {
        SCOPED_TRACE(name);
        reports.clear();
        launchWithScripts();
        const auto script = folder.path() / "overlay/builtin" / kScripts / "pause.xml";
        fs::remove(script);
        plant(script);
        bootToMainMenu();
        effects("api_event");
        command("api pause []");
        if (shipped) {
            pressWhenReady("btn_play");
        }
        wait(1000);
        EXPECT_EQ(std::ranges::count_if(reports,
                                        [](std::string_view report) {
                                            return report.find("pause") != std::string::npos ||
                                                   report.find("PAUSE") != std::string::npos;
                                        }),
                  1)
            << fmt::format("{}", fmt::join(reports, "\n"));
        EXPECT_THAT(reports, Contains(testing::EndsWith(line)));
        EXPECT_EQ(effectNames("api_event"),
                  (std::vector<std::string>{"event_pause_on", "event_pause_off"}));
        EXPECT_FALSE(command("state")["modal"].toFlag());
        pressWhenReady("_AssetMainMenuPlayBtn");
        pressWhenReady("_AssetMissionsBtn");
        wait(kCurtainMs);
        // A first game opens with its help.
        EXPECT_THAT(command("state")["screens"].toText(), testing::StartsWith("GameForm"));
    }
}

TEST_F(ModuleScripts, ADialogWithoutItsSkinIsReportedAtLoadAndNotBuilt) {
    launchWithScripts();
    replaceIn("preloader", "<forms>",
              "<forms><form><id>:form:bare</id><class>FormAlert</class></form>");
    bootToMainMenu();
    EXPECT_EQ(count("the script of MODULE_PRELOADER gives :form:bare no skin"), 1);
}

}  // namespace

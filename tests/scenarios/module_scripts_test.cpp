// Module scripts given through the overlay in place of the shipped ones: whatever they get wrong is
// reported, and the program goes on.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/store/files.h"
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

TEST_F(ModuleScripts, ADialogWithoutItsSkinIsReportedAtLoadAndNotBuilt) {
    launchWithScripts();
    replaceIn("preloader", "<forms>",
              "<forms><form><id>:form:bare</id><class>FormAlert</class></form>");
    bootToMainMenu();
    EXPECT_EQ(count("the script of MODULE_PRELOADER gives :form:bare no skin"), 1);
}

}  // namespace

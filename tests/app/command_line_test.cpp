/*
 * Feeds argument lists to parseCommandLine() and checks which part of its result is filled. Good
 * arguments give options, a mistake gives no options but one line in error, and --help gives a
 * text in answer. Files named by an option are read or looked up during parsing, so the tests
 * write real ones into a temporary folder.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

using namespace platform;
using testing::HasSubstr;
using testing::Not;

namespace app {
namespace {

CommandLine parse(std::vector<std::string> arguments, bool scripted = true) {
    return parseCommandLine({.name = "game", .scripted = scripted}, std::move(arguments));
}

TEST(CommandLine, ReadsOptionsAndLetsTheLastOneWin) {
    const support::TempFolder folder;
    const auto settings = folder.write("settings.json", R"({"api_host": "https://example.com"})");

    // A value may follow its option as the next argument or after an equals sign.
    const auto options =
        parse({"--platform", "ios", "--platform", "browser", "--screen=640x960", "--param", "a=1=2",
               "--param", "b=", "--settings", settings, "--seed", "7"})
            .options.value();

    EXPECT_EQ(options.platform, Platform::Browser);
    EXPECT_EQ(options.screen.value().width, 640);
    EXPECT_EQ(options.screen.value().height, 960);
    // Only the first equals sign separates name and value, so "a=1=2" gives "1=2". An empty value
    // is allowed, whereas an empty name is refused in the next test.
    EXPECT_EQ(options.launchParameters, (Record{{"a", "1=2"}, {"b", ""}}));
    EXPECT_EQ(options.settings.api_host, "https://example.com");
    EXPECT_EQ(options.seed, 7U);
}

TEST(CommandLine, ABadOptionGivesOneLineThatNamesIt) {
    const support::TempFolder folder;
    // Each case starts with the argument that the message has to name, since the loop looks for
    // front() in the error.
    const std::vector<std::string> cases[] = {
        {"--colour"},
        {"stray"},
        {"--platform", "toaster"},
        {"--screen"},
        {"--screen", "768"},
        {"--screen", "0x10"},
        {"--screen", "10x10x10"},
        {"--screen", "99999x10"},
        {"--screen", "1\n2"},
        {"--param", "name"},
        {"--param", "=value"},
        {"--seed", "-1"},
        {"--now", "noon"},
        {"--overlay", folder.path() / "missing"},
        {"--game-config", folder.path() / "missing"},
        {"--settings", folder.path() / "missing"},
        {"--settings", folder.write("list.json", "[]")},
    };
    for (const auto& arguments : cases) {
        const auto commandLine = parse(arguments);
        EXPECT_FALSE(commandLine.options) << arguments.back();
        EXPECT_THAT(commandLine.error, HasSubstr(arguments.front()));
        // One of the screen sizes contains a line break, which must not reach the message as it
        // is.
        EXPECT_THAT(commandLine.error, Not(HasSubstr("\n")));
    }
}

TEST(CommandLine, AnAddressThatIsNoWebAddressIsRefusedWithoutShowingIt) {
    for (const char* url : {"file:///secret", "secret.example/?session=1", "ftp://secret"}) {
        const auto commandLine = parse({"--url", url});
        EXPECT_FALSE(commandLine.options) << url;
        EXPECT_THAT(commandLine.error, HasSubstr("--url"));
        // An address can carry session data in its query, so the message names the option and
        // leaves the value out.
        EXPECT_THAT(commandLine.error, Not(HasSubstr("secret")));
    }
    EXPECT_EQ(parse({"--url", "https://example.com/play?a=1"}).options.value().url,
              "https://example.com/play?a=1");
}

TEST(CommandLine, OnlyAScriptedProgramTakesASeed) {
    EXPECT_FALSE(parse({"--seed", "7"}, false).options);
    // The help follows the same switch as the parser, so it never offers an option that would be
    // refused.
    EXPECT_THAT(parse({"--help"}, false).answer, Not(HasSubstr("--seed")));
    EXPECT_THAT(parse({"--help"}, true).answer, HasSubstr("--seed"));
}

}  // namespace
}  // namespace app

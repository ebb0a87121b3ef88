/*
 * Looks files up in two folders, the application's own and an overlay whose files take precedence.
 * Each test builds both folders in a temporary place and points the run's folders at them before
 * reading. Covered are delayed loading, built-in documents that ignore the overlay, and overlay
 * entries that cannot be used.
 */
#include "platform/store/files.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/store/disk.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(Files, LoadLaterFromTheOverlayFirstAndNeverFromOutside) {
    platform::Run run;
    const support::TempFolder root;
    folders().application = root.path() / "app";
    folders().overlay = root.path() / "overlay";
    root.write("app/xml/a", "packaged a");
    root.write("app/xml/b", "packaged b");
    root.write("overlay/xml/b", "overlaid b");
    const std::string secret = root.write("secret", "secret");

    std::vector<std::string> loaded;
    // In order: packaged only, overlaid, missing, a folder, a path that climbs out, and an
    // absolute path. The last four all come back as nothing, and the file outside does exist, so
    // its refusal is not just a missing file.
    for (const char* path :
         {"xml/a", "xml/b", "xml/c", "xml", "xml/../../secret", secret.c_str()}) {
        loadFile(path, {&run, [&](const std::optional<Bytes>& content) {
                            loaded.emplace_back(content ? asText(*content) : "-");
                        }});
    }
    // The callbacks must not run inside loadFile; they wait for the scheduler, which then delivers
    // them in the order asked.
    EXPECT_TRUE(loaded.empty());
    scheduler().advanceTo(0);
    EXPECT_THAT(loaded, testing::ElementsAre("packaged a", "overlaid b", "-", "-", "-", "-"));
}

TEST(Files, BuiltInDocumentsAreNotOverlaidAndMustBeThere) {
    const platform::Run run;
    const support::TempFolder root;
    folders().application = root.path() / "app";
    folders().overlay = root.path() / "overlay";
    root.write("app/builtin/a.xml", "<open>");
    root.write("overlay/builtin/a.xml", "<closed/>");

    // The overlay's well-formed version is ignored, so the shipped text is returned as it is and
    // fails when parsed as XML.
    EXPECT_EQ(readBuiltIn("a.xml"), "<open>");
    EXPECT_THROW(builtInXml("a.xml"), FatalError);
    EXPECT_THROW(readBuiltIn("missing"), FatalError);
    EXPECT_THROW(readPackaged("missing"), FatalError);
}

TEST(Files, AnOverlaidEntryThatCannotBeReadGivesWayToTheShippedFileWithALine) {
    const platform::Run run;
    std::vector<std::string> reports;
    perRun<Log>().report = [&reports](std::string_view line) { reports.emplace_back(line); };
    const support::TempFolder root;
    folders().application = root.path() / "app";
    folders().overlay = root.path() / "overlay";
    const std::pair<const char*, std::string_view> cases[] = {
        {"builtin/scripts/pause.xml", "64 MiB"},
        {"pictures/a.png", "64 MiB"},
        {"xml/large.xml", "64 MiB"},
        {"xml/empty.xml", "reads empty"},
        // It tells its size as nothing.
        {"xml/system.xml", "reads empty"},
    };
    for (const auto& [path, line] : cases) {
        root.write("app/" + std::string(path), "shipped");
    }
    // A folder stands where a file is expected, which is reported like an oversized file.
    std::filesystem::create_directories(folders().overlay / cases[0].first);
    std::filesystem::create_directories(folders().overlay / cases[1].first);
    // One byte over the limit; growing the file by its size avoids writing the content.
    std::filesystem::resize_file(root.write("overlay/xml/large.xml", ""), kMaxFileBytes + 1);
    root.write("overlay/xml/empty.xml", "");
    std::filesystem::create_symlink("/proc/self/status", folders().overlay / "xml/system.xml");

    for (const auto& [path, line] : cases) {
        // The second lookup must fall back again, but without a second line in the log.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(asText(findPackaged(path).value()), "shipped") << path;
        }
        ASSERT_EQ(reports.size(), 1U) << path << ": one line, the first time";
        EXPECT_THAT(reports[0], testing::HasSubstr(path));
        EXPECT_THAT(reports[0], testing::HasSubstr(line));
        reports.clear();
    }
}

}  // namespace
}  // namespace platform

#include "platform/store/files.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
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
    for (const char* path :
         {"xml/a", "xml/b", "xml/c", "xml", "xml/../../secret", secret.c_str()}) {
        loadFile(path, {&run, [&](const std::optional<Bytes>& content) {
                            loaded.emplace_back(content ? asText(*content) : "-");
                        }});
    }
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

    EXPECT_EQ(readBuiltIn("a.xml"), "<open>");
    EXPECT_THROW(builtInXml("a.xml"), FatalError);
    EXPECT_THROW(readBuiltIn("missing"), FatalError);
    EXPECT_THROW(readPackaged("missing"), FatalError);
}

}  // namespace
}  // namespace platform

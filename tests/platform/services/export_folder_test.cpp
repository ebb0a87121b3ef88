/*
 * Saves files, a picture and a printed page into a temporary folder and reads them back. An empty
 * result from saveFile means success.
 */
#include "platform/services/export_folder.h"

#include <gmock/gmock.h>

#include "platform/codec/picture.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/store/disk.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(ExportFolder, KeepsEveryFileInsideItsFolderAndOverwritesNone) {
    platform::Run run;
    // Silences the log for this run.
    perRun<Log>().report = [](std::string_view) {};
    const support::TempFolder root;
    const auto folder = root.path() / "exports";
    ExportFolder exports(folder);

    // The path part of the name is dropped, so both saves ask for "a.jpg" and the second has to
    // become "a_2.jpg".
    EXPECT_EQ(exports.saveFile("../a.jpg", asBytes("first")), std::nullopt);
    EXPECT_EQ(exports.saveFile("a.jpg", asBytes("second")), std::nullopt);
    EXPECT_EQ(asText(readFile(folder / "a.jpg").value()), "first");
    EXPECT_EQ(asText(readFile(folder / "a_2.jpg").value()), "second");

    exports.addToPhotoLibrary(Bitmap(3, 2, 0xFF00FF00));
    EXPECT_EQ(decodePicture(readFile(folder / "picture.png").value())->pixel(2, 1), 0xFF00FF00);

    exports.print({std::make_shared<Bitmap>(4, 2, 0xFFFF0000), 800, 400, true});
    EXPECT_THAT(std::string(asText(readFile(folder / "print.pdf").value())),
                testing::AllOf(testing::StartsWith("%PDF"), testing::HasSubstr("/Image")));

    // A folder path that is already a file cannot hold anything, so saving must return a
    // complaint.
    EXPECT_NE(ExportFolder(folder / "a.jpg").saveFile("b.jpg", asBytes("x")), std::nullopt);
}

}  // namespace
}  // namespace platform

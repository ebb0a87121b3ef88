#include "platform/store/picture_decoder.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/codec/picture.h"
#include "platform/host/headless/headless_host.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// A decoding that takes as long as the test wants, and one that is done at once.
std::atomic<bool> slowMayEnd = false;
// Written by a decoding and read by the test while both run, hence atomic.
std::atomic<bool> quickHasEnded = false;

// Keeps its thread until the test raises slowMayEnd; a test that forgets to do so would wait for
// ever.
std::optional<PixelBlock> decodeSlowly(ByteView /*file*/) {
    while (!slowMayEnd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return PixelBlock(1, 1);
}

// The flag goes up just before the return, so seeing it does not yet mean that the result has been
// delivered.
std::optional<PixelBlock> decodeQuickly(ByteView /*file*/) {
    quickHasEnded = true;
    return std::nullopt;
}

TEST(PictureDecoder, HandsEachPictureOverOnTheNextFrameInTheOrderAsked) {
    const platform::Run run;
    HeadlessHost host;
    const Bitmap original(3, 2, 0x80402010);
    std::vector<std::string> handedOver;
    // Writes down the name with one pixel's value, or "none" when decoding failed, so that order
    // and content are checked together.
    const auto note = [&](const std::string& name) {
        return Callback<std::shared_ptr<Bitmap>>(
            &run, [&handedOver, name](const std::shared_ptr<Bitmap>& picture) {
                handedOver.push_back(
                    name + (picture ? " " + std::to_string(picture->pixel(2, 1)) : " none"));
            });
    };
    // Owner of the third callback. It is disposed of after the request but before the frame, so
    // its picture must be dropped without a call.
    const auto gone = std::make_shared<Object>();

    pictureDecoder().decode(encodePng(original), decodePicturePixels, note("png"));
    const ByteView text = asBytes("no picture");
    pictureDecoder().decode(Bytes(text.begin(), text.end()), decodePicturePixels, note("text"));
    pictureDecoder().decode(encodePng(original), decodePicturePixels,
                            {gone.get(), [&](const std::shared_ptr<Bitmap>& /*picture*/) {
                                 handedOver.emplace_back("unowned");
                             }});
    gone->dispose();
    EXPECT_TRUE(handedOver.empty());
    // Nothing is handed over inside decode(), and the decoder counts as busy until the frame has
    // delivered the results.
    EXPECT_TRUE(pictureDecoder().busy());

    host.step();
    EXPECT_THAT(handedOver, ElementsAre("png " + std::to_string(0x80402010), "text none"));
    EXPECT_FALSE(pictureDecoder().busy());
}

TEST(PictureDecoder, APictureAskedForByAHandOverComesOnAFrameOfItsOwn) {
    const platform::Run run;
    HeadlessHost host;
    const Bytes file = encodePng(Bitmap(1, 1));
    int handedOver = 0;
    pictureDecoder().decode(
        file, decodePicturePixels,
        {&run, [&](const std::shared_ptr<Bitmap>& /*picture*/) {
             ++handedOver;
             // Asked for during a hand-over, this picture must wait for the next step; otherwise a
             // callback that keeps asking could hold up a frame without end.
             pictureDecoder().decode(
                 file, decodePicturePixels,
                 {&run, [&](const std::shared_ptr<Bitmap>& /*later*/) { ++handedOver; }});
         }});

    host.step();
    EXPECT_EQ(handedOver, 1);
    host.step();
    EXPECT_EQ(handedOver, 2);
}

TEST(PictureDecoder, AWindowGetsThePicturesInTheOrderAskedWhateverTheirSpeed) {
    const platform::Run run;
    std::vector<std::string> handedOver;
    const auto note = [&](const std::string& name) {
        return Callback<std::shared_ptr<Bitmap>>(
            &run, [&handedOver, name](const std::shared_ptr<Bitmap>& /*picture*/) {
                handedOver.push_back(name);
            });
    };
    // The flags are global, so they are reset in case the test runs more than once in a process.
    slowMayEnd = false;
    quickHasEnded = false;
    pictureDecoder().decode({}, decodeSlowly, note("slow"));
    pictureDecoder().decode({}, decodeQuickly, note("quick"));
    // The loop ends only if the quick decoding runs beside the slow one, which is still blocked at
    // this point.
    while (!quickHasEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives the quick one's result the moment that it takes to be ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    EXPECT_FALSE(pictureDecoder().poll());
    EXPECT_TRUE(handedOver.empty()) << "a quick picture overtook a slow one";

    slowMayEnd = true;
    while (!pictureDecoder().poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Brings whatever the successful poll left over, so the check holds whether that poll
    // delivered one picture or both.
    pictureDecoder().settle();
    EXPECT_THAT(handedOver, ElementsAre("slow", "quick"));
}

}  // namespace
}  // namespace platform

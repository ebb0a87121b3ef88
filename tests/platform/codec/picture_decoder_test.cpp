#include "platform/codec/picture_decoder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "platform/codec/picture.h"
#include "platform/core/log.h"
#include "platform/host/headless/headless_host.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// A decoding that takes as long as the test wants, and one that is done at once.
std::atomic<bool> slowMayEnd = false;
// The decoding functions receive nothing but the file, so they share these flags with the tests as
// globals, atomic because workers and test touch them at once.
std::atomic<bool> quickHasEnded = false;

// A test has to set slowMayEnd before its run ends, because ending the run joins the workers and
// this loop would never return.
std::optional<PixelBlock> decodeSlowly(ByteView /*file*/) {
    while (!slowMayEnd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return PixelBlock(1, 1);
}

std::optional<PixelBlock> decodeQuickly(ByteView /*file*/) {
    // Set before the result is returned, so the flag shows that the function ran and not yet that
    // the decoder holds its result.
    quickHasEnded = true;
    return std::nullopt;
}

std::optional<PixelBlock> decodeByThrowing(ByteView /*file*/) {
    throw std::runtime_error("a damaged picture");
}

/// The threads of this process, as the system counts them.
int threadsOfTheProcess() {
    // This file exists on Linux; where it cannot be read, the count is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::stoi(line.substr(line.find(':') + 1));
        }
    }
    return 0;
}

/// Decodings held back until the test lets them go, which note the threads they ran on.
std::mutex heldMutex;
// Guarded by heldMutex, as several workers insert at the same time.
std::set<std::thread::id> heldThreads;
std::atomic<bool> heldMayEnd = false;

std::optional<PixelBlock> decodeWhenLetGo(ByteView /*file*/) {
    {
        const std::scoped_lock lock(heldMutex);
        heldThreads.insert(std::this_thread::get_id());
    }
    while (!heldMayEnd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return PixelBlock(1, 1);
}

/// A callback that notes the picture's width, or "none".
Callback<std::shared_ptr<Bitmap>> noting(const Object& owner, std::vector<std::string>& notes) {
    // The callback is tied to its owner and keeps a reference to the notes, so they must outlive
    // any hand-over.
    return {&owner, [&notes](const std::shared_ptr<Bitmap>& picture) {
                notes.push_back(picture ? std::to_string(picture->width()) : "none");
            }};
}

TEST(PictureDecoder, HandsEachPictureOverOnTheNextFrameInTheOrderAsked) {
    const platform::Run run;
    HeadlessHost host;
    const Bitmap original(3, 2, 0x80402010);
    std::vector<std::string> handedOver;
    const auto note = [&](const std::string& name) {
        return Callback<std::shared_ptr<Bitmap>>(
            &run, [&handedOver, name](const std::shared_ptr<Bitmap>& picture) {
                // Pixel (2, 1) is the last one of the 3 by 2 picture, so its value also shows that
                // the whole picture came through.
                handedOver.push_back(
                    name + (picture ? " " + std::to_string(picture->pixel(2, 1)) : " none"));
            });
    };
    const auto gone = std::make_shared<Object>();

    pictureDecoder().decode(encodePng(original), decodePicturePixels, note("png"));
    const ByteView text = asBytes("no picture");
    pictureDecoder().decode(Bytes(text.begin(), text.end()), decodePicturePixels, note("text"));
    pictureDecoder().decode(encodePng(original), decodePicturePixels,
                            {gone.get(), [&](const std::shared_ptr<Bitmap>& /*picture*/) {
                                 handedOver.emplace_back("unowned");
                             }});
    // The owner goes while its decoding is still under way, so its callback must not be called.
    gone->dispose();
    EXPECT_TRUE(handedOver.empty());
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
             // Asks for a second picture from within the first one's hand-over. It must wait for
             // the next step, or a chain of such requests could keep a single frame busy without
             // end.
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
    // The flags outlive each test, so they are reset before the first decoding is started.
    slowMayEnd = false;
    quickHasEnded = false;
    // The slow decoding occupies one worker until it is released. The quick one needs a second
    // worker, or the wait below would not end.
    pictureDecoder().decode({}, decodeSlowly, note("slow"));
    pictureDecoder().decode({}, decodeQuickly, note("quick"));
    while (!quickHasEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives the quick one's result the moment that it takes to be ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // The quick result is held behind the slow one, so there is nothing to hand over yet.
    EXPECT_FALSE(pictureDecoder().poll());
    EXPECT_TRUE(handedOver.empty()) << "a quick picture overtook a slow one";

    slowMayEnd = true;
    while (!pictureDecoder().poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The poll above may have handed over only the first picture; settle() brings whatever is
    // left.
    pictureDecoder().settle();
    EXPECT_THAT(handedOver, ElementsAre("slow", "quick"));
}

TEST(PictureDecoder, ADecodingThatThrowsGivesAnEmptyCallbackAndTheOthersStillCome) {
    const platform::Run run;
    HeadlessHost host;
    std::vector<std::string> reports;
    // Catches the log's lines, so the test can see that the exception's text is reported and not
    // lost.
    perRun<Log>().report = [&](std::string_view line) { reports.emplace_back(line); };
    std::vector<std::string> handedOver;
    pictureDecoder().decode(encodePng(Bitmap(3, 1)), decodePicturePixels, noting(run, handedOver));
    pictureDecoder().decode({}, decodeByThrowing, noting(run, handedOver));
    pictureDecoder().decode(encodePng(Bitmap(5, 1)), decodePicturePixels, noting(run, handedOver));

    host.step();
    EXPECT_THAT(handedOver, ElementsAre("3", "none", "5"));
    EXPECT_FALSE(pictureDecoder().busy());
    EXPECT_THAT(reports, ElementsAre(testing::HasSubstr("a damaged picture")));
}

TEST(PictureDecoder, ManyPicturesShareAFixedNumberOfThreads) {
    constexpr int kPictures = 16;
    const platform::Run run;
    HeadlessHost host;
    heldMayEnd = false;
    heldThreads.clear();
    // Counted before the first decoding is asked for, so the difference below includes the workers
    // that it starts.
    const int threadsBefore = threadsOfTheProcess();
    std::vector<std::string> handedOver;
    for (int picture = 0; picture < kPictures; ++picture) {
        pictureDecoder().decode({}, decodeWhenLetGo, noting(run, handedOver));
    }
    // Taken while no decoding can finish, with 16 asked for, so a decoder that started one thread
    // per picture would show here.
    const int threadsWhileHeld = threadsOfTheProcess();
    heldMayEnd = true;
    host.step();

    EXPECT_EQ(threadsWhileHeld - threadsBefore, PictureDecoder::kWorkers);
    // Only an upper bound, because a worker may get its first turn after the others have done all
    // the work. The set is read without the lock since every decoding has been handed over by now.
    EXPECT_LE(heldThreads.size(), std::size_t{PictureDecoder::kWorkers});
    EXPECT_EQ(handedOver, std::vector<std::string>(kPictures, "1"));
}

TEST(PictureDecoder, EndingTheRunJoinsTheWorkersAndCallsNothingBack) {
    std::vector<std::string> handedOver;
    const Bytes file = encodePng(Bitmap(64, 64));
    {
        // The run ends with this block while its decodings may still be waiting, running or
        // finished but not handed over. None of them may reach the notes, which outlive the run.
        const platform::Run run;
        for (int picture = 0; picture < 16; ++picture) {
            pictureDecoder().decode(file, decodePicturePixels, noting(run, handedOver));
        }
    }
    EXPECT_TRUE(handedOver.empty());
}

TEST(PictureDecoder, WithoutWorkersItDecodesOnePictureEachTimeTheLoopPolls) {
    const platform::Run run;
    // With no workers, decode() only queues the picture, and the decoding itself happens inside
    // poll(), one picture per call.
    PictureDecoder decoder(0);
    std::vector<std::string> handedOver;
    decoder.decode(encodePng(Bitmap(3, 1)), decodePicturePixels, noting(run, handedOver));
    decoder.decode(encodePng(Bitmap(5, 1)), decodePicturePixels, noting(run, handedOver));
    EXPECT_TRUE(handedOver.empty());

    EXPECT_TRUE(decoder.poll());
    EXPECT_THAT(handedOver, ElementsAre("3"));
    // Finishes the remaining queue in one go, without waiting for further polls.
    decoder.settle();
    EXPECT_THAT(handedOver, ElementsAre("3", "5"));
    EXPECT_FALSE(decoder.busy());
}

}  // namespace
}  // namespace platform

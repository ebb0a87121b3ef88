/*
 * Plays generated wave files from a temporary application folder and checks what is heard and when
 * a sound completes. Most tests read samples straight from the stream that the fixture's output
 * keeps, while completion follows the scheduler's clock and needs no output. The last two tests
 * use the SDL output instead, once with its dummy driver and once with a driver that does not
 * exist.
 */
#include "platform/audio/sound.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/audio/sound_stream.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/host/sdl/sdl_audio.h"
#include "platform/store/files.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

struct KeptOutput final : SoundOutput {
    // Holds a reference to the caller's pointer, so each new sound replaces the stream that the
    // test sees.
    explicit KeptOutput(std::shared_ptr<SoundStream>& into) : last(into) {}
    void play(std::shared_ptr<SoundStream> stream) override { last = std::move(stream); }
    std::shared_ptr<SoundStream>& last;
};

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        std::string folder = testing::TempDir() + "sounds-XXXXXX";
        // mkdtemp writes the final name over the X characters in place, which is why the string is
        // not const.
        folders().application = mkdtemp(folder.data());
        std::filesystem::create_directories(folders().application / "builtin/sounds");
        // One second of sound at a constant level, so completion times can be read as whole
        // seconds.
        install("second", encodeWave(Samples(kSoundRate * kSoundChannels, 10000)));
        perRun<Audio>().output = std::make_unique<KeptOutput>(stream_);
    }
    ~SoundTest() override { std::filesystem::remove_all(folders().application); }

    static void install(const std::string& name, ByteView file) {
        std::ofstream(folders().application / "builtin/sounds" / (name + ".wav")) << asText(file);
    }

    Samples hear(std::size_t frames) {
        // Filled with -1 so that a sample the stream leaves unwritten is not mistaken for silence.
        Samples samples(frames * kSoundChannels, -1);
        stream_->read(samples);
        return samples;
    }

    platform::Run run_;
    std::shared_ptr<SoundStream> stream_;
};

TEST_F(SoundTest, CompletesOnTheClockAfterAllRepetitionsUnlessStopped) {
    perRun<Audio>().output = nullptr;
    std::vector<double> completions;
    const auto note = [&] { completions.push_back(scheduler().now()); };
    playSound("second")->addEventListener(SoundChannel::SOUND_COMPLETE, &run_, note);
    playSound("second", 3)->addEventListener(SoundChannel::SOUND_COMPLETE, &run_, note);
    const auto stopped = playSound("second", 2);
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE, &run_, note);

    stopped->stop();
    stopped->stop();
    stopped->setVolume(1);
    scheduler().advanceTo(10000);

    // One second played once ends at 1000 and three times at 3000. The stopped sound would have
    // ended at 2000 but reports nothing.
    EXPECT_THAT(completions, ElementsAre(1000, 3000));
}

TEST_F(SoundTest, OnlyRealSoundsStart) {
    install("text", asBytes(std::string(100, 'x')));
    install("empty", encodeWave({}));
    std::vector<std::string> heard;
    perRun<Audio>().onSoundStarted = [&](std::string_view name) { heard.emplace_back(name); };

    for (const auto* name : {"missing", "", "text", "empty", "../sounds/second"}) {
        EXPECT_EQ(playSound(name), nullptr) << name;
    }
    playSound("second");

    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(SoundTest, RepetitionsJoinWithoutAGap) {
    install("steps", encodeWave(Samples{1, 2, 3, 4}));
    playSound("steps", 3);

    EXPECT_THAT(hear(3), ElementsAre(1, 2, 3, 4, 1, 2));
    EXPECT_FALSE(stream_->finished());
    // Six samples were taken before, so six of the twelve are left; the rest of the buffer is
    // filled with zeros.
    EXPECT_THAT(hear(4), ElementsAre(3, 4, 1, 2, 3, 4, 0, 0));
    EXPECT_TRUE(stream_->finished());
}

TEST_F(SoundTest, ATruncatedFileEndsInSilence) {
    // The header is whole, but only 6 bytes follow it, which is three 16-bit samples or one and a
    // half stereo frames.
    install("cut", ByteView(encodeWave(Samples(100, 7))).first(kWaveHeaderBytes + 6));
    playSound("cut", 1000);

    EXPECT_THAT(hear(100), Each(0));
    EXPECT_TRUE(stream_->finished());
}

TEST_F(SoundTest, StartsAtItsFirstLevelsAndStopsWithoutAClick) {
    const auto channel = playSound("second");
    channel->setVolume(0.5);
    channel->setPan(0.5);
    // Volume halves 10000 to 5000, and the pan to the right halves the left side again to 2500.
    // Both were set before the first read, so they apply from the first frame.
    EXPECT_THAT(hear(1), ElementsAre(2500, 5000));

    channel->stop();
    const Samples fading = hear(1000);
    // The fade begins at the level last heard on the right side, since a jump to zero would click.
    EXPECT_NEAR(fading[1], 5000, 50);
    EXPECT_EQ(fading.back(), 0);
    EXPECT_TRUE(stream_->finished());
}

TEST_F(SoundTest, TheDeviceOpensAfterTheFirstPictureAndReadsTwoSoundsAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    install("blip", encodeWave(Samples(100, 7)));
    playSound("second", 1000);
    // Playing the next sound overwrites stream_, so the long one is kept here.
    const auto endless = stream_;
    playSound("blip");
    SdlAudio device;
    device.play(endless);
    device.play(stream_);

    scheduler().countFrame();
    EXPECT_FALSE(stream_->finished());
    scheduler().countFrame();
    // The device reads in real time, apart from the scheduler's clock, so this waits up to ten
    // seconds for the short sound to end.
    for (int i = 0; i < 1000 && !stream_->finished(); ++i) {
        usleep(10000);
    }
    EXPECT_TRUE(stream_->finished());
    EXPECT_FALSE(endless->finished());
}

TEST_F(SoundTest, WithoutADeviceSoundsStillComplete) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio::install();
    const auto channel = playSound("second");
    scheduler().countFrame();
    scheduler().countFrame();

    EXPECT_TRUE(channel->playing());
    scheduler().advanceTo(1000);
    EXPECT_FALSE(channel->playing());
}

}  // namespace
}  // namespace platform

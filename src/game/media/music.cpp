/*
 * Keeps one music player for each run and cross-fades between tracks. A new track moves the
 * current channel to a list of outgoing ones and starts silent itself. One repeating timer then
 * raises the new channel, lowers the outgoing ones, and stops itself when nothing fades any more.
 * The stored volume is the ceiling of the fade-in.
 */
#include "game/media/music.h"

#include <algorithm>

#include "platform/audio/sound.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"

using namespace platform;

namespace game {

namespace {

constexpr int kRepetitions = 1000;
constexpr double kFadeStepMs = 50;
// At the full volume of 0.5 a fade-in takes about 20 steps of 50 ms, a second in all; a fade-out
// takes about 5, a quarter of one.
constexpr double kFadeInStep = 0.025;
constexpr double kFadeOutStep = 0.1;

class Player final : public Object {
public:
    void play(std::string_view track) {
        if (track == activeMusic_) {
            return;
        }
        activeMusic_ = track;
        musicOut();
        startMusic();
        // The timer may still be running from an earlier change of track, and it serves all fades
        // together.
        if (fading() && !timerSub_.running()) {
            timerSub_.startRepeating(kFadeStepMs, {this, &Player::updateMusicValue});
        }
    }

    double volume() const { return musicVolume_; }

    void setVolume(double volume) {
        musicVolume_ = volume;
        if (active_) {
            active_->setVolume(volume);
        }
        for (const auto& channel : musicOutArr_) {
            channel->setVolume(volume);
        }
    }

private:
    bool fading() const { return fadingIn_ || !musicOutArr_.empty(); }

    // updateMusicValue uses active_ without a null check while this flag is set, so a track that
    // could not be opened must leave it false.
    void musicIn() { fadingIn_ = active_ != nullptr; }

    void musicOut() {
        if (active_) {
            musicOutArr_.push_back(std::move(active_));
        }
    }

    void startMusic() {
        iniMusic();
        musicIn();
    }

    void iniMusic() {
        active_ = playSound(activeMusic_, kRepetitions);
        if (active_) {
            active_->setVolume(0);
        }
    }

    void updateMusicValue() {
        if (fadingIn_) {
            const double raised = active_->volume() + kFadeInStep;
            active_->setVolume(std::min(raised, musicVolume_));
            fadingIn_ = raised < musicVolume_;
        }
        for (const auto& channel : musicOutArr_) {
            channel->setVolume(std::max(channel->volume() - kFadeOutStep, 0.0));
            if (channel->volume() == 0) {
                channel->stop();
            }
        }
        // Done after the loop, which must not lose elements while it runs. A channel that ended by
        // itself goes too.
        std::erase_if(musicOutArr_, [](const auto& channel) { return !channel->playing(); });
        if (!fading()) {
            timerSub_.stop();
        }
    }

    std::string activeMusic_;
    std::shared_ptr<SoundChannel> active_;
    bool fadingIn_ = false;
    std::vector<std::shared_ptr<SoundChannel>> musicOutArr_;
    double musicVolume_ = Music::kFullVolume;
    Timer timerSub_;
};

}  // namespace

void Music::play(std::string_view track) {
    perRun<Player>().play(track);
}

double Music::volume() {
    return perRun<Player>().volume();
}

void Music::setVolume(double volume) {
    perRun<Player>().setVolume(volume);
}

}  // namespace game

/*
 * Holds the last channel started under each id in a map that belongs to the run, so that a replay
 * can stop its predecessor and a change of volume can reach the sounds. The volume is stored apart
 * from the channels, and a new channel takes it from there.
 */
#include "game/media/sound_fx.h"

#include "game/data/by_name.h"
#include "game/utils/game_utils.h"
#include "platform/core/run.h"

using namespace platform;

namespace game {

namespace {

struct Effects {
    ByName<std::shared_ptr<SoundChannel>> soundArchByID;
    double soundVolume = SoundFX::kFullVolume;
};

}  // namespace

std::shared_ptr<SoundChannel> SoundFX::play(std::string_view id, std::string_view sName) {
    // Comes before the insertion, since emplace does not overwrite an entry: the old sound must be
    // stopped and out of the map.
    removeSoundByID(id);
    auto channel = playSound(sName);
    if (channel) {
        channel->setVolume(volume());
        perRun<Effects>().soundArchByID.emplace(id, channel);
    }
    return channel;
}

void SoundFX::playRandom(std::span<const std::string_view> names) {
    if (!names.empty()) {
        play(GameUtils::pickRandom(names));
    }
}

void SoundFX::removeSoundByID(std::string_view id) {
    auto& channels = perRun<Effects>().soundArchByID;
    if (const auto found = channels.find(id); found != channels.end()) {
        found->second->stop();
        channels.erase(found);
    }
}

double SoundFX::volume() {
    return perRun<Effects>().soundVolume;
}

void SoundFX::setVolume(double volume) {
    Effects& effects = perRun<Effects>();
    effects.soundVolume = volume;
    for (const auto& [id, channel] : effects.soundArchByID) {
        channel->setVolume(volume);
    }
}

}  // namespace game

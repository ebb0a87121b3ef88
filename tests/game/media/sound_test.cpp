/*
 * Checks that starting a sound effect under an id already in use ends the earlier one, and that
 * the music's fade timer goes idle after a change of track. Each test opens a Run first; the music
 * test then moves the scheduler's clock by hand.
 */
#include <gtest/gtest.h>

#include "game/controller/sounds_repository.h"
#include "game/media/music.h"
#include "game/media/sound_fx.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"

using namespace platform;

namespace game {
namespace {

TEST(SoundFX, ASoundStartsOverUnderItsIdAndFollowsTheVolume) {
    const platform::Run run;
    const auto first = SoundFX::play("id", SoundsRepository::ASSET_SOUND_CLICK);
    const auto second = SoundFX::play("id", SoundsRepository::ASSET_SOUND_CLICK);
    EXPECT_FALSE(first->playing());
    SoundFX::setVolume(0);
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(second->volume(), 0);
    EXPECT_EQ(SoundFX::play("id", "NoSuchSound"), nullptr);
}

TEST(Music, TheFadeTimerRestsOnceTheNewTrackIsIn) {
    const platform::Run run;
    const auto fading = [] { return *scheduler().nextDueTime() <= scheduler().now() + 50; };
    Music::play(SoundsRepository::ASSET_MUSIC_MENU);
    scheduler().advanceTo(500);
    Music::play(SoundsRepository::ASSET_MUSIC_GAMEPLAY);
    scheduler().advanceTo(1450);
    EXPECT_TRUE(fading());
    scheduler().advanceTo(1600);
    // Asking again for the track already playing must not begin a new fade, so nothing is due
    // within 50 of now.
    Music::play(SoundsRepository::ASSET_MUSIC_GAMEPLAY);
    EXPECT_FALSE(fading());
}

}  // namespace

}  // namespace game

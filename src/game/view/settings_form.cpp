/*
 * Turns two radio buttons into switches for sound effects and music. On creation the stored
 * settings decide how the buttons look. A touch then flips a button and copies its state into a
 * global flag, and `applySwitches` works out both volumes from the two flags and stores them.
 */
#include "game/view/settings_form.h"

#include "game/controller/storage_data_manager.h"
#include "game/core/game_area.h"
#include "game/core/language/language_dictionary.h"
#include "game/data/global.h"
#include "game/media/music.h"
#include "game/media/sound_fx.h"
#include "game/ui/components/button_radio.h"
#include "platform/display/input/touch_event.h"

using namespace platform;

namespace game {

namespace {

constexpr std::string_view kSoundToggle = "soundRadioBtn";
constexpr std::string_view kMusicToggle = "musicRadioBtn";

void applySwitches() {
    SoundFX::setVolume(global().soundOn ? SoundFX::kFullVolume : 0);
    Music::setVolume(global().musicOn ? Music::kFullVolume : 0);
    // Stores the volumes as read back, so both must have been set by now.
    StorageDataManager::saveSettingsData(SoundFX::volume(), Music::volume());
}

}  // namespace

void SettingsForm::create() {
    Form::create();
    translate("titleTxt", LanguageDictionary::SETTINGS);
    const SavedSettings saved = StorageDataManager::getSavedSettData();
    element<ButtonRadio>(kSoundToggle)->setIncluded(saved.soundOn());
    element<ButtonRadio>(kMusicToggle)->setIncluded(saved.musicOn());
}

void SettingsForm::onButton(std::string_view buttonName) {
    if (buttonName == "closeBtn") {
        GameArea::getInstance().destroyForm(Forms::SettingsForm);
    }
}

void SettingsForm::onTouchBegan(const Touch& touch) {
    auto* toggle = dynamic_cast<ButtonRadio*>(touch.target.get());
    if (!toggle) {
        return;
    }
    playClick();
    toggle->setIncluded(!toggle->included());
    // A toggle with any name but the sound one counts as the music switch.
    bool& switchedOn = toggle->name == kSoundToggle ? global().soundOn : global().musicOn;
    switchedOn = toggle->included();
    applySwitches();
}

}  // namespace game

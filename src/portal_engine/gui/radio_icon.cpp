/*
 * Keeps a two-state icon in step with the music, the sound or the full screen mode. A click goes
 * through setChecked, which raises ON_CHANGE, and the subclass's listener passes the new state on
 * to the setting. A change reported by the engine or the stage comes back through show, which only
 * redraws. Construction reads the current setting but attaches no listeners, so iniEvents has to
 * be called before the icon reacts.
 */
#include "portal_engine/gui/radio_icon.h"

#include "platform/display/input/pointer_event.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/engine_sound.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

using namespace platform;

namespace {

bool isFullScreen() {
    return EngineGlobal::stage().displayState() == DisplayState::FullScreen;
}

}  // namespace

RadioIcon::RadioIcon(std::shared_ptr<MovieClip> skin, bool checked)
    : skin_(std::move(skin)), b_checked_(checked) {
    iniSkin();
}

void RadioIcon::iniEvents() {
    skin_->touchChildren = false;
    skin_->handCursor = true;
    skin_->addEventListener(PointerEvent::CLICK, this, [this] { setChecked(!b_checked_); });
}

// Covers the four objects that the base and its subclasses listen on, so no subclass needs a
// version of its own. A subclass that listens elsewhere would have to be added here.
void RadioIcon::clearEvents() {
    skin_->removeEventListeners(this);
    removeEventListeners(this);
    EngineGlobal::engine().removeEventListeners(this);
    EngineGlobal::stage().removeEventListeners(this);
}

// The flag is stored before the event goes out, because the subclasses' listeners read checked()
// and not the event's value.
void RadioIcon::setChecked(bool checked) {
    show(checked);
    dispatchEvent(RadioIconEvent::ON_CHANGE, checked);
}

void RadioIcon::show(bool checked) {
    b_checked_ = checked;
    iniSkin();
}

RadioIconMusic::RadioIconMusic(std::shared_ptr<MovieClip> skin)
    : RadioIcon(std::move(skin), EngineMusic::music()) {}

void RadioIconMusic::iniEvents() {
    RadioIcon::iniEvents();
    addEventListener(RadioIconEvent::ON_CHANGE, this, [this] { EngineMusic::setMusic(checked()); });
    EngineGlobal::engine().addEventListener(EngineEvent::CHANGE_MUSIC, this,
                                            &RadioIconMusic::follow);
}

RadioIconSound::RadioIconSound(std::shared_ptr<MovieClip> skin)
    : RadioIcon(std::move(skin), EngineSound::sound()) {}

void RadioIconSound::iniEvents() {
    RadioIcon::iniEvents();
    addEventListener(RadioIconEvent::ON_CHANGE, this, [this] { EngineSound::setSound(checked()); });
    EngineGlobal::engine().addEventListener(EngineEvent::CHANGE_SOUND, this,
                                            &RadioIconSound::follow);
}

RadioIconFullScreen::RadioIconFullScreen(std::shared_ptr<MovieClip> skin)
    : RadioIcon(std::move(skin), isFullScreen()) {}

void RadioIconFullScreen::iniEvents() {
    RadioIcon::iniEvents();
    addEventListener(RadioIconEvent::ON_CHANGE, this, [this] {
        EngineGlobal::stage().setDisplayState(checked() ? DisplayState::FullScreen
                                                        : DisplayState::Normal);
    });
    // The state is read back from the stage, so the icon also follows a switch that it did not
    // start.
    EngineGlobal::stage().addEventListener(RuntimeStage::FULL_SCREEN, this,
                                           [this] { show(isFullScreen()); });
}

}  // namespace portal_engine

#include "platform/store/key_store.h"
#include "platform/store/store.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/engine_sound.h"

namespace portal_engine {

using namespace platform;

namespace {

Store& engineStore() {
    return localStore("tavrolin_shared_object");
}

void restoreLanguage() {
    const Value stored = EngineGlobal::getStoreValue(EngineGlobal::LANGUAGE);
    if (!stored.text().empty()) {
        EngineDictionary::setLanguage(stored.text());
    } else if (EngineGlobal::game_info().multilanguage()) {
        EngineDictionary::setLanguage(deviceLanguage());
    } else {
        EngineDictionary::setLanguage(EngineDictionary::ENG);
    }
}

bool storedSwitch(std::string_view key) {
    const Value stored = EngineGlobal::getStoreValue(key);
    return stored.isNone() || stored.toFlag();
}

}  // namespace

void EngineGlobal::set_game_info(const portal_api::TavrolinApiGameInfo& info) {
    game_info() = info;
    restoreLanguage();
    EngineMusic::setMusic(storedSwitch(MUSIC));
    EngineSound::setSound(storedSwitch(SOUND));
}

Record EngineGlobal::store_entry() {
    return engineStore().data[game_name()].record();
}

Value EngineGlobal::getStoreValue(std::string_view key) {
    return engineStore().data[game_name()][key];
}

void EngineGlobal::setStoreValue(std::string_view key, Value value) {
    Record entry = store_entry();
    entry.set(key, std::move(value));
    engineStore().data.set(game_name(), std::move(entry));
    // Not left to the exit: a kill would lose a setting, or undo a sign-out.
    engineStore().flush();
}

std::string EngineGlobal::session_id() {
    return keyStore().unseal(getStoreValue(SESSION_ID).text()).value_or(std::string(kNoSession));
}

void EngineGlobal::set_session_id(std::string_view id) {
    setStoreValue(SESSION_ID, keyStore().seal(id));
}

}  // namespace portal_engine

#include "portal_engine/engine_global.h"

#include <algorithm>
#include <stdexcept>

#include "platform/codec/cipher.h"
#include "platform/codec/digest.h"
#include "platform/codec/packed_object.h"
#include "platform/core/device.h"
#include "platform/core/scheduler.h"
#include "platform/display/runtime_stage.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_api/utils/url.h"
#include "portal_engine/engine.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/utils/email_address.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

constexpr std::string_view kVersion = "1.0.89";
constexpr std::string_view kPayloadKey = "value";
constexpr std::size_t kClientHashBytes = 16;

struct Hub {
    bool localDebug = false;
    std::string version{kVersion};
    Weak<Engine> engine;
    TavrolinApiGameInfo gameInfo;
    bool signedIn = false;
    std::string clientHash;
    std::string ads{EngineGlobal::UNSET};
    Record options;
    std::optional<std::string> domain;
};

Hub& hub() {
    return perRun<Hub>();
}

}  // namespace

void EngineGlobal::ini() {
    hub().version = kVersion;
    if (local_debug()) {
        hub().version += "-dbg";
    }
    if (TavrolinApiGlobal::local_debug()) {
        hub().version += "-api-dbg";
    }
}

bool EngineGlobal::local_debug() {
    return hub().localDebug;
}

void EngineGlobal::set_local_debug(bool on) {
    hub().localDebug = on;
}

const std::string& EngineGlobal::version() {
    return hub().version;
}

const std::string& EngineGlobal::xml_domain() {
    return local_debug() ? settings().debug_asset_host : settings().asset_host;
}

std::string EngineGlobal::xml_skins_url() {
    return xml_domain() + "/api/xml/skins.xml";
}

std::string EngineGlobal::xml_sites_url() {
    return xml_domain() + "/api/xml/sites.xml";
}

std::string EngineGlobal::gateway_url() {
    const std::string& host = local_debug() ? settings().debug_api_host : settings().api_host;
    return host + "/amf-services/services/";
}

const std::string& EngineGlobal::url_default() {
    return settings().url_default;
}

const std::string& EngineGlobal::newgrounds_api_url() {
    return settings().newgrounds_api_url;
}

const std::string& EngineGlobal::tracker_key() {
    return settings().tracker_key;
}

std::string EngineGlobal::stamped(std::string_view address) {
    return std::string(address) + "?" + version() + "_" + TavrolinApiGlobal::getCashDay();
}

RuntimeStage& EngineGlobal::stage() {
    return runtimeStage();
}

Engine& EngineGlobal::engine() {
    if (!hub().engine) {
        throw std::logic_error("the portal engine has not been made");
    }
    return *hub().engine;
}

void EngineGlobal::set_engine(Engine& engine) {
    hub().engine = &engine;
}

TavrolinApiGameInfo& EngineGlobal::game_info() {
    return hub().gameInfo;
}

std::string EngineGlobal::game_name() {
    return game_info().game_name();
}

bool EngineGlobal::login() {
    return hub().signedIn;
}

void EngineGlobal::set_login(bool signedIn) {
    hub().signedIn = signedIn;
}

StructureProfile& EngineGlobal::user_profile() {
    return perRun<StructureProfile>();
}

void EngineGlobal::set_user_profile(const StructureProfile& profile) {
    user_profile().fromObject(profile.getObject());
}

const std::string& EngineGlobal::hash() {
    if (hub().clientHash.empty()) {
        hub().clientHash = toHex(secureRandomBytes(kClientHashBytes));
    }
    return hub().clientHash;
}

const std::string& EngineGlobal::ads() {
    return hub().ads;
}

void EngineGlobal::set_ads(std::string network) {
    hub().ads = std::move(network);
}

const Record& EngineGlobal::params() {
    return hub().options;
}

void EngineGlobal::set_params(Record options) {
    hub().options = std::move(options);
}

const Record& EngineGlobal::launch_vars() {
    return device().launchParameters;
}

std::string EngineGlobal::domain() {
    if (!hub().domain && game_info().object()["url"].isText()) {
        hub().domain = URL(game_info().url()).host().value_or("local");
    }
    return hub().domain.value_or(std::string(ERROR));
}

std::string EngineGlobal::cryptObj(const Value& value) {
    return packObject(value);
}

std::optional<Value> EngineGlobal::uncryptObj(std::string_view text) {
    return unpackObject(text);
}

std::string EngineGlobal::packPayload(Value payload) {
    return cryptObj(Record{{kPayloadKey, std::move(payload)}});
}

Value EngineGlobal::unpackPayload(const Value& packed) {
    const Value payload = uncryptObj(packed.text()).value_or(Value())[kPayloadKey];
    return payload.isNone() ? Value(nullptr) : payload;
}

void EngineGlobal::delay(Callback<> task, int frames) {
    scheduler().afterFrames(std::max(frames, 1), std::move(task));
}

bool EngineGlobal::checkEmail(std::string_view text) {
    return isEmailAddress(text);
}

std::string EngineGlobal::getScoreFilter(std::string_view filter) {
    const auto& filters = TavrolinApiParams::SCORE_FILTERS;
    return std::string(std::ranges::count(filters, filter) > 0 ? filter : filters[0]);
}

void EngineGlobal::clearMovie(Sprite& container) {
    container.removeChildren();
}

std::string EngineGlobal::getLeaderBoardKeyName(std::string_view id) {
    return std::string(id) + "leaderboard";
}

std::string EngineGlobal::getAchivmentKeyName(std::string_view id) {
    return std::string(id) + "achivment";
}

}  // namespace portal_engine

/*
 * Holds one state per run behind static methods, and builds the game info, the cache stamps and
 * the packed texts from it. The site and partner names are put to the attached engine first and
 * fall back to the stored values; the language is kept by TavrolinApiLocalization instead. The
 * debug flag has to be set before ini(), which derives the version and the engine's address from
 * it.
 */
#include "portal_api/classes/tavrolin_api_global.h"

#include "platform/codec/base64.h"
#include "platform/codec/packed_object.h"
#include "platform/codec/zlib.h"
#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/link_opener.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/tavrolin_api_localization.h"
#include "portal_api/utils/url.h"

namespace portal_api {

using namespace platform;

namespace {

constexpr std::string_view kVersion = "1.0.50";
constexpr std::string_view kEnginePath = "/api/engine/engine.dat";
// A name that was never set reads as this text, while one set to a value that is no text reads as
// an empty optional.
constexpr std::string_view kUnset = "unset";

constexpr double kSecondMs = 1000;
constexpr double kMinuteMs = 60 * kSecondMs;
constexpr double kHourMs = 60 * kMinuteMs;
constexpr double kDayMs = 24 * kHourMs;
constexpr double kWeekMs = 7 * kDayMs;
// Months and years are fixed lengths of 30 and 365 days, so their stamps drift against the
// calendar.
constexpr double kMonthMs = 30 * kDayMs;
constexpr double kYearMs = 365 * kDayMs;

struct State {
    Weak<RuntimeStage> stage;
    std::shared_ptr<PortalEngine> engine;
    Value siteName = kUnset;
    Value partnerName = kUnset;
    Value gameName = kUnset;
    bool multilanguage = false;
    bool music = true;
    bool sound = true;
    bool debug = false;
    std::string version{kVersion};
    // Read from the settings when the state is made, so there is a normal-mode address even before
    // ini() runs.
    std::string engineAddress = settings().asset_host + std::string(kEnginePath);
};

State& state() {
    return perRun<State>();
}

// Without an engine the answer is an empty Value, which is no text, so the stored name is taken.
// The same happens when an engine answers with anything but text.
std::optional<std::string> askEngine(std::string_view query, const Value& stored) {
    const Value answer = state().engine ? state().engine->action({query}) : Value();
    return (answer.isText() ? answer : stored).optionalText();
}

// The stamp turns over halfway through a period, not at its start. With a period of 14 days, day
// 20 gives 1.43 and so "1", while day 21 gives 1.5 and so "2".
std::string stamp(double periodMs) {
    return numberToText(roundHalfUp(scheduler().epochMs() / periodMs));
}

}  // namespace

// Reads the debug flag once: a later set_local_debug() leaves the version and the address as they
// are until ini() runs again, though getCashDay() follows the flag at once. In debug mode the
// version becomes "1.0.50-dbg".
void TavrolinApiGlobal::ini() {
    const bool debug = local_debug();
    state().version = std::string(kVersion) + (debug ? "-dbg" : "");
    state().engineAddress =
        (debug ? settings().debug_asset_host : settings().asset_host) + std::string(kEnginePath);
}

RuntimeStage* TavrolinApiGlobal::stage() {
    return state().stage.get();
}

void TavrolinApiGlobal::setStage(RuntimeStage* stage) {
    state().stage = stage;
}

// The state shares ownership of the engine and this pointer does not, so it shouldn't be kept
// across a setEngine() call.
PortalEngine* TavrolinApiGlobal::engine() {
    return state().engine.get();
}

void TavrolinApiGlobal::setEngine(std::shared_ptr<PortalEngine> engine) {
    state().engine = std::move(engine);
}

std::optional<std::string> TavrolinApiGlobal::site_name() {
    return askEngine(TavrolinApiActions::GET_SITE_NAME, state().siteName);
}

std::optional<std::string> TavrolinApiGlobal::partner_name() {
    return askEngine(TavrolinApiActions::GET_PARTNER_NAME, state().partnerName);
}

// The engine isn't asked for this name; the stored value decides alone.
std::optional<std::string> TavrolinApiGlobal::game_name() {
    return state().gameName.optionalText();
}

void TavrolinApiGlobal::set_site_name(Value name) {
    state().siteName = std::move(name);
}

void TavrolinApiGlobal::set_partner_name(Value name) {
    state().partnerName = std::move(name);
}

void TavrolinApiGlobal::set_game_name(Value name) {
    state().gameName = std::move(name);
}

bool TavrolinApiGlobal::multilanguage() {
    return state().multilanguage;
}

void TavrolinApiGlobal::setMultilanguage(bool on) {
    state().multilanguage = on;
}

const std::string& TavrolinApiGlobal::language() {
    return TavrolinApiLocalization::language();
}

void TavrolinApiGlobal::setLanguage(std::optional<std::string_view> code) {
    TavrolinApiLocalization::setLanguage(code);
}

bool TavrolinApiGlobal::music() {
    return state().music;
}

void TavrolinApiGlobal::setMusic(bool on) {
    state().music = on;
}

bool TavrolinApiGlobal::sound() {
    return state().sound;
}

void TavrolinApiGlobal::setSound(bool on) {
    state().sound = on;
}

bool TavrolinApiGlobal::local_debug() {
    return state().debug;
}

void TavrolinApiGlobal::set_local_debug(bool on) {
    state().debug = on;
}

const std::string& TavrolinApiGlobal::st_api_version() {
    return state().version;
}

const std::string& TavrolinApiGlobal::st_securi_url() {
    return state().engineAddress;
}

std::string TavrolinApiGlobal::domain() {
    return URL(device().url).host().value_or("local");
}

const Record& TavrolinApiGlobal::launchvars() {
    return device().launchParameters;
}

// The values must stand in the order of the field table in TavrolinApiGameInfo, because ini() goes
// by position. The result is a record of its own, so a setting changed afterwards doesn't show in
// it.
TavrolinApiGameInfo TavrolinApiGlobal::getGameInfo() {
    const Languages& languages = TavrolinApiLocalization::languages();
    TavrolinApiGameInfo info;
    info.ini({site_name(), partner_name(), game_name(), multilanguage(),
              List(languages.begin(), languages.end()), language(), st_api_version(),
              device().capabilities(), device().url});
    return info;
}

std::string TavrolinApiGlobal::getCashDay(double days) {
    // Debug mode ignores the number of days and uses a period of one second, so the stamp soon
    // changes between loads.
    return local_debug() ? getCashSecond() : stamp(days * kDayMs);
}

std::string TavrolinApiGlobal::getCashYear(double years) {
    return stamp(years * kYearMs);
}

std::string TavrolinApiGlobal::getCashMonth(double months) {
    return stamp(months * kMonthMs);
}

std::string TavrolinApiGlobal::getCashWeek(double weeks) {
    return stamp(weeks * kWeekMs);
}

std::string TavrolinApiGlobal::getCashHour(double hours) {
    return stamp(hours * kHourMs);
}

std::string TavrolinApiGlobal::getCashMinute(double minutes) {
    return stamp(minutes * kMinuteMs);
}

std::string TavrolinApiGlobal::getCashSecond(double seconds) {
    return stamp(seconds * kSecondMs);
}

void TavrolinApiGlobal::getURL(std::string_view address, std::string_view window) {
    openLink(address, window);
}

std::string TavrolinApiGlobal::cryptObj(const Value& value) {
    return packObject(value);
}

Value TavrolinApiGlobal::uncryptObj(std::string_view text) {
    return unpackObject(text).value_or(nullptr);
}

std::string TavrolinApiGlobal::cryptBytes(ByteView bytes) {
    return encodeBase64(compressZlib(bytes));
}

// Undoes cryptBytes() in reverse order, base64 first and then zlib. Text that is not base64 goes
// on as empty input, so a failure in either step ends in empty bytes and not in an error.
Bytes TavrolinApiGlobal::uncrypBytes(std::string_view text) {
    return decompressZlib(decodeBase64(text).value_or(Bytes())).value_or(Bytes());
}

}  // namespace portal_api

/*
 * Sets the framework going for a game and then answers its questions about the platform, the
 * descriptor, the local store and the modules. `ini` fills in the stage, the descriptor and the
 * design resolution first, since the splash is laid out by them, and starts the modules last. The
 * store's name and the tracker's category are both read from the descriptor, so neither is right
 * until `ini` has taken it. In the app runtime, activation and deactivation are passed on to the
 * more-games module.
 */
#include "addons/addons.h"

#include <utility>

#include <fmt/format.h>

#include "addons/addons_localisation.h"
#include "addons/depositary/addons_depositary.h"
#include "addons/extensions/game_center_module.h"
#include "addons/extensions/iads_module.h"
#include "addons/extensions/more_games_module.h"
#include "addons/extensions/notification_module.h"
#include "addons/extensions/rate_box_module.h"
#include "addons/view/more_games_sprite.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "platform/store/store.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;

namespace {

constexpr Rect kLandscapeDesign{0, 0, 1024, 768};
constexpr Rect kPortraitDesign{0, 0, 768, 1024};
constexpr std::string_view kCataloguePath = "/api/xml/mobile/games.xml";

// The search looks anywhere in the lowered text, so a version "AND 32,0" gives ANDROID and "WIN
// 32,0" gives WEB. "and" is tried first and wins if both occur. `isIOs` and `isAndroid` are
// stricter, as they compare the whole first word.
std::string_view detectOs() {
    const std::string runtime = toLower(device().version());
    if (contains(runtime, "and")) {
        return Addons::ANDROID;
    }
    return contains(runtime, "ios") ? Addons::IOS : Addons::WEB;
}

std::string systemWord() {
    return toUpper(split(device().version(), ' ').front());
}

// Just the exact text "landscape" gives 1024 by 768; any other text, an empty one included, gives
// portrait.
Rect designResolution(const Xml& descriptor) {
    const std::string_view aspectRatio =
        descriptor.root().child("initialWindow").child_value("aspectRatio");
    return aspectRatio == "landscape" ? kLandscapeDesign : kPortraitDesign;
}

}  // namespace

Addons::KelvarixGameFrameworkAddons(RunKey /*key*/)
    : os_(detectOs()), resolution_(kLandscapeDesign) {
    debugLog(fmt::format("Kelvarix game framework add-ons {}, player {}, runtime {}", version,
                         device().playerType(), device().version()));
}

Addons& Addons::instance() {
    return perRun<Addons>();
}

bool Addons::isIOs() {
    return systemWord() == "IOS";
}

bool Addons::isAndroid() {
    return systemWord() == "AND";
}

// The answer decides how the picture follows the window: in the app runtime it is fitted to the
// screen and the renderer obeys activation, elsewhere it is fitted to the stage and obeys
// resizing.
bool Addons::isAppRuntime() {
    return device().playerType() == "Desktop";
}

bool Addons::isStandalonePlayer() {
    return device().playerType() == "StandAlone";
}

bool Addons::isBrowser() {
    return device().playerType() == "ActiveX" || device().playerType() == "PlugIn";
}

void Addons::ini(RuntimeStage& stage, std::string_view appleId, const PictureSource& preroll,
                 const PictureSource& prerollBorder, Xml descriptor, std::string_view /*language*/,
                 unsigned adsPosition, bool debug) {
    stage_ = &stage;
    debug_ = debug;
    descriptor_ = std::move(descriptor);
    appleId_ = appleId;
    // Needs the descriptor, and must come before the splash, which is given this size.
    resolution_ = designResolution(descriptor_);

    // The splash measures the stage through `startViewPort`, and `viewPortStage` keeps its first
    // non-empty answer, so the scale mode has to be settled by then.
    unscaleStage();
    showSplash(preroll, prerollBorder);

    KelvarixGameFrameworkAddonsLocalisation::ini();
    // The random query makes a repeat of an earlier address unlikely, which keeps HTTP caches from
    // answering with an old catalogue.
    moreGamesUrl_ = fmt::format("{}{}?{}", settings().catalogue_host, kCataloguePath,
                                numberToText(chance().next()));
    startModules(adsPosition);
    if (isAppRuntime()) {
        device().addEventListener(Device::ACTIVATE, this, &Addons::update);
        device().addEventListener(Device::DEACTIVATE, this, &Addons::natificate);
    }
}

void Addons::startModules(unsigned adsPosition) {
    if (adsPosition != KelvarixIAdsModule::kNoBanner) {
        iads().ini(adsPosition);
    }
    // Having no atlases to load, it completes inside its constructor and hands its COMPLETE event
    // to `delay`, so the event waits for the renderer's frames. Until this line has run,
    // `depositary` has nothing to refer to.
    depositary_ = std::make_shared<AddonsDepositary>();
    KelvarixMoreGamesModule::instance().ini();
    gamecenter().ini();
    ratebox().ini();
}

// An identifier "Com.Game" gives "com.game_extensions". Changing the identifier or the suffix
// leaves values saved earlier behind under the old name.
std::string Addons::storeName() const {
    return app_name() + "_extensions";
}

void Addons::setLocalStore(std::string_view key, Value value) {
    Store& store = localStore(storeName());
    store.data.set(key, std::move(value));
    store.flush();
}

void Addons::setLocalStoreSoon(std::string_view key, Value value) {
    localStore(storeName()).data.set(key, std::move(value));
    // The exchange sets the flag and gives its old value, so of three calls before the flush the
    // first alone schedules one. The platform's scheduler is used because the frames of `delay`
    // stop with the renderer.
    if (!std::exchange(flushWaiting_, true)) {
        // Two, since a value made between frames, as at a download's end, would otherwise be
        // written in the very next frame, the one that the loop runs in the same turn.
        scheduler().afterFrames(2, {this, [this] {
                                        flushWaiting_ = false;
                                        localStore(storeName()).flush();
                                    }});
    }
}

const Value& Addons::getLocalStore(std::string_view key) const {
    return localStore(storeName()).data[key];
}

// Without an analytics service the event is dropped silently. The category keeps the identifier's
// own case, unlike `app_name`.
void Addons::trackEvent(std::string_view action) const {
    if (auto* tracker = service<Analytics>()) {
        tracker->track({.account = settings().tracker_key,
                        .category = getAppProperty("id"),
                        .action = std::string(action)});
    }
}

std::string Addons::getAppProperty(std::string_view name) const {
    // The copy supplies the terminating null that `c_str` promises and a string view does not.
    return descriptor_.root().child_value(std::string(name).c_str());
}

std::string Addons::app_name() const {
    return toLower(getAppProperty("id"));
}

std::string Addons::app_version() const {
    return getAppProperty("versionNumber");
}

const std::string& Addons::language() {
    return KelvarixGameFrameworkAddonsLocalisation::language();
}

void Addons::setLanguage(std::string_view code) {
    KelvarixGameFrameworkAddonsLocalisation::setLanguage(code);
}

KelvarixGameCenterModule& Addons::gamecenter() {
    return KelvarixGameCenterModule::instance();
}

KelvarixRateBoxModule& Addons::ratebox() {
    return KelvarixRateBoxModule::instance();
}

KelvarixNotificationModule& Addons::notifications() {
    return KelvarixNotificationModule::instance();
}

KelvarixIAdsModule& Addons::iads() {
    return KelvarixIAdsModule::instance();
}

std::shared_ptr<KelvarixMoreGamesSprite> Addons::getMoreGamesForm(bool landscape) {
    return std::make_shared<KelvarixMoreGamesSprite>(landscape);
}

void Addons::update() {
    KelvarixMoreGamesModule::instance().update();
}

void Addons::natificate() {
    KelvarixMoreGamesModule::instance().natificate();
}

}  // namespace addons

#include "addons/extensions/more_games_module.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "addons/addons.h"
#include "addons/extensions/notification_module.h"
#include "platform/codec/limits.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/net/http.h"
#include "platform/store/files.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;
using Events = KelvarixGameFrameworkAddonsEvents;
using Game = KelvarixGameStructure;
using MoreGames = KelvarixMoreGamesModule;

namespace {

constexpr std::string_view kStoreKey = "games";
constexpr std::string_view kMergeTimeKey = "t";
constexpr std::string_view kBuiltInCatalogue = "addons/games.xml";
constexpr double kUpdateIntervalMs = 1000;
constexpr std::size_t kMaxCatalogueBytes = 1 << 20;
/// Counted from the end of a download, which the event loop takes in just before it runs a frame:
/// the frame after that one.
constexpr int kFramesToRead = 2;

/// The records of the games by their identifiers; no record before the very first merge.
const Value& storedCatalogue() {
    return Addons::instance().getLocalStore(kStoreKey);
}

/// In the catalogue's order, and no more than a store can read back.
std::vector<Game> gamesOfThisPlatform(const Xml& catalogue) {
    const std::string block(Addons::instance().os());
    std::vector<Game> games;
    for (const pugi::xml_node game : catalogue.root().children("game")) {
        if (game.child(block.c_str()) && games.size() < kMaxRecordEntries) {
            games.emplace_back(catalogue, game, static_cast<unsigned>(games.size()));
        }
    }
    return games;
}

bool isOlder(std::string_view installedVersion, std::string_view listedVersion) {
    const auto installed = split(installedVersion, '.');
    const auto listed = split(listedVersion, '.');
    for (std::size_t i = 0; i < std::min(installed.size(), listed.size()); ++i) {
        // A part that is no number compares as neither less nor greater, and so decides nothing.
        const auto order = parseNumber(installed[i]) <=> parseNumber(listed[i]);
        if (std::is_lt(order) || std::is_gt(order)) {
            return std::is_lt(order);
        }
    }
    return false;
}

}  // namespace

MoreGames& MoreGames::instance() {
    return perRun<MoreGames>();
}

void MoreGames::ini() {
    update();
}

void MoreGames::update() {
    if (loading_ || (lastMergeMs_ && scheduler().now() - *lastMergeMs_ <= kUpdateIntervalMs)) {
        return;
    }
    initialized_ = false;
    loading_ = true;
    http().fetch({.url = Addons::instance().more_games_url(), .maxBytes = kMaxCatalogueBytes},
                 {this, &MoreGames::onDownload});
}

void MoreGames::onDownload(const HttpResponse& response) {
    if (!response.ok()) {
        fallBack();
        return;
    }
    // A catalogue of thousands of games takes milliseconds to read and as many to merge, so each
    // has a frame of its own, apart from the one that received the last of it. The text is shared,
    // since a callback is copied when it is called.
    const auto text = std::make_shared<const std::string>(response.text());
    scheduler().afterFrames(kFramesToRead, {this, [this, text] { read(*text); }});
}

void MoreGames::read(std::string_view text) {
    auto catalogue = parseXml(text);
    if (!catalogue) {
        fallBack();
        return;
    }
    scheduler().afterFrames(
        1, {this, [this, catalogue = std::move(*catalogue)] { updateXML(catalogue); }});
}

void MoreGames::fallBack() {
    debugLog("Error loading " + Addons::instance().more_games_url());
    updateXML(builtInXml(kBuiltInCatalogue));
}

void MoreGames::updateXML(const Xml& catalogue) {
    const Value& before = storedCatalogue();
    // To a new player every game is new, so none is pointed out.
    const bool first = !before.isRecord();
    // Found by name at one look each, since a record is walked through for every name.
    std::unordered_map<std::string_view, const Value*> seen;
    for (const auto& [id, stored] : before.record()) {
        seen.emplace(id, &stored);
    }
    const double mergeTime = roundHalfUp(scheduler().epochMs());
    std::vector<Record::Entry> merged;
    for (Game& game : gamesOfThisPlatform(catalogue)) {
        std::string id = game.id();
        const auto stored = seen.find(id);
        game.active =
            first || (stored != seen.end() && (*stored->second)[Game::kActiveKey].toFlag());
        Record record = game.object();
        record.set(kMergeTimeKey, mergeTime);
        merged.emplace_back(std::move(id), std::move(record));
    }
    // Written in a later frame, as this one has the merge to do.
    Addons::instance().setLocalStoreSoon(kStoreKey, Record::fromEntries(std::move(merged)));

    initialized_ = true;
    loading_ = false;
    lastMergeMs_ = scheduler().now();
    dispatchEvent(Events::MODULE_MOREGAMES_INITIALIZED);
}

std::vector<Game> MoreGames::games() {
    std::vector<Game> entries;
    for (const auto& [id, stored] : storedCatalogue().record()) {
        entries.push_back(Game::restore(stored));
    }
    std::ranges::stable_sort(entries, std::greater(), &Game::index);
    return entries;
}

std::vector<Game> MoreGames::gamesToShow() {
    auto shown = games();
    const auto own = std::ranges::find(shown, Addons::instance().app_name(), &Game::id);
    if (own != shown.end() && isUpdateNotification()) {
        std::rotate(shown.begin(), own, own + 1);
    } else if (own != shown.end()) {
        shown.erase(own);
    }
    return shown;
}

bool MoreGames::hasGamesToShow() {
    const auto shown = [own = Addons::instance().app_name()](const Record::Entry& game) {
        return game.first != own;
    };
    return std::ranges::any_of(storedCatalogue().record(), shown) || isUpdateNotification();
}

unsigned MoreGames::isNewGamesNotification() {
    const auto unseen = [](const Record::Entry& game) {
        return !game.second[Game::kActiveKey].toFlag();
    };
    return static_cast<unsigned>(std::ranges::count_if(storedCatalogue().record(), unseen));
}

bool MoreGames::isUpdateNotification() {
    const Value& own = storedCatalogue()[Addons::instance().app_name()];
    return own.isRecord() &&
           isOlder(Addons::instance().app_version(), Game::restore(own).version());
}

unsigned MoreGames::amount_notifications() {
    return isNewGamesNotification() + (isUpdateNotification() ? 1 : 0);
}

void MoreGames::clearNewGamesNotifications() {
    if (!storedCatalogue().isRecord()) {
        return;
    }
    Record seen;
    for (const auto& [id, stored] : storedCatalogue().record()) {
        Record record = stored.record();
        record.set(Game::kActiveKey, true);
        seen.set(id, std::move(record));
    }
    Addons::instance().setLocalStore(kStoreKey, std::move(seen));
}

void MoreGames::natificate() {
    if (initialized_) {
        postNotifications();
    } else {
        addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, this, &MoreGames::postNotifications);
    }
}

void MoreGames::postNotifications() {
    removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, this, &MoreGames::postNotifications);
    auto& notifications = KelvarixNotificationModule::instance();
    unsigned count = isNewGamesNotification();
    if (count > 0) {
        notifications.sendNotification(Events::NOTIFICATION_NEW_GAMES, count);
    }
    if (isUpdateNotification()) {
        notifications.sendNotification(Events::NOTIFICATION_NEW_GAME_VERSION, ++count);
    }
    if (count > 0) {
        dispatchEvent(Events::NOTIFICATION);
    }
}

}  // namespace addons

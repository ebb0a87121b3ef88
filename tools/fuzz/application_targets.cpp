/*
 * Runs the game without a screen on arbitrary input, served as one of the portal's documents or
 * placed in the stores as a save. The browser targets build a new Pilot for each document, while
 * the catalogue and save targets share one on a simulated phone and have to leave it usable for
 * the next input. Time moves only through pass, frame by frame, and a broken expectation ends in
 * require.
 */
#include "fuzz/application_targets.h"

#include <functional>

#include <fmt/format.h>

#include "addons/extensions/more_games_module.h"
#include "addons/view/more_games_sprite.h"
#include "dev_portal/dev_portal.h"
#include "fuzz/require.h"
#include "game/controller/storage_data_manager.h"
#include "game/core/game_area.h"
#include "game/data/constants.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/data/vo/saved_game.h"
#include "pilot/board_check.h"
#include "pilot/pilot.h"
#include "platform/codec/json.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/display/frame.h"
#include "platform/net/http.h"
#include "platform/store/store.h"

namespace fuzz {

using namespace platform;

namespace {

/// Long frames, since it is their number that costs.
constexpr double kFrameMs = 200;
// Counted in simulated time: at 200 ms a frame, passUntil gives up after 600 frames.
constexpr double kPatienceMs = 120'000;
constexpr double kPreGameMs = 12'000;
constexpr double kCurtainMs = 2000;
constexpr int kRequestGraceMs = 1000;
constexpr app::ScreenSize kScreen{384, 512};

// Made at the first call and kept to the end, so a served document stays in place until another
// takes its path.
dev_portal::DevPortal& portal() {
    static dev_portal::DevPortal portal;
    return portal;
}

app::Options optionsFor(Platform platform) {
    app::Options options{.platform = platform, .screen = kScreen, .url = portal().origin()};
    require(!options.settings.parse(portal().settingsJson()));
    return options;
}

// Downloads and pictures settle before each frame, so the frame can work with what has arrived.
// Time is rounded up to whole frames: 2000 ms is 10 of them, 2100 ms is 11.
void pass(double milliseconds) {
    for (double passed = 0; passed < milliseconds; passed += kFrameMs) {
        http().settle(kRequestGraceMs);
        pictureDecoder().settle();
        runFrame(kFrameMs);
    }
}

void passUntil(const std::function<bool()>& condition, std::string_view complaint) {
    // The condition is tested before the time, so one that already holds costs no frame. It runs
    // once a frame and may itself act on the game.
    for (double passed = 0; !condition(); passed += kFrameMs) {
        require(passed < kPatienceMs, complaint);
        pass(kFrameMs);
    }
}

void start(pilot::Pilot& pilot) {
    perRun<Log>().report = [](std::string_view /*line*/) {};
    pilot.start();
}

bool isAtTheMainMenu() {
    return game::FormsProxy::openForm(game::Forms::MainMenu) != nullptr;
}

/// Starting takes too long to be done for each input.
pilot::Pilot& gameOnAPhone() {
    // Only the construction happens once. The start and the wait below run at each call, so each
    // input begins at the main menu.
    static pilot::Pilot pilot(optionsFor(Platform::Android));
    start(pilot);
    passUntil(isAtTheMainMenu, "the main menu never comes");
    return pilot;
}

/// False for what is no document, which the application would treat as a failed download.
bool serve(std::string_view path, ByteView input) {
    // The document is put in place before it is checked, so an input that is turned down stays
    // served until the next one.
    portal().serve(path, replaceAll(asText(input), "{origin}", portal().origin()));
    return parseXml(asText(input)).has_value();
}

void startInABrowserWith(std::string_view path, ByteView input) {
    if (!serve(path, input)) {
        return;
    }
    pilot::Pilot pilot(optionsFor(Platform::Browser));
    start(pilot);
    pass(kPreGameMs);
    HeadlessHost::picture();
    passUntil(
        [&] {
            // Pressed again on each check, until the state shows no modal any more.
            pilot.execute("press PlayButton");
            return !pilot.execute("state")["modal"].toFlag();
        },
        "the game never starts");
    // The answers are not looked at; the calls are there to run the code behind them.
    for (const auto* line :
         {R"(api navigateTo ["twitter"])", R"(api sendTemporaryScore ["a", "b", 1])"}) {
        pilot.execute(line);
    }
}

std::string storeName(std::string_view suffix) {
    return fmt::format("{}{}", game::Global::gameName, suffix);
}

void requireNone(const std::optional<std::string>& brokenRule) {
    // The temporary text made by value_or lives until require returns, so a view of it is good for
    // the whole call.
    require(!brokenRule, brokenRule.value_or(""));
}

// Resumes the saved game of one mode, makes two moves and leaves again. The curtain gets its time
// at both ends, so the next call does not begin in the middle of a transition.
void continueAndLeave(pilot::Pilot& pilot, std::string_view mode) {
    game::GameArea& area = game::GameArea::getInstance();
    area.preinitialize(mode);
    pass(kCurtainMs);
    area.destroyForm(game::Forms::HelpForm);
    requireNone(pilot::findBrokenRule());
    for (const auto* tile : {"0_0_tile", "3_3_tile"}) {
        pilot.execute(fmt::format("press {}", tile));
        // The rules for a board at rest can be tested only once the move has had time to settle.
        pass(pilot::kSettlingMs);
        requireNone(pilot::findBrokenRuleAtRest());
    }
    area.desposeGame();
    pass(kCurtainMs);
}

}  // namespace

void feedSiteList(ByteView input) {
    startInABrowserWith("/api/xml/sites.xml", input);
}

void feedGameSettings(ByteView input) {
    startInABrowserWith("/api/xml/games/pembrisko/glimmoraz.xml", input);
}

void feedSkinList(ByteView input) {
    startInABrowserWith("/api/xml/skins.xml", input);
}

void feedCatalogue(ByteView input) {
    // Turned down before the phone game is touched, which keeps useless inputs cheap.
    if (!serve("/api/xml/mobile/games.xml", input)) {
        return;
    }
    pilot::Pilot& pilot = gameOnAPhone();
    pass(kCurtainMs);
    auto& catalogue = addons::KelvarixMoreGamesModule::instance();
    catalogue.update();
    // The update does not finish at once; the screen is built only when the catalogue reports that
    // it is ready.
    passUntil([&] { return catalogue.initialized(); }, "the catalogue never comes");
    pilot.execute("deactivate");
    pilot.execute("activate");

    const auto screen =
        game::global().gameStage->add<addons::KelvarixMoreGamesSprite>(/*landscape=*/false);
    pass(kCurtainMs);
    // The game is shared, so a screen left on the stage would still be there for the next input.
    screen->dispose();
}

void feedSave(ByteView input) {
    using Storage = game::StorageDataManager;
    // Text that does not parse becomes an empty value, which is no record, so it ends here along
    // with lists and plain numbers.
    const Value save = parseJson(asText(input)).value_or(Value());
    if (!save.isRecord()) {
        return;
    }
    pilot::Pilot& pilot = gameOnAPhone();
    const auto isPossible = [](const Record& record) {
        return game::SavedGame::isPossible(record, game::location());
    };
    // The same record goes into the settings and both saves, so one input tries all three readers.
    localStore(storeName(Storage::kSettingsStore)).data = save.record();
    // As the game reads them at its start: what could never have been written is set aside.
    for (const auto name : {Storage::kCampaignStore, Storage::kSurvivalStore}) {
        Store& store = localStore(storeName(name));
        store.data = save.record();
        store.setAsideUnless(isPossible);
    }
    continueAndLeave(pilot, game::Constants::GAME_LOAD_COMPANY);
    continueAndLeave(pilot, game::Constants::GAME_LOAD_SURVIVAL);
    // Holds for whatever came in: after both games have been left, each store must pass the very
    // test that decided above whether the input was set aside.
    for (const auto name : {Storage::kCampaignStore, Storage::kSurvivalStore}) {
        require(isPossible(localStore(storeName(name)).data),
                fmt::format("the game has written a save that it would set aside: {}",
                            toJson(localStore(storeName(name)).data)));
    }
}

}  // namespace fuzz

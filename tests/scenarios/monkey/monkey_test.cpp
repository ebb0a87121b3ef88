// Random input over game and portal. docs/robustness.md tells how to run it long and how to replay.

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "dev_portal/dev_portal.h"
#include "game/core/game_area.h"
#include "game/data/forms_proxy.h"
#include "game/data/game_proxy.h"
#include "game/data/vo/saved_game.h"
#include "pilot/board_check.h"
#include "pilot/effects.h"
#include "platform/codec/json.h"
#include "platform/codec/picture.h"
#include "platform/codec/xml.h"
#include "platform/core/strings.h"
#include "platform/display/frame.h"
#include "platform/display/input/input.h"
#include "platform/display/runtime_stage.h"
#include "platform/mvc/facade.h"
#include "platform/store/files.h"
#include "scenarios/game_fixture.h"
#include "scenarios/monkey/gestures.h"
#include "scenarios/monkey/ledger.h"
#include "scenarios/monkey/score_watch.h"
#include "scenarios/portal_scenario.h"
#include "support/environment.h"

using namespace platform;

namespace support {
namespace {

using Mood = Gestures::Mood;

constexpr std::string_view kPlatforms[] = {"desktop", "android", "ios", "browser"};
constexpr std::string_view kBack = "_AssetBackBtn";

/// What leads towards the main menu, the ways out of the frontmost things first.
constexpr std::string_view kWaysOut[] = {
    "btn_close",      "btn_ok",         "btn_play",      "PlayButton",         "closeBtn",
    "_AssetCloseBtn", "_AssetMenutBtn", "_AssetNextBtn", "_AssetGamePauseBtn", kBack};

/// In real time. A burst that takes longer hangs, and SIGALRM ends the program.
constexpr unsigned kBurstSeconds = 120;
/// On the virtual clock: room for several requests in a row to time out.
constexpr double kWayBackMs = 120'000;

bool isWithinReach(std::string_view name) {
    const auto seen = pilot::findOnScreen(name);
    return seen && seen->reachable();
}

/// Everything about a run follows from its seed, the test's parameter.
class Monkey : public GameScenario, public testing::WithParamInterface<int> {
protected:
    Monkey() { portal_.writeSetup(folder.path()); }

    void TearDown() override {
        quit();
        alarm(0);
    }

    void run(int inputs) {
        plantSaves();
        launchAnyhow();
        while (inputs_ < inputs) {
            alarm(kBurstSeconds);
            // Else the burst meets the start, or the main menu.
            if (!dice_.oneIn(4)) {
                enterAnyGame();
            }
            for (int moods = dice_.between(1, 3); moods > 0; --moods) {
                burst(dice_.pick({Mood::Playing, Mood::Playing, Mood::Browsing, Mood::Wild}));
            }
            if (dice_.oneIn(6)) {
                startAgain();
            } else {
                settle();
                findTheMainMenu();
            }
        }
        settle();
        findTheMainMenu();
        fmt::print(
            "monkey: {} inputs, {} at seams; {} purchases and {} level ends checked; met {}\n",
            inputs_, seamInputs_, ledger_.purchases(), ledger_.levelEnds(), toJson(met_));
    }

private:
    void plantSaves() {
        writeStore(kCampaignStore,
                   toJson(Record{{"level", fmt::format("level_{}",
                                                       dice_.between(1, dice_.oneIn(2) ? 3 : 20))},
                                 {"money", dice_.below(100'000)},
                                 {"fieldElems", List()},
                                 {"companyCompleted", !dice_.oneIn(5)}}));
        plantSurvival(
            "6 6 . 7 7 D / a a . b b c / 1 2 3 4 5 . / e e . d d D / 2 3 4 5 1 2 / 3 4 . 1 D");
        if (dice_.oneIn(3)) {
            plantNearTheLimits();
        }
        // The game may set these aside, as a save of another field, but it has not written them.
        for (const std::string_view store : {kCampaignStore, kSurvivalStore}) {
            planted_.insert(folder.read(fmt::format("data/{}.json", store)));
        }
    }

    /// A long survival game, a few merges and a purchase short of the largest numbers a save holds.
    void plantNearTheLimits() {
        constexpr int kLargest = std::numeric_limits<int>::max();
        Record save = readStore(kSurvivalStore).record();
        for (const std::string_view key : {"score", "money", "steps"}) {
            save.set(key, kLargest - dice_.below(2000));
        }
        save.set("bonuses", Record{{"UnitBonusPoison", Record{{"count", kLargest - 1}}},
                                   {"UnitBonusTablet", Record{{"count", kLargest}}}});
        writeStore(kSurvivalStore, toJson(save));
    }

    void launchAnyhow() {
        std::vector<std::string> options{
            "--seed",
            std::to_string(GetParam()),
            "--platform",
            std::string(kPlatforms[GetParam() % std::size(kPlatforms)]),
            "--screen",
            dice_.pick({"768x1024", "768x1024", "480x800", "1280x720", "320x480", "640x360"}),
            "--language",
            dice_.pick({"en", "ru", "de", "ja"})};
        if (!dice_.oneIn(8)) {
            addPortal(options);
        }
        trace(fmt::format("# {}", fmt::join(options, " ")));
        if (dice_.oneIn(2)) {
            launch(std::move(options));
            ledger_.learn(builtInXml("game/config.xml"), builtInXml("game/shop.xml"));
        } else {
            // Small boards and easy goals reach the end screens sooner.
            configure({{"1 1 / D", "112D", '2', 2, true, 1},
                       {"D . a / . D", "1aDPT", 'b', 1},
                       {"", "12aD", '3', 1}},
                      dice_.between(3, 6), std::move(options));
            ledger_.learn(*parseXml(folder.read("config.xml")), builtInXml("game/shop.xml"));
        }
        watchTheGame();
        setUpThePage();
    }

    void addPortal(std::vector<std::string>& options) {
        portal_.failAtRandom(GetParam(), dice_.pick({0.03, 0.1, 0.3}));
        options.insert(options.end(), {"--settings", folder.path() / "settings.json", "--overlay",
                                       folder.path() / "overlay", "--url", portal_.origin()});
        for (const std::string_view shared : {"set", "level", "avatar", "challenge"}) {
            if (dice_.oneIn(3)) {
                options.insert(options.end(),
                               {"--param", fmt::format("{}={}", shared, dev_portal::kSampleId)});
            }
        }
    }

    void setUpThePage() {
        const std::string session =
            dice_.oneIn(2) ? portal_.openSession(dev_portal::kPlayer) : "-1";
        perform(fmt::format("page Profile.getSessionID {}", toJson(session)));
        perform("wait 0");
    }

    void startAgain() {
        trace("# the program starts again");
        restart();
        watchTheGame();
        setUpThePage();
    }

    /// Before the first command of a run.
    void watchTheGame() {
        scores_.watch();
        ledger_.forget();
    }

    void enterAnyGame() {
        // The menu is looked for again after the pause: a portal window, such as the error of a
        // request that failed meanwhile, may have opened over it.
        constexpr int kLooks = 20;
        for (int look = 1; look == 1 || !isAtTheMainMenu(); ++look) {
            if (look > kLooks) {
                refuse("the main menu does not stay in reach");
            }
            findTheMainMenu();
            perform("wait 800");
        }
        perform(fmt::format("press {}", kPlay));
        perform("wait 800");
        if (!shows(kBack) && !state("modal").toFlag()) {
            refuse("the main menu does not answer");
        }
        perform(fmt::format("press {}", dice_.pick({kNewCampaign, kContinueCampaign, kNewSurvival,
                                                    kContinueSurvival})));
        perform(fmt::format("wait {}", dice_.below(1500)));
    }

    void burst(Mood mood) {
        for (int left = dice_.between(1, mood == Mood::Playing ? 150 : 50); left > 0; --left) {
            const bool seam = isAtASeam() && !dice_.oneIn(3);
            seamInputs_ += seam ? 1 : 0;
            const Script script = seam ? gestures_.atASeam() : gestures_.next(mood);
            for (const std::string& line : script) {
                inputs_ += perform(line) && !line.starts_with("wait") ? 1 : 0;
            }
            DrawList list;
            buildDrawList(list);
            noteWhatShows();
        }
        if (dice_.oneIn(4)) {
            HeadlessHost::picture();
        }
    }

    /// Where screens meet, and faults hide.
    static bool isAtASeam() {
        const game::GameArea& area = game::GameArea::getInstance();
        return isOpen(game::Forms::GameForm) &&
               (game::GameArea::isLevelOver() || area.isCurtainRunning() ||
                isOpen(game::Forms::Shop) || isOpen(game::Forms::HelpForm));
    }

    static bool isOpen(game::FormClass form) { return game::FormsProxy::openForm(form) != nullptr; }

    /// The player comes back to a window that is large enough to play in, and lets the game rest.
    void settle() {
        std::ranges::for_each(gestures_.letGo(), [this](const auto& line) { perform(line); });
        perform("activate");
        if (const Rect& screen = runtimeStage().screen();
            screen.width < 320 || screen.height < 480) {
            perform("resize 768 1024");
        }
        perform(fmt::format("wait {}", pilot::kSettlingMs));
        refuse(pilot::findBrokenRuleAtRest());
        if (number("money") < 0 || charges('P') < 0 || charges('T') < 0) {
            refuse("more has been spent than there was");
        }
        if (screens() == "GameForm" && !state("modal").toFlag()) {
            expectATapToPlace();
        }
    }

    void expectATapToPlace() {
        const auto tiles = game::gameProxy().arrTiles;
        const auto free = std::ranges::find_if(tiles, [](const game::TilePtr& each) {
            return game::gameProxy().isFree(*each) && isWithinReach(each->name);
        });
        // A bonus at the front of the queue has to be dragged.
        if (free == tiles.end() || contains(state("queue")[0].text(), "Bonus")) {
            return;
        }
        perform("press " + (*free)->name);
        if (game::gameProxy().isFree(**free) && !state("modal").toFlag()) {
            refuse("a tap on a free tile places nothing");
        }
    }

    /// By touch alone, and while the portal goes on failing.
    void findTheMainMenu() {
        constexpr double kGlanceMs = 250;
        for (double spent = 0; !isAtTheMainMenu(); spent += kGlanceMs) {
            if (spent > kWayBackMs) {
                refuse("there is no way back to the main menu");
            }
            const auto* way = std::ranges::find_if(kWaysOut, isWithinReach);
            // A tap beside a context menu closes it.
            perform(way != std::end(kWaysOut)
                        ? fmt::format("press {}", *way)
                        : fmt::format("tap 1 {}", runtimeStage().screen().height - 1));
            perform(fmt::format("wait {}", kGlanceMs));
        }
    }

    bool isAtTheMainMenu() {
        return screens() == "MainMenu" && !state("modal").toFlag() && isWithinReach(kPlay) &&
               !game::GameArea::getInstance().isCurtainRunning();
    }

    /// False when the pilot finds nothing to do it with, such as an object of that name.
    bool perform(const std::string& line) {
        trace(line);
        scores_.setOwnCall(line.starts_with("api "));
        const bool done = tryCommand(line)["ok"].toFlag();
        scores_.setOwnCall(false);
        refuse(pilot::findBrokenRule());
        refuse(ledger_.after({.shown = command("state"),
                              .sent = scores_.take(nativeCalls()),
                              .seesScores = isIos() || scores_.hasEngine(),
                              .survivalSave = readStore(kSurvivalStore)}));
        refuse(findImpossibleSave());
        return done;
    }

    /// Each save file, and the copy that each write keeps of the one before, is one that the game
    /// would read back as it is.
    std::optional<std::string> findImpossibleSave() {
        const auto* model = facade().retrieveProxy<game::GameProxy>(game::GameProxy::NAME);
        if (!model || !model->locationVO) {
            return std::nullopt;
        }
        for (const std::string_view store : {kCampaignStore, kSurvivalStore}) {
            for (const std::string_view copy : {"", ".bak"}) {
                const std::string name = fmt::format("data/{}.json{}", store, copy);
                std::string text = folder.read(name);
                if (text.empty() || planted_.contains(text) ||
                    std::exchange(checkedSaves_[name], text) == text) {
                    continue;
                }
                const auto saved = parseJson(text);
                if (!saved || !saved->isRecord() ||
                    !game::SavedGame::isPossible(saved->record(), *model->locationVO)) {
                    return fmt::format("the game has written a save that it would set aside: {}",
                                       name);
                }
            }
        }
        return std::nullopt;
    }

    static List nativeCalls() {
        List calls;
        std::ranges::copy_if(pilot::takeEffects(), std::back_inserter(calls),
                             [](const Value& effect) { return effect["kind"].text() == "native"; });
        return calls;
    }

    bool isIos() const { return kPlatforms[GetParam() % std::size(kPlatforms)] == "ios"; }

    void refuse(const std::optional<std::string>& fault) {
        if (!fault) {
            return;
        }
        const std::string picture = fmt::format("{}monkey-{}.png", testing::TempDir(), GetParam());
        command("shot " + picture);
        giveUp(fmt::format("{}\n  state: {}\n  picture: {}", *fault, toJson(command("state")),
                           picture));
    }

    void trace(std::string_view line) const {
        if (tracing_) {
            fmt::print(stderr, "{}\n", line);
        }
    }

    /// Counts the screens and dialogs, to show that a run gets around.
    void noteWhatShows() {
        std::vector<std::string> names = split(screens(), ',');
        if (state("modal").toFlag()) {
            names = {PortalScenario::dialog()};
        }
        for (const std::string& name : names) {
            met_.set(name, met_[name].toInt() + 1);
        }
    }

    const bool tracing_ = numberFromEnvironment("MONKEY_TRACE", 0) != 0;
    dev_portal::DevPortal portal_;
    Dice dice_{static_cast<std::uint64_t>(GetParam())};
    Gestures gestures_{dice_,
                       folder.write("picture.png", asText(encodePng(Bitmap(40, 30, 0xff2288aa))))};
    ScoreWatch scores_;
    Ledger ledger_;
    std::set<std::string> planted_;
    /// The text of each save file when it was last found possible.
    std::map<std::string, std::string> checkedSaves_;
    int inputs_ = 0;
    int seamInputs_ = 0;
    Record met_;
};

TEST_P(Monkey, BreaksNothingAndAlwaysFindsTheMainMenu) {
    run(2500);
}

std::vector<int> seeds() {
    const int asked = numberFromEnvironment("MONKEY_SEED", -1);
    return asked >= 0 ? std::vector{asked} : std::vector{0, 1, 2, 3, 4, 5, 6, 7};
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(seeds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace support

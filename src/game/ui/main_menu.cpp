/*
 * Runs the main menu as two sets of elements that trade places: one flies in while the other flies
 * out, and a dark quad dims what lies behind the second. Fixed tables name the elements, their
 * hidden positions and what they open. create uses the tables to collect entries, set titles and
 * enable buttons, and onButton searches them again to decide what a press does. The constructor
 * restores the volumes, so they hold before create starts the music.
 */
#include "game/ui/main_menu.h"

#include <algorithm>

#include "addons/addons_events.h"
#include "addons/extensions/more_games_module.h"
#include "addons/view/more_games_natificator_image.h"
#include "addons/view/more_games_sprite.h"
#include "game/controller/game_config_distribution.h"
#include "game/controller/publisher_services.h"
#include "game/controller/sounds_repository.h"
#include "game/controller/storage_data_manager.h"
#include "game/core/game_area.h"
#include "game/core/language/init_language.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/media/music.h"
#include "game/media/sound_fx.h"
#include "game/utils/game_utils.h"
#include "game/view/game_text.h"
#include "platform/display/button.h"
#include "platform/display/quad.h"
#include "platform/services/link_opener.h"
#include "platform/tween/tweener.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;
using namespace portal_api;

namespace game {

namespace {

// These are matched against the names in the form's layout and against the name of a pressed
// button, so they must agree exactly.
constexpr std::string_view kPlay = "_AssetMainMenuPlayBtn";
constexpr std::string_view kSettings = "_AssetMainMenuSettingsBtn";
constexpr std::string_view kMoreGames = "_AssetMainMenuMoreGamesBtn";
constexpr std::string_view kMedals = "_AssetGameAchBtn";
constexpr std::string_view kTopScores = "_AssetGameScoreBtn";
constexpr std::string_view kAppleStore = "_AssetAppStoreBtn";
constexpr std::string_view kAndroidStore = "_AssetGooglePlayBtn";
constexpr std::string_view kContinueCampaign = "_AssetContinueMissionsBtn";
constexpr std::string_view kContinueSurvival = "_AssetContinueRelaxBtn";
constexpr std::string_view kBack = "_AssetBackBtn";
constexpr std::string_view kLock = "_assetLock";
constexpr std::string_view kLockNotice = "companyStateTF";

// The table gives only the hidden position. The shown one is where the form's layout puts the
// element, and createMenus reads it from there.
struct FirstMenuItem {
    std::string_view name;
    Point hidden;
    /// The portal link that it opens, if that is all it does.
    std::string_view link;
};

// A row without a link needs a branch of its own in onButton, whose general case navigates to the
// link.
constexpr FirstMenuItem kFirstMenu[] = {
    {kPlay, {250, 1050}},
    {kSettings, {-173, 542}},
    {kMoreGames, {-173, 861}},
    {kMedals, {825, 543}},
    {kTopScores, {825, 882}},
    {"_AssetTwitterBtn", {825, 714}, TavrolinApiLinks::TO_TWITTER},
    {"_AssetFacebookBtn", {-173, 708}, TavrolinApiLinks::TO_FACEBOOK},
    {kAppleStore, {10, 1050}, TavrolinApiLinks::TO_STORE_GAME_APPLE},
    {"_AssetPembriskoBtn", {234, 1050}, TavrolinApiLinks::TO_PORTAL_BY_LOGO},
    {kAndroidStore, {544, 1050}, TavrolinApiLinks::TO_STORE_GAME_ANDROID},
};

struct SecondMenuItem {
    std::string_view name;
    Point hidden;
    /// The game that it starts, and its title; both empty for the other elements.
    std::string_view mode;
    std::string_view textId;
};

constexpr SecondMenuItem kSecondMenu[] = {
    {"_AssetMissionsBtn", {-360, 687}, Constants::GAME_COMPANY, LanguageDictionary::COMPANY},
    {kContinueCampaign,
     {-360, 795},
     Constants::GAME_LOAD_COMPANY,
     LanguageDictionary::CONTINUE_COMPANY},
    {"_AssetRelaxBtn", {825, 687}, Constants::GAME_SURVIVAL, LanguageDictionary::SURVIVAL},
    {kContinueSurvival,
     {825, 795},
     Constants::GAME_LOAD_SURVIVAL,
     LanguageDictionary::CONTINUE_SURVIVAL},
    {kLock, {825, 722}},
    {kBack, {320, 1042}},
};

/// These stay where they are, and fade in and out with the second menu.
constexpr std::string_view kSecondMenuScenery[] = {"_AssetArcadeModeIcon", "_AssetEndlessModeIcon",
                                                   kLockNotice};

constexpr double kEntranceDelayMs = 300;
constexpr double kFlightSeconds = 0.7;
constexpr double kFadeSeconds = 0.4;
constexpr double kDimAlpha = 0.75;
constexpr double kTitleSize = 18;

// A volume that was never saved falls back to the current one, so setting it changes nothing. In a
// fresh run that means 1 for the effects and 0.5 for the music.
void restoreVolumes() {
    const SavedSettings saved = StorageDataManager::getSavedSettData();
    global().soundOn = saved.soundOn();
    global().musicOn = saved.musicOn();
    SoundFX::setVolume(saved.sound.value_or(SoundFX::volume()));
    Music::setVolume(saved.music.value_or(Music::volume()));
}

void flyTo(DisplayObject& element, Point goal) {
    // Whatever flies last ends up in front. switchMenus sends the second menu after the first, so
    // its elements lie above those of the first and above the quad.
    GameUtils::bringToFront(element);
    tweens().to(element, {.x = goal.x, .y = goal.y},
                {.time = kFlightSeconds, .ease = Ease::OutElastic});
}

void fade(DisplayObject& element, double goal) {
    tweens().to(element, {.alpha = goal}, {.time = kFadeSeconds, .ease = Ease::Linear});
}

/// Medals and top scores show the platform's game service on iOS, and a portal page elsewhere.
bool onlyOpensALink(const FirstMenuItem& item) {
    return !item.link.empty() || (!isIOs() && (item.name == kMedals || item.name == kTopScores));
}

}  // namespace

MainMenu::MainMenu() : Form("AssetFormMainMenu") {
    restoreVolumes();
    GameConfigDistribution::getInstance().init();
}

void MainMenu::create() {
    keepScale = false;
    Form::create();
    Music::play(SoundsRepository::ASSET_MUSIC_MENU);

    quad_ = add<Quad>(width(), height(), kBlack);
    quad_->alpha = 0;
    // The quad covers the whole form even while it is transparent, and would otherwise take the
    // touches meant for what lies under it.
    quad_->touchable = false;
    // While its button still rests in its place: the badge does not follow the flights.
    moreGamesBadge_ =
        global().container->add<addons::KelvarixMoreGamesNatificatorImage>(element(kMoreGames));
    // Later, since a screen is brought to the front once it has built itself.
    scheduler().post({this, &MainMenu::putBadgeAboveMenu});
    // createMenus and enableModes must both come before switchMenus: it flies the entries that the
    // one collects, and reads survivalOpen_, which the other sets.
    createMenus();
    setTexts();
    enableModes();
    enableLinks();

    // On the first start the entrance waits 300 ms; on a later return to the menu the elements fly
    // in at once.
    if (GameArea::getInstance().isFirstStart()) {
        scheduler().after(kEntranceDelayMs, {this, &MainMenu::switchMenus});
    } else {
        switchMenus();
    }
}

void MainMenu::showMoreGames() {
    using addons::KelvarixMoreGamesSprite;
    // The screen goes on the game's stage, not into this form, so it has to dispose of itself when
    // it closes.
    const auto screen = global().gameStage->add<KelvarixMoreGamesSprite>(/*landscape=*/false);
    screen->addEventListener(KelvarixMoreGamesSprite::CLOSE, screen.get(),
                             &KelvarixMoreGamesSprite::dispose);
    // Closing it marks every game seen, which the badge shows at once, not at the next download.
    screen->addEventListener(KelvarixMoreGamesSprite::CLOSE, moreGamesBadge_.get(),
                             &addons::KelvarixMoreGamesNatificatorImage::updateNotification);
}

void MainMenu::putBadgeAboveMenu() {
    Sprite& screens = *global().container;
    // Taken out first, so that the menu's index is counted in the list into which the badge goes
    // back. With the children A, menu, B, badge, the removal leaves the menu at 1, and the badge
    // enters at 2: right above the menu, below B. The menu must be in the container itself.
    screens.removeChild(*moreGamesBadge_);
    const auto menu = std::ranges::find(screens.children(), shared<DisplayObject>(*this));
    screens.addChildAt(moreGamesBadge_, static_cast<int>(menu - screens.children().begin()) + 1);
}

void MainMenu::createMenus() {
    const auto hide = [this](const auto& item) {
        const auto btn = element(item.name);
        // The layout's position is recorded as the shown one before the next line overwrites it.
        Entry entry{btn, btn->position(), item.hidden};
        btn->setPosition(item.hidden);
        return entry;
    };
    std::ranges::transform(kFirstMenu, std::back_inserter(arrFirstMenu_), hide);
    std::ranges::transform(kSecondMenu, std::back_inserter(arrSecondMenu_), hide);
    // The second menu stays invisible until the first switchMenus, which then controls its
    // visibility.
    for (const Entry& entry : arrSecondMenu_) {
        entry.btn->visible = false;
    }
    for (const std::string_view scenery : kSecondMenuScenery) {
        element(scenery)->alpha = 0;
        // No flight brings these to the front, so they are raised here, above the quad that create
        // added before.
        GameUtils::bringToFront(*element(scenery));
    }
    // The lock is only a sign. Without touches it does not get to onButton, where its row would
    // pass an empty mode to startGame.
    element(kLock)->touchable = false;
    // On a device the store buttons keep their entries and fly with the others, but are
    // transparent.
    if (!isOnWeb()) {
        element(kAppleStore)->alpha = 0;
        element(kAndroidStore)->alpha = 0;
    }
}

void MainMenu::setTexts() {
    // The language is set up before the first translation is looked up.
    InitLanguage::ini();
    for (const SecondMenuItem& item : kSecondMenu) {
        // The lock and the back button have no title, and are passed over before they are asked
        // for as a Button.
        if (!item.textId.empty()) {
            const auto button = element<Button>(item.name);
            button->setTextFormat(gameTextFormat(kTitleSize));
            button->setText(LanguageDictionary::getTranslationByName(item.textId));
        }
    }
    translate(kLockNotice, LanguageDictionary::COMPANY_NOT_COMPLETED);
}

void MainMenu::enableModes() {
    using Storage = StorageDataManager;
    // One of the three conditions is enough. The flag then decides about the lock, its notice, the
    // button that continues a survival game, and startGame.
    survivalOpen_ = isIOs() || location().survivalAlways() || Storage::isCompanyCompleted();
    element<Button>(kContinueCampaign)
        ->setEnabled(Storage::isSaveDataToContinue(Storage::kCampaignStore));
    // A saved survival game is not enough while the mode is locked. startGame relies on this,
    // since it checks the lock only for a new game.
    element<Button>(kContinueSurvival)
        ->setEnabled(survivalOpen_ && Storage::isSaveDataToContinue(Storage::kSurvivalStore));
    element(kLock)->visible = !survivalOpen_;
    element(kLockNotice)->visible = !survivalOpen_;
}

void MainMenu::enableLinks() {
    const bool online = canOpenLinks();
    for (const FirstMenuItem& item : kFirstMenu) {
        // Buttons that do more than open a link are left alone here, so on iOS the medals and top
        // scores do not depend on whether links can be opened.
        if (onlyOpensALink(item)) {
            element<Button>(item.name)->setEnabled(online);
        }
    }
    // Checked now and again when the module reports that it is initialised, since that may come
    // after the menu has been built.
    enableMoreGames();
    addons::KelvarixMoreGamesModule::instance().addEventListener(
        addons::KelvarixGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED, this,
        &MainMenu::enableMoreGames);
}

void MainMenu::enableMoreGames() {
    element<Button>(kMoreGames)->setEnabled(addons::KelvarixMoreGamesModule::hasGamesToShow());
}

void MainMenu::switchMenus() {
    // The member says which menu comes next, and exchange returns it while storing its opposite,
    // so the calls alternate. With true, the first menu flies in, the second flies out and the
    // quad fades to 0; the next call does the reverse and dims to 0.75.
    const bool first = std::exchange(isShowFirstMenu_, !isShowFirstMenu_);
    for (const Entry& entry : arrFirstMenu_) {
        flyTo(*entry.btn, first ? entry.shown : entry.hidden);
    }
    for (const Entry& entry : arrSecondMenu_) {
        // Made visible in both directions, so that flying out can be seen too. The lock is the
        // exception: it shows only while survival is closed.
        entry.btn->visible = entry.btn->name != kLock || !survivalOpen_;
        flyTo(*entry.btn, first ? entry.hidden : entry.shown);
    }
    for (const std::string_view scenery : kSecondMenuScenery) {
        fade(*element(scenery), first ? 0 : 1);
    }
    fade(*quad_, first ? 0 : kDimAlpha);
}

void MainMenu::onButton(std::string_view buttonName) {
    // A name that is in neither table gives the end of both, and the press then does nothing.
    const auto* first = std::ranges::find(kFirstMenu, buttonName, &FirstMenuItem::name);
    const auto* second = std::ranges::find(kSecondMenu, buttonName, &SecondMenuItem::name);
    // Play and back share one action, because switchMenus goes to whichever menu is not showing.
    // The cases by name must precede the two general ones: these elements are in the tables as
    // well, but with an empty link or mode.
    if (buttonName == kPlay || buttonName == kBack) {
        switchMenus();
    } else if (buttonName == kSettings) {
        GameArea::getInstance().createForm(Forms::SettingsForm);
    } else if (buttonName == kMoreGames) {
        showMoreGames();
    } else if (buttonName == kMedals) {
        showMedals();
    } else if (buttonName == kTopScores) {
        showTopScores();
    } else if (first != std::end(kFirstMenu)) {
        TavrolinApi::navigateTo(first->link);
    } else if (second != std::end(kSecondMenu)) {
        startGame(second->mode);
    }
}

void MainMenu::startGame(std::string_view mode) const {
    GameArea& area = GameArea::getInstance();
    // A press while the curtain runs is dropped, so a second tap cannot begin another game during
    // the change of screen. A new survival game also needs the mode to be open.
    if (!area.isCurtainRunning() && (survivalOpen_ || mode != Constants::GAME_SURVIVAL)) {
        area.preinitialize(mode);
    }
}

void MainMenu::destroy() {
    // The module is shared and not owned by the menu, so the listener that enableLinks added is
    // taken off here.
    addons::KelvarixMoreGamesModule::instance().removeEventListeners(this);
    // The badge is a child of the global container, not of this form, and so has to be disposed of
    // separately.
    moreGamesBadge_->dispose();
    Form::destroy();
}

}  // namespace game

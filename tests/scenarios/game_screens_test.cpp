/*
 * Plays the game through simulated input and checks what its menus, settings, help pages, layouts
 * and start-up notice then show or store. Each test boots its own game through the fixture, acts
 * by `press`, `tap` or `drag`, and reads back screens, texts, volumes or saved records. Where an
 * effect takes time, such as a sliding page or a merge, a wait stands before the check.
 */
#include <fmt/core.h>

#include "game/data/global.h"
#include "game/media/music.h"
#include "game/media/sound_fx.h"
#include "game/view/layout_converter.h"
#include "platform/display/frame_clip.h"
#include "platform/display/symbols/symbol_library.h"
#include "platform/tween/tweener.h"
#include "scenarios/game_fixture.h"

using namespace platform;

namespace {

using Screens = support::GameScenario;

TEST_F(Screens, SurvivalIsLockedUntilTheCampaignIsCompleted) {
    // With a survival save already there, Continue is disabled by the lock and not for want of a
    // game to continue.
    plantSurvival("1");
    startGame(kNewSurvival);
    EXPECT_EQ(screens(), "MainMenu");
    EXPECT_TRUE(shows("_assetLock"));
    EXPECT_FALSE(isEnabled(kContinueSurvival));
    EXPECT_FALSE(isEnabled(kContinueCampaign));

    quit();
    writeStore(kCampaignStore, R"({"companyCompleted":true})");
    startGame(kContinueSurvival);
    EXPECT_EQ(state("mode").text(), "game_load_survival");
}

TEST_F(Screens, TheMenuSpeaksTheDevicesLanguageWhereTheGameHasIt) {
    // `fr-CA` has to find the French text, and `it` ends up with the English one. The outer spaces
    // belong to the expected titles.
    const std::pair<const char*, const char*> cases[] = {{"fr-CA", "Continuer la Campagne "},
                                                         {"es", " Continuar la Campaña"},
                                                         {"it", "Continue Company"}};
    for (const auto& [language, title] : cases) {
        launch({"--language", language});
        bootToMainMenu();
        press("_AssetMainMenuPlayBtn");
        waitUntilReady(kContinueCampaign);
        EXPECT_EQ(textOf(kContinueCampaign), title);
    }
}

TEST_F(Screens, SettingsActAtOnceAndAreOnTheDiskAtOnce) {
    bootToMainMenu();
    press("_AssetMainMenuSettingsBtn");
    pressWhenReady("musicRadioBtn");
    EXPECT_EQ(game::Music::volume(), 0);
    EXPECT_EQ(readStore("OstrevaneSettSave"), Value(Record{{"sound", 1}, {"music", 0}}));

    restart();
    bootToMainMenu();
    EXPECT_EQ(game::Music::volume(), 0);
    press("_AssetMainMenuSettingsBtn");
    pressWhenReady("soundRadioBtn");
    press("musicRadioBtn");
    EXPECT_EQ(game::SoundFX::volume(), 0);
    // Music comes back on at 0.5, whereas the sound's stored value while on was 1.
    EXPECT_EQ(readStore("OstrevaneSettSave"), Value(Record{{"sound", 0}, {"music", 0.5}}));
    press("closeBtn");
    EXPECT_EQ(screens(), "MainMenu");
}

TEST_F(Screens, HelpIsPagedByButtonsFlicksAndSlowDrags) {
    play({.help = 3});
    const Point middle = centerOf("page3");
    // The tap follows the drag without a wait, so the page must still settle properly when touched
    // again right away.
    const auto flick = [&](double distance) {
        drag(middle, middle + Point{distance, 0});
        tap(middle);
    };
    const auto expectPage = [&](const std::string& page) {
        wait(1200);
        EXPECT_EQ(textOf("pageTf"), page + "/5");
        // The label alone could change without its page arriving, so the page must also lie where
        // page 3 lay at first.
        EXPECT_NEAR(centerOf("page" + page).x, middle.x, 0.01);
    };
    expectPage("3");
    flick(-200);
    expectPage("4");
    press("_AssetRadioBtn1");
    expectPage("1");
    flick(200);
    expectPage("1");
    // 40 to the left is too short to turn the page; 200 was enough above.
    flick(-40);
    expectPage("1");
    press("_AssetRadioBtn5");
    expectPage("5");
    flick(-200);
    expectPage("5");
    // The page turns from 5 to 4 while still held, 100 to the right. Dropping it at 200 must not
    // turn a second one.
    pickUp(middle);
    command(fmt::format("move {} {}", middle.x + 100, middle.y));
    expectPage("4");
    dropAt(middle + Point{200, 0});
    expectPage("4");

    press("_AssetRadioBtn2");
    press("_AssetCloseBtn");
    EXPECT_FALSE(shows("page5"));
    waitUntilGone("HelpForm");
    EXPECT_TRUE(tweens().idle());
}

TEST_F(Screens, ALevelGivenUpLooksCalmerThanOneLost) {
    play({.board = "5 6 / 6"}, 2);
    press(kPause);
    EXPECT_EQ(find<FrameClip>("scene")->currentFrame(), 1);

    choose(kRestart);
    // On this board of side 2, (1, 1) is the one free tile, so filling it loses the level.
    place(1, 1);
    waitUntilShown("scene");
    EXPECT_EQ(find<FrameClip>("scene")->currentFrame(), 0);
}

TEST_F(Screens, ADeactivatedGameStandsStillAndGoesOnAsItWas) {
    configure({{". 1 1"}}, 6, {"--platform", "android"});
    startGame(kNewCampaign);
    tap(tile(0, 0));
    command("deactivate");
    wait(2000);
    command("activate");
    wait(kTurnMs);
    place(1, 0);
    EXPECT_EQ(board(), "2 / 1");
}

TEST_F(Screens, ALayoutChildsNameDecidesWhatItBecomes) {
    bootToMainMenu();
    SymbolLibrary library;
    library.add(*parseXml(R"(<symbols><clip class="Layout">
        <slot class="AssetButtonClose"/>
        <group name="classless"/>
        <slot name="RadioSwitcherBtn" class="AssetButtonClose" x="300" y="300" scale="2"/>
        <slot name="Radio" class="AssetPageDot"/>
        <use name="pair" class="AssetBubble1" x="40"/>
      </clip>
      <clip class="AssetBubble1"><text name="caption" x="5" width="9" height="9"/><group/></clip>
    </symbols>)"));
    const auto built =
        game::convertLayout(*library.create("Layout"), *game::global().container, false)
            .dicFormElements;
    // The unnamed button and the group without a class get no entry; the three named slots and
    // uses do.
    ASSERT_EQ(built.size(), 3U);
    EXPECT_EQ(built.at("Radio").obj->className(), "FrameClip");
    ASSERT_EQ(built.at("pair").elems.size(), 1U);
    // 40 is the x of the `use` itself, neither the caption's 5 nor their sum.
    EXPECT_EQ(built.at("pair").elems.front()->x, 40);

    const auto switcher = built.at("RadioSwitcherBtn").obj;
    EXPECT_EQ(switcher->scaleX, 1);
    press(switcher->name);
    EXPECT_EQ(switcher->blendMode, BlendMode::Add);
    press(switcher->name);
    EXPECT_EQ(switcher->blendMode, BlendMode::Normal);
}

TEST_F(Screens, WithoutAGpuTheNoticeIsWholeOnAnyScreen) {
    launch({"--platform", "android", "--screen", "480x320"});
    device().canRender = false;
    waitUntilShown("btn");
    const Rect notice = find("btn")->parent()->bounds(nullptr);
    // Centred across: (480 - 240) / 2 = 120, and as high as the screen.
    EXPECT_EQ(notice, (Rect{120, 0, 240, 320}));
    EXPECT_EQ(screens(), "");
}

}  // namespace

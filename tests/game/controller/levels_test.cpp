/*
 * Feeds small XML configurations to the location data and the levels manager, and checks what each
 * game mode makes of them. The fixture registers a game proxy that owns the configuration, and
 * startGame then sets the mode, prepares the storage and parses for that mode. From there the
 * tests step through levels with nextLevel and read the title, the number, the money and the saved
 * record. The proxy, the global values, the local store and the manager are shared objects, so a
 * step in a test builds on what the steps before it left.
 */
#include <gtest/gtest.h>

#include "game/controller/levels_manager.h"
#include "game/controller/storage_data_manager.h"
#include "game/core/game_area.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "platform/codec/json.h"
#include "platform/codec/xml.h"
#include "platform/core/device.h"
#include "platform/core/run.h"
#include "platform/store/store.h"

using namespace platform;

namespace game {
namespace {

// A duplicate "level_3" replaces the first, yet counts: "level_4", which survival plays, is
// missing.
constexpr std::string_view kConfig = R"(<gameConfig>
  <field size="8x9"/>
  <defaultLvl id="level_2"/>
  <startMoney cash="1500"/>
  <bonuses>
    <bonus id="UnitBonusPoison" count="3" calldown="0"/>
    <bonus id="UnitBonusTablet"/>
  </bonuses>
  <levels>
    <level id="level_1" winUnit="UnitStaticGood3" scoreCoof="4" showHelp="2">
      <chanceDrop>
        <element id="UnitStaticGood1" perc="25%"/>
        <element id="UnitStaticGood2" perc="many"/>
      </chanceDrop>
      <startUnits><unit uid="UnitDynamic" tid="1_4_tile"/></startUnits>
      <winCondition type="angry">
        <unit uid="UnitStaticAngry2" count="3"/>
        <unit uid="UnitStaticAngry3"/>
      </winCondition>
      <bonusesStates>
        <bonus id="UnitBonusPoison" enabled="true"/>
        <bonus id="UnitBonusTablet" enabled="yes"/>
      </bonusesStates>
      <shopAvailableItems><item id="UnitStaticGood2" enabled="true"/></shopAvailableItems>
    </level>
    <level id="level_2"/>
    <level id="level_3" scoreCoof="7"/>
    <level id="level_3" scoreCoof="9"/>
  </levels>
</gameConfig>)";

// The text has to be well formed, because the parsed result is unwrapped without a check.
Xml document(std::string_view text) {
    return *parseXml(text);
}

/// A campaign of that many levels, each with one start unit.
std::string campaignOf(int levels) {
    std::string text = R"(<gameConfig><field size="6x6"/><defaultLvl id="level_1"/>)"
                       R"(<startMoney cash="1500"/><levels>)";
    // The ids run from level_1 without gaps or repeats, so the number of levels is also the number
    // of the last one.
    for (int number = 1; number <= levels; ++number) {
        text +=
            R"(<level id="level_)" + std::to_string(number) +
            R"("><startUnits><unit uid="UnitStaticGood1" tid="0_0_tile"/></startUnits></level>)";
    }
    return text + "</levels></gameConfig>";
}

class Levels : public testing::Test {
protected:
    // The model is registered before it has a configuration; the location is filled in here,
    // before a test body runs.
    explicit Levels(std::string_view config = kConfig) {
        facade().registerProxy(GameProxy::NAME, model);
        model->locationVO = std::make_unique<LocationVO>(document(config));
    }

    LocationVO& config() { return *model->locationVO; }

    // May be called several times in one test to change modes; the money and the current level
    // then show what that mode sets and what it leaves alone.
    void startGame(std::string_view mode) {
        model->gameType = mode;
        StorageDataManager::getInstance().init();
        config().parseXML(mode);
    }

    // Declared first, so it is there before the model is made and goes after it.
    const platform::Run run;
    const std::shared_ptr<GameProxy> model = std::make_shared<GameProxy>();
};

TEST_F(Levels, EveryAttributeIsReadAndAMissingOneAsNothing) {
    // The size is written height first: "8x9" is 8 high and 9 wide.
    EXPECT_EQ(config().fieldSize().h, 8);
    EXPECT_EQ(config().fieldSize().w, 9);
    // Counts the level elements, including the repeated id, so three different levels give 4.
    EXPECT_EQ(config().maxLevel(), 4);
    EXPECT_EQ(valueByName(config().arrBonuses(), "UnitBonusPoison"), 3);
    EXPECT_EQ(valueByName(config().arrBonuses(), "UnitBonusTablet"), 0);

    // Besides returning the win unit this makes the level current, and the readings below are all
    // of level_1.
    EXPECT_EQ(config().getCurrWinUnitId("level_1"), "UnitStaticGood3");
    ASSERT_EQ(config().arrChanceDrops().size(), 2);
    EXPECT_EQ(config().arrChanceDrops()[0].p, 25);
    // "25%" is read as 25 in spite of its sign, while "many" has no number to read and becomes 0.
    EXPECT_EQ(config().arrChanceDrops()[1].p, 0);
    ASSERT_EQ(config().arrStartUnits().size(), 1);
    EXPECT_EQ(config().arrStartUnits()[0].tid, "1_4_tile");
    ASSERT_EQ(config().arrWinCondition().size(), 2);
    EXPECT_EQ(config().arrWinCondition()[1].count, 0);
    // With two units in the win condition, the first one supplies both the id and the count.
    EXPECT_EQ(config().getWinUnitId(), "UnitStaticAngry2");
    EXPECT_EQ(config().getWinUnitsCount(), 3);
    EXPECT_EQ(config().getRequiredUnitsWinType(), "angry");
    EXPECT_TRUE(config().isBonusEnabled("UnitBonusPoison"));
    // Only "true" switches a bonus on; "yes" counts as off.
    EXPECT_FALSE(config().isBonusEnabled("UnitBonusTablet"));
    EXPECT_TRUE(valueByName(config().dicShopItemsState(), "UnitStaticGood2"));
    EXPECT_FALSE(valueByName(config().dicShopItemsState(), "UnitStaticGood1"));
    EXPECT_EQ(config().currScoreCoof(), 4);
    EXPECT_EQ(config().showHelpPage(), 2);

    // A level that does not exist changes nothing.
    EXPECT_FALSE(config().getCurrWinUnitId("level_9").has_value());
    EXPECT_EQ(config().currentLevelId(), "level_1");

    // A level that exists without a win unit gives an empty text, unlike the missing level_9,
    // which gives no value. Nothing of level_1 may be left over afterwards.
    EXPECT_EQ(config().getCurrWinUnitId("level_2"), "");
    EXPECT_EQ(config().getWinUnitId(), "");
    EXPECT_EQ(config().getWinUnitsCount(), 0);
    EXPECT_EQ(config().showHelpPage(), 0);
    EXPECT_TRUE(config().arrChanceDrops().empty());

    // Called only to make level_3 current; the 9 comes from the second element with that id.
    config().getCurrWinUnitId("level_3");
    EXPECT_EQ(config().currScoreCoof(), 9);
}

TEST_F(Levels, EachModeStartsAtItsLevelWithItsMoney) {
    startGame(Constants::GAME_COMPANY);
    // The campaign starts at the configured default level, not at level_1.
    EXPECT_EQ(config().currentLevelId(), "level_2");
    EXPECT_EQ(global().money, 1500);

    // Survival plays the last level; here there is none of that number, so nothing is current.
    global().money = 70;
    startGame(Constants::GAME_SURVIVAL);
    EXPECT_EQ(config().currentLevelId(), "level_4");
    EXPECT_EQ(global().money, 1500);
    EXPECT_EQ(config().showHelpPage(), 0);
    EXPECT_TRUE(config().arrStartUnits().empty());
    EXPECT_TRUE(config().dicBonusesState().empty());

    // An amount that no mode hands out, so finding 70 again proves that a loaded game leaves the
    // money alone.
    global().money = 70;
    startGame(Constants::GAME_LOAD_SURVIVAL);
    EXPECT_EQ(global().money, 70);

    device().platform = Platform::Ios;
    startGame(Constants::GAME_SURVIVAL);
    // On iOS survival starts with 100,000 on top of the configured 1500.
    EXPECT_EQ(global().money, 101'500);
    global().money = 70;
    device().platform = Platform::Desktop;

    // A continued campaign takes the saved level, or the first one when the save names none.
    for (const auto& [saved, expected] :
         {std::pair{"level_3", "level_3"}, {"level_8", "level_2"}}) {
        // level_8 is not in the configuration, so the continued campaign falls back to the
        // default, level_2.
        localStore("OstrevaneSaveCompany").data.set("level", saved);
        startGame(Constants::GAME_LOAD_COMPANY);
        EXPECT_EQ(config().currentLevelId(), expected);
        EXPECT_EQ(global().money, 70);
    }
}

class Numbering : public Levels {
protected:
    static constexpr int kLevels = 20;

    Numbering() : Levels(campaignOf(kLevels)) {}

    // A single shared instance, so each test calls startGame before it steps through levels.
    LevelsManager& levels = LevelsManager::getInstance();
};

TEST_F(Numbering, LevelNumIsOneAheadButNotOnTheLastLevelNorAfterARestart) {
    startGame(Constants::GAME_COMPANY);
    // An argument of 1 goes one level on, and the first such step after a start lands on level_1.
    // An argument of 0 plays the current level again.
    levels.nextLevel(1);
    EXPECT_EQ(levels.titleLevel(), "level_1");
    EXPECT_EQ(levels.levelNum(), 2);
    EXPECT_FALSE(levels.isLastLevel());

    for (int number = 2; number <= 5; ++number) {
        levels.nextLevel(1);
    }
    // The loop ended on level_5 with the number one ahead, at 6; the restart keeps the title and
    // brings the number back to 5.
    levels.nextLevel(0);
    EXPECT_EQ(levels.titleLevel(), "level_5");
    EXPECT_EQ(levels.levelNum(), 5);

    // On the way back to the menu from a result screen.
    GameArea& area = GameArea::getInstance();
    // Takes the area through a won level to its result screen. A step made from there reaches
    // level_6 but leaves the number at 6 instead of 7.
    for (const LevelEvent event :
         {LevelEvent::LevelSetUp, LevelEvent::GoalMet, LevelEvent::EndScreenUp}) {
        area.moveOn(event);
    }
    levels.nextLevel(1);
    area.moveOn(LevelEvent::LevelSetUp);
    EXPECT_EQ(levels.titleLevel(), "level_6");
    EXPECT_EQ(levels.levelNum(), 6);

    while (levels.titleLevel() != "level_20") {
        levels.nextLevel(1);
    }
    // There is no level 21 to be ahead to, so number and title agree here.
    EXPECT_EQ(levels.levelNum(), 20);
    EXPECT_TRUE(levels.isLastLevel());
    EXPECT_EQ(config().currentLevelId(), "level_20");
}

TEST_F(Numbering, ALevelStartSavesItsBoardFromTheSecondLevelOn) {
    startGame(Constants::GAME_COMPANY);
    // Kept by reference, so the same name shows the record again after the second save.
    const Record& store = localStore("OstrevaneSaveCompany").data;
    levels.nextLevel(1);
    // The first level's save has no "fieldElems"; both bonuses are listed with 0 although this
    // campaign configures none.
    EXPECT_EQ(toJson(Value(store)),
              R"({"level":"level_1","score":0,"money":1500,"steps":0,)"
              R"("bonuses":{"UnitBonusPoison":{"count":0},"UnitBonusTablet":{"count":0}}})");

    levels.nextLevel(1);
    EXPECT_EQ(store["level"].text(), "level_2");
    ASSERT_TRUE(store["fieldElems"].isList());
    // The one element is the start unit that campaignOf gives each level.
    EXPECT_EQ(store["fieldElems"].list().size(), 1);
    EXPECT_EQ(store["steps"], Value(0));
}

TEST_F(Numbering, SurvivalStaysOnTheLastLevel) {
    startGame(Constants::GAME_SURVIVAL);
    // Neither a step on nor a restart leaves level_20.
    levels.nextLevel(1);
    EXPECT_EQ(levels.titleLevel(), "level_20");
    EXPECT_EQ(levels.levelNum(), 20);
    EXPECT_TRUE(levels.isLastLevel());
    levels.nextLevel(0);
    EXPECT_EQ(levels.titleLevel(), "level_20");
}

}  // namespace
}  // namespace game

#pragma once

#include <optional>

#include "game/data/vo/level_vo.h"
#include "platform/codec/xml.h"

namespace game {

struct FieldSize {
    int h = 0;
    int w = 0;
};

/// "level_" followed by the number.
std::string levelId(int number);
/// The number after the "_"; 0 when there is none.
int levelNumber(std::string_view levelId);

/// The game configuration, and which of its levels is the current one. The getters below answer for
/// that level, and with nothing while there is none.
class LocationVO {
public:
    explicit LocationVO(const platform::Xml& document);

    /// Makes the first level of a game of that mode current, and gives a new game its start money.
    void parseXML(std::string_view mode);
    /// Makes that level current and gives its win unit. Changes nothing when there is no such
    /// level.
    std::optional<std::string> getCurrWinUnitId(std::string_view levelId);

    FieldSize fieldSize() const { return fieldSize_; }
    int tileCount() const { return fieldSize_.h * fieldSize_.w; }
    int maxLevel() const { return maxLevel_; }
    bool survivalAlways() const { return survivalAlways_; }
    /// How many charges a grant of each bonus gives.
    const ByName<int>& arrBonuses() const { return arrBonuses_; }
    const ByName<LevelVO>& arrLevels() const { return arrLevels_; }

    const std::string& currentLevelId() const { return currentLevelId_; }
    const std::vector<ChanceDrop>& arrChanceDrops() const { return level().chanceDrops; }
    const FieldElements& arrStartUnits() const { return level().startUnits; }
    const std::vector<WinCondition>& arrWinCondition() const { return level().winConditions; }
    /// The unit and the count of the first win condition.
    std::string getWinUnitId() const { return firstWinCondition().uid; }
    int getWinUnitsCount() const { return firstWinCondition().count; }
    const std::string& getRequiredUnitsWinType() const { return level().winType; }
    const ByName<bool>& dicBonusesState() const { return level().bonusesStates; }
    bool isBonusEnabled(std::string_view id) const { return valueByName(dicBonusesState(), id); }
    const ByName<bool>& dicShopItemsState() const { return level().shopItems; }
    int currScoreCoof() const { return level().scoreCoof; }
    /// 0 when the level opens without help.
    int showHelpPage() const { return level().showHelp; }

private:
    const LevelVO& level() const;
    WinCondition firstWinCondition() const;
    std::string firstLevelOf(std::string_view mode) const;

    FieldSize fieldSize_;
    std::string defaultLevelId_;
    int startMoney_;
    bool survivalAlways_;
    int maxLevel_ = 0;
    ByName<int> arrBonuses_;
    ByName<LevelVO> arrLevels_;
    std::string currentLevelId_;
};

}  // namespace game

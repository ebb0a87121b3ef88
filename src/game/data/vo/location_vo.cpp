/*
 * Reads the configuration document once into plain level records, then answers for one current
 * level. The constructor fills the tables but makes no level current; parseXML picks the first
 * level of a mode, and getCurrWinUnitId moves to another. Both do so by setting currentLevelId_,
 * which level() looks up again for each getter. Levels go by names such as "level_3", and a saved
 * game refers to its level by the same name.
 */
#include "game/data/vo/location_vo.h"

#include "game/controller/publisher_services.h"
#include "game/controller/storage_data_manager.h"
#include "game/data/constants.h"
#include "game/data/global.h"
#include "game/utils/game_utils.h"
#include "game/utils/xml_reading.h"
#include "platform/core/numbers.h"

using namespace platform;

namespace game {

namespace {

constexpr int kExtraMoneyOnIos = 100'000;

/// Height, "x" and width, one digit each.
FieldSize readFieldSize(std::string_view size) {
    // An empty text would make the second substr start past the end and throw. Otherwise just the
    // first and last characters count: "5x6" gives h 5 and w 6.
    if (size.empty()) {
        return {};
    }
    return {.h = toInt32(parseNumber(size.substr(0, 1))),
            .w = toInt32(parseNumber(size.substr(size.size() - 1)))};
}

ByName<bool> readSwitches(pugi::xml_node list) {
    ByName<bool> switches;
    for (const pugi::xml_node entry : childElements(list)) {
        switches[entry.attribute("id").value()] = flagAttribute(entry, "enabled");
    }
    return switches;
}

LevelVO readLevel(pugi::xml_node node) {
    // A missing child is a null pugixml node, whose attributes read as empty text and whose child
    // ranges are empty, so optional parts need no check. The three lists left out here are filled
    // by the loops below.
    LevelVO level{.winUnit = node.attribute("winUnit").value(),
                  .scoreCoof = integerAttribute(node, "scoreCoof"),
                  .showHelp = integerAttribute(node, "showHelp"),
                  .winType = node.child("winCondition").attribute("type").value(),
                  .bonusesStates = readSwitches(node.child("bonusesStates")),
                  .shopItems = readSwitches(node.child("shopAvailableItems"))};
    for (const pugi::xml_node drop : node.child("chanceDrop").children("element")) {
        level.chanceDrops.push_back({drop.attribute("id").value(), integerAttribute(drop, "perc")});
    }
    for (const pugi::xml_node unit : node.child("startUnits").children("unit")) {
        level.startUnits.push_back({unit.attribute("uid").value(), unit.attribute("tid").value()});
    }
    for (const pugi::xml_node unit : node.child("winCondition").children("unit")) {
        level.winConditions.push_back(
            {unit.attribute("uid").value(), integerAttribute(unit, "count")});
    }
    return level;
}

}  // namespace

std::string levelId(int number) {
    return "level_" + std::to_string(number);
}

int levelNumber(std::string_view levelId) {
    // With no "_", find gives npos and adding 1 wraps to 0, so the whole text is parsed:
    // "level_12" and "12" both give 12.
    return toInt32(parseLeadingInteger(levelId.substr(levelId.find('_') + 1)));
}

LocationVO::LocationVO(const Xml& document)
    : fieldSize_(readFieldSize(document.root().child("field").attribute("size").value())),
      defaultLevelId_(document.root().child("defaultLvl").attribute("id").value()),
      startMoney_(integerAttribute(document.root().child("startMoney"), "cash")),
      survivalAlways_(flagAttribute(document.root().child("survivalAlways"), "value")) {
    for (const pugi::xml_node bonus : childElements(document.root().child("bonuses"))) {
        arrBonuses_[bonus.attribute("id").value()] = integerAttribute(bonus, "count");
    }
    for (const pugi::xml_node node : childElements(document.root().child("levels"))) {
        arrLevels_[node.attribute("id").value()] = readLevel(node);
        // Counts entries, not numbers in names. firstLevelOf turns the count into a name, so with
        // 12 levels one has to be called "level_12" for survival to find it.
        ++maxLevel_;
    }
}

void LocationVO::parseXML(std::string_view mode) {
    currentLevelId_ = firstLevelOf(mode);
    // The two load modes leave the money as it is.
    if (mode == Constants::GAME_COMPANY || mode == Constants::GAME_SURVIVAL) {
        global().money = GameUtils::add(startMoney_, isIOs() ? kExtraMoneyOnIos : 0);
    }
}

std::string LocationVO::firstLevelOf(std::string_view mode) const {
    if (mode == Constants::GAME_COMPANY) {
        return defaultLevelId_;
    }
    if (mode == Constants::GAME_LOAD_COMPANY) {
        const std::string saved = StorageDataManager::getInstance().getSavedGameData().level;
        return arrLevels_.contains(saved) ? saved : defaultLevelId_;
    }
    return levelId(maxLevel_);
}

std::optional<std::string> LocationVO::getCurrWinUnitId(std::string_view levelId) {
    if (!arrLevels_.contains(levelId)) {
        return std::nullopt;
    }
    // Must come before level(), which looks up the level named here.
    currentLevelId_ = levelId;
    return level().winUnit;
}

const LevelVO& LocationVO::level() const {
    // Static, because getters return references into it; a local record would be gone by the time
    // they are used.
    static const LevelVO none;
    const LevelVO* current = findByName(arrLevels_, currentLevelId_);
    return current ? *current : none;
}

WinCondition LocationVO::firstWinCondition() const {
    return arrWinCondition().empty() ? WinCondition{} : arrWinCondition().front();
}

}  // namespace game

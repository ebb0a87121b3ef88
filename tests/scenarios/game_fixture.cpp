/*
 * Turns short text boards into game configurations and saves, drives the game with taps and drags,
 * and draws its state as text again. configure() writes the levels to a file and launches with it,
 * startGame() goes through the menu, and play() does both for a single level. Since boards are
 * parsed and drawn with the same symbols, a test can write the start and the expected end in one
 * notation. Drags return at once, while place() waits for the turn to end.
 */
#include "scenarios/game_fixture.h"

#include <fmt/format.h>

#include "game/data/vo/saved_game.h"
#include "platform/codec/json.h"
#include "platform/core/strings.h"
#include "platform/display/button.h"

using namespace platform;

namespace support {
namespace {

constexpr std::string_view kSymbols = "1234567abcdeDPT";
constexpr int kLargestSide = 6;
/// The first move of a drag only takes hold of the unit.
constexpr Point kNudge{1, 0};

// Symbols are not checked against kSymbols. Small letters come after the digits in the character
// set, so one comparison tells the two apart: 'b' gives UnitStaticAngry2 and '3' gives
// UnitStaticGood3.
std::string identifierOf(char symbol) {
    switch (symbol) {
        case 'D':
            return "UnitDynamic";
        case 'P':
            return "UnitBonusPoison";
        case 'T':
            return "UnitBonusTablet";
        default:
            return symbol >= 'a' ? fmt::format("UnitStaticAngry{}", symbol - 'a' + 1)
                                 : fmt::format("UnitStaticGood{}", symbol);
    }
}

char symbolOf(const Value& identifier) {
    // Searches by building the identifier of every symbol, so the two directions cannot drift
    // apart. A new symbol has to be added to kSymbols as well, or its unit is drawn as a free
    // tile.
    const auto* symbol = std::ranges::find(kSymbols, identifier.text(), identifierOf);
    return symbol != kSymbols.end() ? *symbol : '.';
}

std::string tileName(std::size_t row, std::size_t column) {
    return fmt::format("{}_{}_tile", row, column);
}

game::FieldElements parseBoard(std::string_view board) {
    game::FieldElements units;
    // Spaces go first, so that a symbol's position is its column: ". 2 / 3" puts a 2 on 0_1_tile
    // and a 3 on 1_0_tile.
    const auto rows = split(replaceAll(board, " ", ""), '/');
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != '.') {
                units.push_back({identifierOf(rows[row][column]), tileName(row, column)});
            }
        }
    }
    return units;
}

std::string drawBoard(const Record& unitsByTile) {
    std::string board;
    // Goes through the largest field whatever the real size is; tiles that the record lacks count
    // as free and are trimmed away.
    for (int row = 0; row < kLargestSide; ++row) {
        std::string line;
        for (int column = 0; column < kLargestSide; ++column) {
            line += {symbolOf(unitsByTile[tileName(row, column)]), ' '};
        }
        // On a line of free tiles nothing is found, and npos + 1 wraps to 0, so the whole line is
        // erased and becomes a single dot below.
        line.erase(line.find_last_not_of(". ") + 1);
        board += (line.empty() ? "." : line) + " / ";
    }
    // Cuts the free rows at the end in the same way, so an empty board becomes an empty string.
    // Expected boards must therefore be written without trailing dots.
    return board.erase(board.find_last_not_of("./ ") + 1);
}

std::string levelXml(const TestLevel& level, std::size_t number) {
    std::string drops;
    // Each symbol gets the same share of 25.
    for (const char symbol : level.drops) {
        drops += fmt::format(R"(<element id="{}" perc="25"/>)", identifierOf(symbol));
    }
    std::string units;
    for (const auto& [uid, tid] : parseBoard(level.board)) {
        units += fmt::format(R"(<unit uid="{}" tid="{}"/>)", uid, tid);
    }
    // One flag switches both bonuses, and the shop offers the units 2 and 3 in every level.
    return fmt::format(R"(
        <level id="level_{0}" scoreCoof="1" showHelp="{1}">
          <chanceDrop>{2}</chanceDrop>
          <startUnits>{3}</startUnits>
          <winCondition type="good"><unit uid="{4}" count="{5}"/></winCondition>
          <bonusesStates>
            <bonus id="UnitBonusPoison" enabled="{6}"/><bonus id="UnitBonusTablet" enabled="{6}"/>
          </bonusesStates>
          <shopAvailableItems>
            <item id="UnitStaticGood2" enabled="true"/><item id="UnitStaticGood3" enabled="true"/>
          </shopAvailableItems>
        </level>)",
                       number, level.help, drops, units, identifierOf(level.goal), level.goalCount,
                       level.bonuses);
}

}  // namespace

void GameScenario::configure(const std::vector<TestLevel>& levels, int fieldSide,
                             std::vector<std::string> options) {
    std::string levelsXml;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Identifiers count from 1, to match the level_1 that the configuration starts with.
        levelsXml += levelXml(levels[i], i + 1);
    }
    const std::string config = fmt::format(R"(
        <gameConfig>
          <field size="{0}x{0}"/><defaultLvl id="level_1"/><startMoney cash="5000"/>
          <survivalAlways value="true"/>
          <bonuses><bonus id="UnitBonusPoison" count="2"/><bonus id="UnitBonusTablet" count="2"/></bonuses>
          <levels>{1}</levels>
        </gameConfig>)",
                                           fieldSide, levelsXml);
    // The file has to be written before the launch, which gets its path after the caller's own
    // options.
    options.insert(options.end(), {"--game-config", folder.write("config.xml", config)});
    launch(std::move(options));
}

void GameScenario::startGame(std::string_view modeButton) {
    bootToMainMenu();
    press(kPlay);
    choose(modeButton);
}

void GameScenario::play(const TestLevel& level, int fieldSide) {
    configure({level}, fieldSide);
    startGame(kNewCampaign);
}

void GameScenario::choose(std::string_view button) {
    pressWhenReady(button);
    // The curtain runs after the press, and the game is ready for input once it is over.
    wait(kCurtainMs);
}

// Tests call this before configure(), so that the launched game finds the save. It holds one
// charge of each bonus and a score of 900, which later scores build on.
void GameScenario::plantSurvival(std::string_view board, int steps) {
    const game::SavedGame save{
        .score = 900,
        .money = 5000,
        .steps = steps,
        .bonuses = {{identifierOf('P'), {1, true}}, {identifierOf('T'), {1, true}}},
        .fieldElems = parseBoard(board)};
    Record store;
    save.writeTo(store);
    writeStore(kSurvivalStore, toJson(store));
}

Point GameScenario::tile(int row, int column) {
    // The row comes first in the call but sets y: tile(0, 5) is at 85 + 600 = 685 across and 265
    // down.
    return {85.0 + 120 * column, 265.0 + 120 * row};
}

Point GameScenario::frontOfQueue() {
    return {446, 127};
}

Point GameScenario::panelOf(char bonus) {
    return centerOf("_Asset" + identifierOf(bonus));
}

void GameScenario::place(int row, int column) {
    tap(tile(row, column));
    wait(kTurnMs);
}

void GameScenario::pickUp(Point unit) {
    command(fmt::format("down {} {}", unit.x, unit.y));
    // The same shift is added in dropAt(), so it cancels out and the unit travels exactly from one
    // point to the other. Tests that probe a limit to the pixel depend on this.
    command(fmt::format("move {} {}", unit.x + kNudge.x, unit.y));
}

void GameScenario::dropAt(Point point) {
    command(fmt::format("move {} {}", point.x + kNudge.x, point.y));
    command(fmt::format("up {} {}", point.x + kNudge.x, point.y));
}

// Returns without waiting, so a test can look at or disturb what is still in motion.
void GameScenario::carry(Point unit, Point to) {
    pickUp(unit);
    dropAt(to);
}

std::string GameScenario::board() {
    return drawBoard(state("board").record());
}

std::string GameScenario::storedBoard(std::string_view store) const {
    Record units;
    const Value save = readStore(store);
    // The store keeps a list of units with their tiles; keyed by tile, it can be drawn like the
    // running board.
    for (const Value& element : save["fieldElems"].list()) {
        units.set(element["tid"].text(), element["uid"]);
    }
    return drawBoard(units);
}

std::string GameScenario::queue() {
    std::string symbols;
    // The front unit comes first, so "3211" means that the 3 is placed next.
    std::ranges::transform(state("queue").list(), std::back_inserter(symbols), symbolOf);
    return symbols;
}

int GameScenario::charges(char bonus) {
    return state("bonuses")[identifierOf(bonus)].toInt();
}

bool GameScenario::isEnabled(std::string_view button) {
    // The button may still be on its way in, and find() is asked once it has arrived.
    waitUntilReady(button);
    return find<Button>(button)->enabled();
}

}  // namespace support

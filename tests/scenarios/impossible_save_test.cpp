// Saves that cannot be read, or read well but could never have been written: set aside, and the
// good copy played.

#include <functional>

#include <fmt/format.h>

#include "platform/codec/json.h"
#include "scenarios/game_fixture.h"

using namespace platform;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// One change to a survival save that makes it impossible, as a key and its new JSON value.
struct Impossible {
    std::string_view name;
    std::string_view key;
    // Raw JSON, so text needs its own quotes, as in `"5000"`. It is an owned string because some
    // values are built by functions whose results a view would outlive.
    std::string value;
};

// Writes a `fieldElems` list by hand, so that it can hold what the game would not:
// `{{"UnitStaticGood1", "6_0_tile"}}` gives `[{"uid":"UnitStaticGood1","tid":"6_0_tile"}]`. The
// ids are inserted unescaped and must not contain quotes.
std::string unitsOn(std::initializer_list<std::pair<std::string_view, std::string_view>> units) {
    std::vector<std::string> elements;
    for (const auto& [uid, tid] : units) {
        elements.push_back(fmt::format(R"({{"uid":"{}","tid":"{}"}})", uid, tid));
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

std::string moreUnitsThanTiles() {
    std::vector<std::string> elements;
    // Runs to 36 inclusive, which makes 37 units for 36 tiles. The last wraps round, 36 / 6 % 6 =
    // 0, to `0_0_tile`, so every tile named is on the board.
    for (int index = 0; index <= 36; ++index) {
        elements.push_back(fmt::format(R"({{"uid":"UnitStaticGood1","tid":"{}_{}_tile"}})",
                                       index / 6 % 6, index % 6));
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

// Each value is valid JSON and replaces one key of an otherwise good save, so a refusal can only
// come from that key.
const Impossible kImpossibleSaves[] = {
    {"more units than tiles", "fieldElems", moreUnitsThanTiles()},
    {"a tile off the board", "fieldElems", unitsOn({{"UnitStaticGood1", "6_0_tile"}})},
    {"a tile of no name", "fieldElems", unitsOn({{"UnitStaticGood1", "tile"}})},
    {"a unit that does not exist", "fieldElems", unitsOn({{"UnitStaticGood8", "0_0_tile"}})},
    {"two units on one tile", "fieldElems",
     unitsOn({{"UnitStaticGood1", "0_0_tile"}, {"UnitStaticGood2", "0_0_tile"}})},
    {"a board entry that is no record", "fieldElems", "[5]"},
    {"a board that is no list", "fieldElems", R"({"0_0_tile":"UnitStaticGood1"})"},
    {"a negative score", "score", "-1"},
    {"a score beyond 32 bits", "score", "1e300"},
    {"a fraction of money", "money", "4999.5"},
    {"money as text", "money", R"("5000")"},
    {"a negative step count", "steps", "-3"},
    {"a negative bonus count", "bonuses", R"({"UnitBonusPoison":{"count":-1}})"},
    {"a bonus that does not exist", "bonuses", R"({"UnitBonusGold":{"count":1}})"},
    {"a level that is no text", "level", "3"},
};

// Handles three files of one save: the `.json` that is spoilt, the `.json.bak` that holds the good
// copy, and the `.json.corrupt` under which the game keeps what it refused.
class ImpossibleSave : public support::GameScenario {
protected:
    /// The good copy beside an impossible file: the survival save of a board of "1 2".
    std::string plantBesideGoodCopy(const Impossible& change) {
        plantSurvival("1 2");
        const fs::path file = dataDir() / fmt::format("{}.json", kSurvivalStore);
        // The copy has to be made before the change is written, or it would be impossible too.
        // `+=` works on a temporary path, so `file` keeps its name.
        fs::copy_file(file, fs::path(file) += ".bak", fs::copy_options::overwrite_existing);
        Record save = readStore(kSurvivalStore).record();
        save.set(change.key, *parseJson(change.value));
        std::string impossible = toJson(save);
        writeStore(kSurvivalStore, impossible);
        // The exact text written, for comparison with what is set aside later.
        return impossible;
    }

    std::string setAside() const {
        return folder.read(fmt::format("data/{}.json.corrupt", kSurvivalStore));
    }
};

TEST_F(ImpossibleSave, IsSetAsideAndTheGoodCopyBeforeItIsPlayed) {
    for (const Impossible& change : kImpossibleSaves) {
        SCOPED_TRACE(change.name);
        quit();
        // Each case starts from an empty folder and no reports; otherwise a `.corrupt` file or a
        // message of the case before could satisfy the checks.
        fs::remove_all(dataDir());
        reports.clear();
        const std::string impossible = plantBesideGoodCopy(change);

        configure({{}});
        startGame(kContinueSurvival);
        EXPECT_EQ(board(), "1 2");
        // The values from here on are those of the planted save, so the spoilt key must not have
        // leaked into the game, nor may the others have been reset.
        EXPECT_EQ(number("steps"), 7);
        EXPECT_EQ(number("score"), 900);
        EXPECT_EQ(number("money"), 5000);
        EXPECT_EQ(charges('P'), 1);
        EXPECT_EQ(setAside(), impossible);
        EXPECT_THAT(reports, Contains(ContainsRegex("SaveSurvival.json holds what cannot be true "
                                                    "and is set aside; the copy before it")));

        // One placement takes the steps from 7 to 8 and saves again, which must leave the file set
        // aside as it was.
        place(3, 3);
        EXPECT_EQ(setAside(), impossible);
        EXPECT_EQ(readStore(kSurvivalStore)["steps"], Value(8));
    }
}

/// What stands in the place of a save that cannot be read at all.
struct Unreadable {
    std::string_view name;
    // Gets the path of the save, at which nothing may exist any more.
    std::function<void(const fs::path&)> make;
};

// Neither depends on file permissions, so both also stop a superuser from reading. The link's
// target is a bare file name, resolved in the link's own folder, and so it is the link itself.
const Unreadable kUnreadableSaves[] = {
    {"a link that leads to itself",
     [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
    {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
};

TEST_F(ImpossibleSave, OneThatCannotBeReadIsSetAsideAsWell) {
    for (const Unreadable& unreadable : kUnreadableSaves) {
        SCOPED_TRACE(unreadable.name);
        quit();
        fs::remove_all(dataDir());
        reports.clear();
        plantSurvival("1 2");
        const fs::path file = dataDir() / fmt::format("{}.json", kSurvivalStore);
        // Moved, not copied as in `plantBesideGoodCopy`, because `make` needs the name to be free.
        fs::rename(file, fs::path(file) += ".bak");
        unreadable.make(file);

        configure({{}});
        startGame(kContinueSurvival);
        EXPECT_EQ(board(), "1 2");
        EXPECT_EQ(number("steps"), 7);
        EXPECT_THAT(reports, Contains(HasSubstr("set aside")).Times(1));
        EXPECT_THAT(reports, Contains(ContainsRegex("SaveSurvival.json cannot be read and is set "
                                                    "aside; the copy before it takes its place")));

        place(3, 3);
        EXPECT_EQ(readStore(kSurvivalStore)["steps"], Value(8));
        // `is_symlink` looks at the link itself and has to come first: `is_directory` would follow
        // the loop.
        EXPECT_TRUE(fs::is_symlink(fs::path(file) += ".corrupt") ||
                    fs::is_directory(fs::path(file) += ".corrupt"));
    }
}

TEST_F(ImpossibleSave, WithoutAGoodCopyBeforeItTheGameStartsAfresh) {
    const std::string impossible = plantBesideGoodCopy({"steps", "steps", "-1"});
    // Now both copies hold -1 steps, and neither can be played.
    folder.write(fmt::format("data/{}.json.bak", kSurvivalStore), impossible);
    configure({{}});
    bootToMainMenu();
    press(kPlay);
    waitUntilReady(kNewSurvival);
    EXPECT_FALSE(isEnabled(kContinueSurvival));
    EXPECT_EQ(setAside(), impossible);
    // The `$` matters: without it the message that goes on to name the copy before would match as
    // well.
    EXPECT_THAT(reports, Contains(ContainsRegex("holds what cannot be true and is set aside$")));

    choose(kNewSurvival);
    EXPECT_EQ(board(), "");
    EXPECT_EQ(number("steps"), 0);
}

}  // namespace

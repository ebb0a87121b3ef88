/*
 * Checks the phrase table and the language switch of EngineDictionary on a game that the fixture
 * introduces. The first test walks one range of phrase ids under each code the game lists. The
 * second sends changes through the engine's action and compares the event told with the language
 * in the game's record.
 */
#include "portal_engine/engine_dictionary.h"

#include <cmath>

#include "portal_engine/engine_core_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;

using Dictionary = EngineCoreFixture;

TEST_F(Dictionary, HasEveryPhraseInEveryLanguageThatItNames) {
    Record info = gameInfo();
    const List codes{"ENG", "UKR", "RUS", "ESP", "PRT", "ITA", "FRA", "DEU"};
    info.set("game_languages", codes);
    introduceGame(info);
    for (const Value& code : codes) {
        EngineDictionary::setLanguage(code.text());
        ASSERT_EQ(EngineDictionary::language(), code.text());
        EXPECT_NE(EngineDictionary::getLanguageByName(code.text()), "");
        for (int id = 111; id <= 213; ++id) {
            // Ids 149 and 207 are gaps and must be empty in all eight languages; an empty text at
            // another id of the range fails.
            EXPECT_EQ(EngineDictionary::getTranslationById(id).empty(), id == 149 || id == 207)
                << code.text() << id;
        }
    }
    EXPECT_EQ(EngineDictionary::getIdByName("filter_top"), 180);
    EXPECT_EQ(EngineDictionary::getIdByName("credits"), 0);
    EXPECT_TRUE(std::isnan(EngineDictionary::getIdByName("_149")));
}

TEST_F(Dictionary, TakesOnlyTheGamesLanguagesAndAlwaysAnnouncesTheOutcome) {
    introduceGame();
    // Rows build on each other: null keeps the RUS of the row before, while "ita" falls back to
    // ENG.
    const std::pair<Value, std::string> changes[] = {{"rus", "RUS"}, {nullptr, "RUS"},
                                                     {"RUS", "RUS"}, {"ita", "ENG"},
                                                     {"UK", "ENG"},  {"", "ENG"}};
    for (const auto& [code, taken] : changes) {
        takeTold();
        engine->action({"action_set_language", code});
        EXPECT_THAT(takeTold(), testing::ElementsAre("event_language_on_change " + taken));
        EXPECT_EQ(EngineGlobal::game_info().language(), taken);
    }
}

}  // namespace
}  // namespace portal_engine

/*
 * Exercises language selection, the lookup of phrases by id and the texts attached to messages.
 * The selected language and the added words are reached through static calls, so later
 * expectations in a test depend on its earlier steps. Built-in phrases take precedence over added
 * ones, and a message takes its text from its error number.
 */
#include "portal_api/tavrolin_api_localization.h"

#include "portal_api/classes/tavrolin_api_message.h"
#include "support/framework_test.h"

namespace portal_api {
namespace {

using ApiPhrases = support::FrameworkTest;
using Phrases = TavrolinApiLocalization;

TEST_F(ApiPhrases, SelectsAnAllowedLanguageOrEnglish) {
    Phrases::setLanguages({"RUS", "ESP", "PRT"});
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {"ru", "RUS"},  {"rus", "RUS"},   {"pr", "PRT"}, {"pt", "ENG"},
        {"FRA", "ENG"}, {"ru-RU", "ENG"}, {"", "ENG"},   {std::nullopt, "ESP"},
    };
    for (const auto& [code, selected] : cases) {
        // Starting from ESP tells a fallback to ENG apart from a call that changes nothing, as
        // with the absent code.
        Phrases::setLanguage("ESP");
        Phrases::setLanguage(code);
        EXPECT_EQ(Phrases::language(), selected) << code.value_or("none");
    }
}

TEST_F(ApiPhrases, UserTextsFillGapsButNeverReplaceBuiltInOnes) {
    Phrases::addWord({.id = "bonus", .ENG = "Bonus"});
    Phrases::addWord({.id = "new_game", .ENG = "Other"});
    EXPECT_EQ(Phrases::getTranslationByWordId("bonus"), "Bonus");
    EXPECT_EQ(Phrases::getTranslationByWordId(Phrases::NEW_GAME), "New Game");

    Phrases::setLanguage("RUS");
    // A word that exists but lacks a Russian text yields an empty text, not its English one.
    EXPECT_EQ(Phrases::getTranslationByWordId("bonus"), "");
    EXPECT_EQ(Phrases::getWordById("bonus").value(), "bonus");
    EXPECT_EQ(Phrases::getTranslationByWordId(Phrases::CREDITS), "Разработчики");
    EXPECT_EQ(Phrases::getWordById(Phrases::PAUSE).POL, "pause");
    EXPECT_EQ(Phrases::getWordById(Phrases::LEVEL_FAILED).ITA, "Livello falito ");

    Phrases::iniExternalTranslation({});
    // The empty table has dropped the added word, and an id without a word is returned as its own
    // text.
    EXPECT_EQ(Phrases::getTranslationByWordIdAndLanguage("bonus", "ENG"), "bonus");
}

TEST_F(ApiPhrases, AMessageCarriesThePhraseOfItsError) {
    EXPECT_EQ(TavrolinApiMessage("event_pause_on").message(), "No Errors");
    EXPECT_EQ(TavrolinApiMessage("event_error", nullptr, 999).message(), "");
    EXPECT_EQ(
        TavrolinApiMessage("event_error", {}, 3).toString(),
        R"(Event:event_error, Error ID:3, Message:"Api form has already opened.", Value:null)");
}

}  // namespace
}  // namespace portal_api

/*
 * Checks how the device's language code selects the game's texts, and what a lookup returns when a
 * language or a text is missing. The device's language has to be set before InitLanguage::ini
 * reads it; the dictionary then answers for the chosen language.
 */
#include <gtest/gtest.h>

#include "game/core/language/init_language.h"
#include "game/core/language/language_dictionary.h"
#include "platform/core/device.h"
#include "platform/core/run.h"

namespace game {
namespace {

TEST(InitLanguage, TheDevicesLanguageIsShownWhereTheGameHasIt) {
    // Letter case and the region after the dash do not matter: "FR-ca" gives the same title as
    // "fr".
    const struct {
        const char* device;
        const char* newCampaign;
    } cases[] = {
        {"fr", "Commencer la Campagne"},
        {"FR-ca", "Commencer la Campagne"},
        {"uk", "Почати Кампанію"},
        {"ru-RU", "Начать Кампанию"},
        {"es", "Empezar la Campaña"},
        {"de-AT", "Die Kampagne starten"},
        // Known codes without texts, and codes the game does not know.
        {"it", "Start Campaign"},
        {"pl", "Start Campaign"},
        {"pt-BR", "Start Campaign"},
        {"zh-Hans", "Start Campaign"},
        {"", "Start Campaign"},
    };
    const platform::Run run;
    for (const auto& [language, title] : cases) {
        SCOPED_TRACE(language);
        platform::device().language = language;
        // Runs again for each case, so a code without texts must bring English back after the
        // language before it.
        InitLanguage::ini();
        EXPECT_EQ(LanguageDictionary::getTranslationByName(LanguageDictionary::COMPANY), title);
    }
}

TEST(LanguageDictionary, TextsKeepTheirBlanksAndAMissingOneIsEmpty) {
    const platform::Run run;
    // Read before a language is chosen, so this is the default text.
    EXPECT_EQ(LanguageDictionary::getTranslationByName(LanguageDictionary::LEVEL_FAIL),
              "Level Fail");
    LanguageDictionary::setLanguage("fra");
    EXPECT_EQ(LanguageDictionary::getTranslationByName(LanguageDictionary::LEVEL_FAIL), "Niveau");
    // The blank at the end belongs to the text and must not be trimmed.
    EXPECT_EQ(LanguageDictionary::getTranslationByName(LanguageDictionary::SETTINGS), "Réglages ");
    EXPECT_EQ(LanguageDictionary::getTranslationByName("no_such_text"), "");
    LanguageDictionary::setLanguage("ITA");
    EXPECT_EQ(LanguageDictionary::getTranslationByName(LanguageDictionary::STEPS), "Steps");
}

}  // namespace
}  // namespace game

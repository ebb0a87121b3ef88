/*
 * Binds the framework's phrases to a table in six languages and picks the one to start with.
 */
#include "addons/addons_localisation.h"

namespace addons {

using namespace platform;

AddonsPhrasebook::AddonsPhrasebook()
    : Phrasebook{.table = PhraseTable({"addons/phrases.xml"}),
                 .languages = {"ENG", "ESP", "UKR", "RUS", "DEU", "FRA"}} {}

void KelvarixGameFrameworkAddonsLocalisation::ini() {
    setLanguage(deviceLanguage().value_or(ENG));
}

}  // namespace addons

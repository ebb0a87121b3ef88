/*
 * Lays out sample texts in the normal and the bold layout and checks that each is drawn without
 * missing glyphs and from one font family. Pango quietly takes another installed font for
 * characters that the chosen one lacks, so the count of unknown glyphs alone would not show a
 * substitution, and the family of each run is read back too.
 */
#include "platform/display/text/typeface.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/run.h"

namespace platform {
namespace {

/// The families of the fonts that the layout's runs are drawn in.
std::vector<std::string> familiesOf(PangoLayout* layout) {
    std::vector<std::string> families;
    const Handle<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
    do {
        // The iterator also stops at the end of each line, where the run is null.
        if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get())) {
            const Handle<PangoFontDescription, pango_font_description_free> font(
                pango_font_describe(run->item->analysis.font));
            families.emplace_back(pango_font_description_get_family(font.get()));
        }
    } while (pango_layout_iter_next_run(runs.get()));
    return families;
}

TEST(Typeface, DrawsUkrainianRussianAndAccentedLatinInTheProgramsOwnFont) {
    const platform::Run run;
    for (const bool bold : {false, true}) {
        for (const char* text :
             {"Їжак ґудзик є", "Съешь же ещё Ы", "Crème brûlée Ærø Łódź ő ñ ß", "№ 5 — «€»"}) {
            const Layout layout = newLayout(bold);
            pango_layout_set_text(layout.get(), text, -1);

            EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0) << text;
            // Comparing with a list of one also requires a single run, so one substituted
            // character fails here.
            EXPECT_EQ(familiesOf(layout.get()), std::vector<std::string>{"Comfortaa"}) << text;
        }
    }
}

}  // namespace
}  // namespace platform

#include "platform/display/text/typeface.h"

#include <pango/pangocairo.h>

#include "platform/core/run.h"

namespace platform {
namespace {

constexpr const char* kFamilies = "Comfortaa,DejaVu Sans";

/// The run's fonts. Pango's shared font map is avoided, since it is never released.
struct Fonts {
    Fonts() : map(pango_cairo_font_map_new()), context(pango_font_map_create_context(map.get())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        // The system's language must not change the choice of fonts.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    Handle<PangoFontMap, g_object_unref> map;
    Handle<PangoContext, g_object_unref> context;
};

}  // namespace

Layout newLayout(bool bold) {
    Layout layout(pango_layout_new(perRun<Fonts>().context.get()));

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family_static(font.get(), kFamilies);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    // A hyphen put into a broken address or code would read as part of it.
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_auto_dir(layout.get(), false);
    return layout;
}

}  // namespace platform

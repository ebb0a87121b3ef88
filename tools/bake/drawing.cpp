/*
 * Merges an SVG source with its shared parts into one document, checks the ids in it, and draws
 * the whole or single cells to bitmaps. The constructor merges and checks, and nothing changes the
 * document afterwards, so pictures and textures can be asked for in any order. Both ways end in
 * rasterise, which turns the XML back into text and has librsvg draw it through cairo into the
 * memory of a Bitmap.
 */
#include "bake/drawing.h"

#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/files.h"
#include "platform/core/handle.h"
#include "platform/core/strings.h"

namespace bake {

using namespace platform;

namespace {

// Must agree with the children that textures walks through, or a cell would also land among the
// definitions of every frame.
bool isCell(pugi::xml_node node) {
    return std::string_view(node.name()) == "svg";
}

/// The id that an attribute such as `href="#eye"` or `fill="url(#water)"` refers to, if any.
std::string referredId(pugi::xml_attribute attribute) {
    constexpr std::string_view kUrl = "url(#";
    const std::string_view value = attribute.value();
    // The name matters because a colour such as fill="#a0c0e0" also starts with a hash. The test
    // takes in xlink:href too.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        return std::string(value.substr(1));
    }
    if (value.starts_with(kUrl)) {
        // In "url(#water)" the bracket is at 10 and the prefix is 5 long, so five characters from
        // 5 on are taken: "water".
        return std::string(value.substr(kUrl.size(), value.find(')') - kUrl.size()));
    }
    return {};
}

/// The page's size in units: its width and height, or failing those its view box's.
RsvgRectangle pageOf(RsvgHandle* handle) {
    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &page.width, &page.height)) {
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             &page);
    }
    return page;
}

}  // namespace

Drawing::Drawing(std::filesystem::path source, std::span<const std::filesystem::path> parts)
    : source_(std::move(source)), document_(readSource(source_)) {
    // What lies in a defs element is drawn only where something refers to it.
    auto shared = document_.document_element().append_child("defs");
    for (const auto& path : parts) {
        const auto part = readSource(path);
        // Only the children of the part's root are copied; the attributes of the root itself are
        // not.
        for (const auto child : part.document_element()) {
            shared.append_copy(child);
        }
    }
    checkReferences();
}

std::shared_ptr<Bitmap> Drawing::picture(int density) const {
    return rasterise(document_, density);
}

std::vector<Texture> Drawing::textures() const {
    std::vector<Texture> textures;
    std::map<std::string, int> frameCounts;
    for (const auto cell : document_.document_element().children("svg")) {
        const std::string symbol = cell.attribute("data-symbol").value();
        if (symbol.empty()) {
            throw BakeError(source_.string() + ": a cell has no data-symbol");
        }
        for (const auto& look : split(cell.attribute("data-looks").value(), ' ')) {
            // Numbers run on across cells of one symbol: "fish" with the looks "calm angry" and a
            // later "fish" with "calm" give fish0000, fish0001 and fish0002.
            textures.push_back(
                {fmt::format("{}{:04}", symbol, frameCounts[symbol]++), frame(cell, look)});
        }
    }
    return textures;
}

// The renderer draws nothing for a misspelt id and says nothing either.
void Drawing::checkReferences() const {
    // All ids are gathered before any reference is tested, so a reference may come before its
    // definition.
    std::map<std::string, int> definitions;
    for (const auto& id : document_.select_nodes("//@id")) {
        if (++definitions[id.attribute().value()] > 1) {
            throw BakeError(
                fmt::format("{}: #{} is defined twice", source_.string(), id.attribute().value()));
        }
    }
    for (const auto& each : document_.select_nodes("//@*")) {
        const auto id = referredId(each.attribute());
        if (!id.empty() && !definitions.contains(id)) {
            throw BakeError(fmt::format("{}: #{} is not defined", source_.string(), id));
        }
    }
}

// Builds a document for one cell, with the rest of the sheet except its cells as definitions. The
// look becomes the class of the group around the content, so the sheet's style rules for that
// class apply.
std::shared_ptr<Bitmap> Drawing::frame(pugi::xml_node cell, const std::string& look) const {
    pugi::xml_document alone;
    auto root = alone.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    for (const char* name : {"width", "height", "viewBox"}) {
        // An attribute that the cell lacks stays absent, so that pageOf can fall back on the view
        // box.
        if (const auto attribute = cell.attribute(name)) {
            root.append_copy(attribute);
        }
    }
    auto definitions = root.append_child("defs");
    for (const auto child : document_.document_element()) {
        if (!isCell(child)) {
            definitions.append_copy(child);
        }
    }
    auto content = root.append_child("g");
    content.append_attribute("class") = look.c_str();
    for (const auto child : cell) {
        content.append_copy(child);
    }
    return rasterise(alone, 1);
}

std::shared_ptr<Bitmap> Drawing::rasterise(const pugi::xml_document& svg, int density) const {
    std::ostringstream stream;
    svg.save(stream, "", pugi::format_raw);
    const auto text = stream.str();
    const Handle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(asBytes(text).data(), text.size(), nullptr));
    // Text that librsvg cannot read gives a null handle. The page then stays zero and fails the
    // size check below.
    const auto page = handle ? pageOf(handle.get()) : RsvgRectangle{};
    // Rounded up so that no part of a unit is cut off: 20.5 units give 21 pixels at density 1 and
    // 41 at density 2.
    const RsvgRectangle area{0, 0, std::ceil(page.width * density),
                             std::ceil(page.height * density)};
    // Tested as doubles, because casting one that is out of range to int is undefined.
    if (std::min(area.width, area.height) < 1 ||
        std::max(area.width, area.height) > Bitmap::kMaxSide) {
        throw BakeError(source_.string() + ": not an SVG drawing of a usable size");
    }

    auto bitmap =
        std::make_shared<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height));
    // The surface borrows the bitmap's memory, so it must not outlive it. Colours in this format
    // are multiplied by their alpha, so a clear pixel is 0, which is what the atlas trims by.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap->editPixels().data()), CAIRO_FORMAT_ARGB32,
            bitmap->width(), bitmap->height(),
            cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap->width())));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(handle.get(), context.get(), &area, nullptr)) {
        throw BakeError(source_.string() + ": cannot be drawn");
    }
    // Cairo may hold drawing back until it is flushed.
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace bake

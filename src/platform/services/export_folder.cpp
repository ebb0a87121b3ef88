/*
 * Turns pictures and print jobs into files of one folder: a picture is encoded as PNG, a print job
 * is drawn by Cairo into a PDF held in memory. Both then pass through `saveFile`, which picks an
 * unused name, writes the file and reports its path. `addToPhotoLibrary` and `print` return
 * nothing, so `saveOrReport` turns a failure into a reported line.
 */
#include "platform/services/export_folder.h"

#include <numbers>

#include <cairo-pdf.h>

#include "platform/codec/picture.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/store/disk.h"

namespace platform {

namespace {

constexpr double kPaperWidth = 595;
constexpr double kPaperHeight = kA4Portrait.paperHeight;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;

cairo_status_t appendTo(void* file, const unsigned char* data, unsigned int size) {
    auto& bytes = *static_cast<Bytes*>(file);
    bytes.insert(bytes.end(), data, data + size);
    return CAIRO_STATUS_SUCCESS;
}

/// Cairo only reads the pixels of a source, but asks for writable ones.
Surface sourceOf(const Bitmap& picture) {
    auto* pixels = const_cast<std::uint32_t*>(picture.pixels().data());
    const int stride = picture.width() * static_cast<int>(sizeof *pixels);
    // The surface borrows the pixels, so the bitmap must outlive it.
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                       CAIRO_FORMAT_ARGB32, picture.width(),
                                                       picture.height(), stride));
}

void drawCentred(cairo_t* context, const PrintedPage& page) {
    const Bitmap& picture = *page.picture;
    // Cairo applies the last transform first: the picture, centred on the origin, is scaled,
    // turned, then moved to the middle of the sheet. With 1000 pixels across and a `page.width` of
    // 500 the scale is 0.5.
    cairo_translate(context, kPaperWidth / 2, kPaperHeight / 2);
    cairo_rotate(context, page.turned ? std::numbers::pi / 2 : 0);
    cairo_scale(context, page.width / picture.width(), page.height / picture.height());
    // The context keeps its own reference to the source, so the temporary handle may go here.
    cairo_set_source_surface(context, sourceOf(picture).get(), -picture.width() / 2.0,
                             -picture.height() / 2.0);
    cairo_paint(context);
}

Bytes toPdf(const PrintedPage& page) {
    Bytes file;
    const Surface paper(
        cairo_pdf_surface_create_for_stream(appendTo, &file, kPaperWidth, kPaperHeight));
    drawCentred(Context(cairo_create(paper.get())).get(), page);
    // Finishing writes the rest of the PDF through `appendTo`, so it must come before `file` is
    // returned.
    cairo_surface_finish(paper.get());
    return file;
}

}  // namespace

std::optional<std::string> ExportFolder::saveFile(std::string_view name, ByteView content) {
    const std::filesystem::path path = freePath(name);
    if (const std::error_code error = writeFileAtomically(path, content)) {
        return error.message();
    }
    report("saved " + path.string());
    return std::nullopt;
}

void ExportFolder::addToPhotoLibrary(const Bitmap& picture) {
    saveOrReport("picture.png", encodePng(picture));
}

std::optional<PageSetup> ExportFolder::startJob() {
    return kA4Portrait;
}

void ExportFolder::print(const PrintedPage& page) {
    saveOrReport("print.pdf", toPdf(page));
}

void ExportFolder::saveOrReport(std::string_view name, ByteView content) {
    if (const auto failure = saveFile(name, content)) {
        report("cannot save " + std::string(name) + ": " + *failure);
    }
}

std::filesystem::path ExportFolder::freePath(std::string_view name) const {
    // Only the last part of the name counts, so that it cannot lead out of the folder.
    const std::filesystem::path proposed = std::filesystem::path(name).filename();
    std::filesystem::path path = folder_ / proposed;
    std::error_code unreadable;
    // A second "print.pdf" becomes "print_2.pdf". If the path cannot be examined, `exists` answers
    // false, which ends the loop and leaves the failure to the write.
    for (int copy = 2; std::filesystem::exists(path, unreadable); ++copy) {
        path = folder_ / (proposed.stem().string() + "_" + std::to_string(copy) +
                          proposed.extension().string());
    }
    return path;
}

}  // namespace platform

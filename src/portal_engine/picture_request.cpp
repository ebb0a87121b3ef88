/*
 * Turns a display container into a bitmap and hands it to the platform's saver or printer. A
 * request comes from read(), which fills in defaults and refuses sizes that no bitmap can have.
 * Both save() and print() then render through capture(), each with its own density and background.
 */
#include "portal_engine/picture_request.h"

#include <algorithm>
#include <cmath>

#include "platform/codec/picture.h"
#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/core/scheduler.h"
#include "platform/display/painter.h"
#include "platform/services/picture_saver.h"
#include "platform/services/printer.h"
#include "portal_engine/engine_global.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kDefaultWidth = 600;
constexpr double kDefaultHeight = 450;
constexpr int kJpegQuality = 80;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
/// Paper shows more detail than a screen.
constexpr double kPrintDensity = 2;

// Only NaN takes the fallback; zero and negative numbers pass through and are refused later by
// pixels().
double numberOr(const Value& value, double fallback) {
    return std::isnan(value.toNumber()) ? fallback : value.toNumber();
}

/// 0 for a side that no bitmap can have.
int pixels(double length, double scale) {
    // The scale is tested apart from the side because two negatives would pass: -600 at scale -1
    // gives 600. A length of 0.4 at scale 1 rounds to 0 and is refused.
    const double side = roundHalfUp(length * scale);
    return scale > 0 && side >= 1 && side <= Bitmap::kMaxSide ? static_cast<int>(side) : 0;
}

bool fitsBitmap(const PictureRequest& request, double scale) {
    const int width = pixels(request.width, scale);
    const int height = pixels(request.height, scale);
    return width > 0 && height > 0 && isPictureSizeAllowed(width, height);
}

std::shared_ptr<Bitmap> capture(const PictureRequest& request, double scale, std::uint32_t fill) {
    auto bitmap =
        std::make_shared<Bitmap>(pixels(request.width, scale), pixels(request.height, scale), fill);
    // Painting uses the same scale as the bitmap's sides, so the requested area fills it exactly.
    paint(*request.picture, *bitmap, Matrix::scaling(scale, scale));
    return bitmap;
}

std::string proposedFileName() {
    const double now = std::floor(scheduler().epochMs());
    return EngineGlobal::game_name() + "_" + numberToText(now) + ".jpg";
}

}  // namespace

std::optional<PictureRequest> PictureRequest::read(const Value& picture, const Value& width,
                                                   const Value& height, const Value& scale) {
    PictureRequest request{picture.as<Sprite>(), numberOr(width, kDefaultWidth),
                           numberOr(height, kDefaultHeight), numberOr(scale, 1)};
    return request.picture && fitsBitmap(request, request.scale) ? std::optional(request)
                                                                 : std::nullopt;
}

std::optional<std::string> PictureRequest::save() const {
    auto* saver = service<PictureSaver>();
    // In an application sandbox no reason is ever returned, even when there is no saver.
    if (device().isApplicationSandbox()) {
        if (saver) {
            saver->addToPhotoLibrary(*capture(*this, scale, kOpaqueBlack));
        }
        return std::nullopt;
    }
    if (!saver) {
        return "files cannot be saved here";
    }
    // JPEG has no transparency, hence the opaque fill behind the picture.
    return saver->saveFile(proposedFileName(),
                           encodeJpeg(*capture(*this, scale, kOpaqueBlack), kJpegQuality));
}

void PictureRequest::print() const {
    auto* printer = service<Printer>();
    const auto page = printer ? printer->startJob() : std::nullopt;
    if (!page) {
        return;
    }
    // Turned when picture and page differ in orientation. A 600 by 450 picture on an upright page
    // of 500 by 700 gives across 450 and down 600, so the factor is min(500/450, 700/600), about
    // 1.11.
    const bool turned = (width > height) != page->landscape;
    const double across = turned ? height : width;
    const double down = turned ? width : height;
    const double factor = std::min(page->printableWidth / across, page->paperHeight / down);
    // Printing goes by this density and not by the request's own scale; doubling is given up when
    // the larger bitmap would not be allowed.
    const double density = fitsBitmap(*this, kPrintDensity) ? kPrintDensity : 1;
    printer->print({.picture = capture(*this, density, 0),
                    .width = width * factor,
                    .height = height * factor,
                    .turned = turned});
}

}  // namespace portal_engine

/*
 * Draws the start picture over the viewport and art into the bars beside it. Each of the two goes
 * through the same path: it is loaded if given by its path, drawn by the method passed along with
 * it, and then reported as a finished step. Drawing scales the source, cuts out the part that
 * falls into the target area and puts it on the stage as an image. The images are held weakly, so
 * the later fading and removal first test whether they still exist.
 */
#include "addons/splash.h"

#include <algorithm>

#include "addons/application_files.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/image.h"
#include "platform/display/painter.h"
#include "platform/display/runtime_stage.h"
#include "platform/tween/tweener.h"

namespace addons {

using namespace platform;

namespace {

constexpr double kFadeFrames = 30;

// An empty path counts as not given, just like a null bitmap. A path that is set counts as given
// even if reading it fails later.
bool isGiven(const PictureSource& source) {
    const auto* path = std::get_if<std::string>(&source);
    return path ? !path->empty() : std::get<0>(source) != nullptr;
}

/// The part of the picture, so scaled and moved, that falls into the area. A picture that is the
/// area's size already is that part itself, and copying it would take a frame's time.
std::shared_ptr<const Bitmap> fitted(const std::shared_ptr<const Bitmap>& source, double scale,
                                     Point shift, const Rect& area) {
    const bool fits = scale == 1 && shift.x == 0 && shift.y == 0 && source->width() == area.width &&
                      source->height() == area.height;
    if (fits) {
        return source;
    }
    const auto bitmap = std::make_shared<Bitmap>(toInt32(area.width), toInt32(area.height));
    // The scaling comes first, so the shift is measured in pixels of the target and not of the
    // source. What lands outside the bitmap is cut off.
    paint(source, *bitmap,
          Matrix::scaling(scale, scale).then(Matrix::translation(shift.x, shift.y)));
    return bitmap;
}

}  // namespace

void Splash::show(const Place& place, const PictureSource& picture, const PictureSource& border,
                  Callback<> stepDone) {
    place_ = place;
    stepDone_ = std::move(stepDone);
    // The border only frames the picture: without one it is left out, and the start then waits
    // for the renderer alone.
    const bool framed = isGiven(picture);
    load(picture, &Splash::drawPicture);
    load(framed ? border : PictureSource(), &Splash::drawBorder);
}

void Splash::fadeOut() {
    if (Image* picture = picture_.get()) {
        // The image is disposed of only when the 30 frames of fading are over, and the callback is
        // bound to the image itself rather than to this object.
        tweens().to(
            *picture, {.alpha = 0},
            {.time = kFadeFrames, .useFrames = true, .onComplete = {picture, &Image::dispose}});
    }
}

void Splash::removeBorder() {
    // Either slot may be empty: no bars are made when the viewport starts at the stage's corner or
    // the art is missing.
    for (const auto& bar : bars_) {
        if (bar) {
            bar->dispose();
        }
    }
}

void Splash::load(const PictureSource& source, Drawing draw) {
    const auto* path = std::get_if<std::string>(&source);
    if (!path || path->empty()) {
        // Reached with an empty path, which becomes a null picture, or with a ready bitmap, which
        // may be null as well. Both finish the step right here.
        finishStep(path ? nullptr : std::get<Picture>(source), draw);
        return;
    }
    // The path is copied into the callback because the source is only a reference, which may be
    // gone by the time the picture arrives.
    const auto onLoaded = [this, path = *path, draw](const Picture& picture) {
        if (!picture) {
            report("cannot read the picture " + path);
        }
        finishStep(picture, draw);
    };
    ApplicationFiles::asyncLoadImage(*path, {this, onLoaded});
}

void Splash::finishStep(const Picture& picture, Drawing draw) {
    // A null picture or an empty viewport skips the drawing but not the report below; otherwise
    // whoever counts the two steps would wait forever.
    if (picture && !place_.viewport.empty()) {
        (this->*draw)(picture);
    }
    stepDone_();
}

void Splash::drawPicture(const Picture& picture) {
    const Rect& view = place_.viewport;
    const double width = picture->width();
    const double height = picture->height();
    if (width != place_.resolution.width || height != place_.resolution.height) {
        debugLog("Preroll screen has difference resolution by game's resolution");
    }
    // The larger ratio makes the picture cover the whole view, and the overhang is cut equally on
    // both sides. An 800 by 600 picture in a view of 1000 by 600 has the ratios 1.25 and 1; at
    // 1.25 it becomes 1000 by 750 and is shifted by -75 vertically.
    const double scale = std::max(view.width / width, view.height / height);
    picture_ =
        addImage(picture, scale,
                 {(view.width - width * scale) / 2, (view.height - height * scale) / 2}, view);
    picture_->name = "preroll";
}

// The art's start follows the viewport and its end precedes it, as if it went round behind.
void Splash::drawBorder(const Picture& art) {
    const Rect& view = place_.viewport;
    // Both side bars take the width view.x, so the viewport is taken to be centred. With a view
    // 800 by 600 at x = 100 and art 300 by 600, the right bar starts at 900 and shows the art's
    // first 100 pixels; the left one shifts the art by 100 - 300 = -200 and shows its last 100.
    if (view.x > 0) {
        const double scale = view.height / art->height();
        bars_[0] = addImage(art, scale, {}, {view.right(), 0, view.x, view.height});
        bars_[1] =
            addImage(art, scale, {view.x - art->width() * scale, 0}, {0, 0, view.x, view.height});
    } else if (view.y > 0) {
        // The same for bars above and below, now fitted to the width. It is tried only when there
        // are no side bars, so at most one pair is drawn.
        const double scale = view.width / art->width();
        bars_[0] = addImage(art, scale, {}, {0, view.bottom(), view.width, view.y});
        bars_[1] =
            addImage(art, scale, {0, view.y - art->height() * scale}, {0, 0, view.width, view.y});
    }
}

// The shift is relative to the area's own corner, since the bitmap holds just the area and the
// image is then moved to it.
std::shared_ptr<Image> Splash::addImage(const Picture& source, double scale, Point shift,
                                        const Rect& area) const {
    auto image = place_.stage->add<Image>(Texture::fromBitmap(fitted(source, scale, shift, area)));
    image->setPosition({area.x, area.y});
    image->touchable = false;
    return image;
}

}  // namespace addons

#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/core/bitmap.h"
#include "platform/core/callback.h"
#include "platform/display/geometry.h"

namespace platform {
class Image;
class RuntimeStage;
}  // namespace platform

namespace addons {

/// A picture, or its path in the application directory. An empty pointer means none.
using PictureSource = std::variant<std::shared_ptr<const platform::Bitmap>, std::string>;

/// The picture that covers the viewport while the game starts, and the border art in the bars
/// beside it. Both lie on the runtime's stage and take no input.
class Splash final : public platform::Object {
public:
    struct Place {
        platform::Weak<platform::RuntimeStage> stage;
        platform::Rect viewport;
        /// The size that the picture is expected to have.
        platform::Rect resolution;
    };

    /// Calls `stepDone` twice, for the picture and for the border, also when one is missing or
    /// unreadable. Without a picture the border is not drawn either. What is not given by its path
    /// is drawn inside this call.
    void show(const Place& place, const PictureSource& picture, const PictureSource& border,
              platform::Callback<> stepDone);
    /// Fades the picture out and releases it.
    void fadeOut();
    void removeBorder();

private:
    using Picture = std::shared_ptr<const platform::Bitmap>;
    using Drawing = void (Splash::*)(const Picture&);

    void load(const PictureSource& source, Drawing draw);
    void finishStep(const Picture& picture, Drawing draw);
    void drawPicture(const Picture& picture);
    void drawBorder(const Picture& art);
    std::shared_ptr<platform::Image> addImage(const Picture& source, double scale,
                                              platform::Point shift,
                                              const platform::Rect& area) const;

    Place place_;
    platform::Callback<> stepDone_;
    platform::Weak<platform::Image> picture_;
    platform::Weak<platform::Image> bars_[2];
};

}  // namespace addons

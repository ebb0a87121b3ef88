#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/value.h"
#include "platform/display/sprite.h"

namespace portal_engine {

/// A picture that the game wants saved, printed or published: an area of a display container,
/// measured from its origin.
struct PictureRequest {
    std::shared_ptr<platform::Sprite> picture;
    double width;
    double height;
    /// Pixels to a unit of the picture.
    double scale;

    /// What is no number takes a default. Nothing when the picture is no container, or its size is
    /// zero, negative or more than a bitmap may have.
    static std::optional<PictureRequest> read(const platform::Value& picture,
                                              const platform::Value& width,
                                              const platform::Value& height,
                                              const platform::Value& scale = {});

    /// To a file in a browser, and to the photo library elsewhere. Gives the reason when the file
    /// cannot be saved.
    [[nodiscard]] std::optional<std::string> save() const;
    /// As large as the page allows, turned if it so lies better.
    void print() const;
};

}  // namespace portal_engine

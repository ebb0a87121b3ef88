#pragma once

#include <memory>
#include <string_view>

#include "platform/core/bitmap.h"

namespace game {

/// The splash picture and its border as the web build carries them, inside the program. Turning
/// their files into pictures takes longer than a frame lasts, so it begins when the program does,
/// away from the frames, and the pictures are at hand by the time the game starts. A static hub:
/// what is being prepared belongs to the run.
class EmbeddedSplash final {
public:
    static constexpr std::string_view kPicture = "preroll/preroll.png";
    static constexpr std::string_view kBorder = "preroll/preroll2.png";

    EmbeddedSplash() = delete;

    /// Begins to decode the two files.
    static void prepare();
    /// The picture of that file, which is no longer kept: the prepared one when it has come, and
    /// otherwise decoded now. Null when the file is missing or is no picture.
    static std::shared_ptr<const platform::Bitmap> take(std::string_view path);
};

}  // namespace game

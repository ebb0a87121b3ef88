#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"

namespace platform {

/// Hands a picture over to the player: as a file in a browser, to the photo library on a device.
class PictureSaver {
public:
    virtual ~PictureSaver() = default;

    /// Offers the file under a proposed name. Gives the reason when that fails.
    [[nodiscard]] virtual std::optional<std::string> saveFile(std::string_view name,
                                                              ByteView content) = 0;
    /// Its failures stay inside it.
    virtual void addToPhotoLibrary(const Bitmap& picture) = 0;
};

}  // namespace platform

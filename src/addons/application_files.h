#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/codec/xml.h"
#include "platform/core/bitmap.h"
#include "platform/core/bytes.h"
#include "platform/core/callback.h"

namespace addons {

/// Loads files of the application directory. Each loader calls back once, never inside the call,
/// and with nothing when the file cannot be read. The receiver owns what it is given.
struct ApplicationFiles {
    using BytesReceiver = platform::Callback<std::optional<platform::Bytes>>;

    static void asyncLoadBytes(std::string_view path, const BytesReceiver& complete);
    /// The bytes of a compressed texture.
    static void asyncLoadAtf(std::string_view path, const BytesReceiver& complete);
    /// The picture is decoded away from the frames, and comes some frames after the file.
    static void asyncLoadImage(
        std::string_view path,
        const platform::Callback<std::shared_ptr<platform::Bitmap>>& complete);
    static void asynLoadXML(std::string_view path,
                            const platform::Callback<std::optional<platform::Xml>>& complete);
};

}  // namespace addons

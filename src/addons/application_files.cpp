/*
 * Reads application files and hands them on as bytes, pictures or XML. The loaders all end in
 * `load`, which logs a file that cannot be read and still calls the receiver, with nothing.
 * Pictures and XML put a step of their own between, under the same owner as the receiver.
 */
#include "addons/application_files.h"

#include <fmt/format.h>

#include "platform/codec/picture.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/store/files.h"

namespace addons {

using namespace platform;

namespace {

void load(std::string_view loader, std::string_view path,
          const ApplicationFiles::BytesReceiver& complete) {
    // Composed now, since the callback runs after the call has returned, when the views may no
    // longer be valid.
    const std::string complaint =
        fmt::format("Error, {}. File is not existe app:/{}", loader, path);
    const auto onFile = [complaint, complete](std::optional<Bytes> bytes) {
        if (!bytes) {
            debugLog(complaint);
        }
        complete(std::move(bytes));
    };
    loadFile(path, {complete.owner(), onFile});
}

}  // namespace

void ApplicationFiles::asyncLoadBytes(std::string_view path, const BytesReceiver& complete) {
    load("asyncLoadBytes", path, complete);
}

void ApplicationFiles::asyncLoadAtf(std::string_view path, const BytesReceiver& complete) {
    load("asyncLoadAtf", path, complete);
}

void ApplicationFiles::asyncLoadImage(std::string_view path,
                                      const Callback<std::shared_ptr<Bitmap>>& complete) {
    // A missing file goes through the decoder too, so that pictures come in the order asked.
    const auto decode = [path = std::string(path), complete](std::optional<Bytes> bytes) {
        // Noted before the bytes are moved away. It keeps a file that `load` has already reported
        // from being logged a second time as a bad picture.
        const bool found = bytes.has_value();
        const auto onPicture = [path, complete, found](std::shared_ptr<Bitmap> picture) {
            if (found && !picture) {
                debugLog("Error asyncLoadImage. Not a picture: " + path);
            }
            complete(std::move(picture));
        };
        pictureDecoder().decode(std::move(bytes).value_or(Bytes()), decodePicturePixels,
                                {complete.owner(), onPicture});
    };
    asyncLoadBytes(path, {complete.owner(), decode});
}

void ApplicationFiles::asynLoadXML(std::string_view path,
                                   const Callback<std::optional<Xml>>& complete) {
    const auto parse = [complete](const std::optional<Bytes>& bytes) {
        // Text that does not parse also arrives as nothing, but without a line in the log from
        // here.
        complete(bytes ? parseXml(asText(*bytes)) : std::nullopt);
    };
    load("asynLoadXML", path, {complete.owner(), parse});
}

}  // namespace addons

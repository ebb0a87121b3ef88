#include "addons/application_files.h"

#include <fmt/format.h>

#include "platform/codec/picture.h"
#include "platform/core/log.h"
#include "platform/store/files.h"

namespace addons {

using namespace platform;

namespace {

void load(std::string_view loader, std::string_view path,
          const ApplicationFiles::BytesReceiver& complete) {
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
    const auto decode = [path = std::string(path), complete](const std::optional<Bytes>& bytes) {
        auto picture = bytes ? decodePicture(*bytes) : nullptr;
        if (bytes && !picture) {
            debugLog("Error asyncLoadImage. Not a picture: " + path);
        }
        complete(std::move(picture));
    };
    asyncLoadBytes(path, {complete.owner(), decode});
}

void ApplicationFiles::asynLoadXML(std::string_view path,
                                   const Callback<std::optional<Xml>>& complete) {
    const auto parse = [complete](const std::optional<Bytes>& bytes) {
        complete(bytes ? parseXml(asText(*bytes)) : std::nullopt);
    };
    load("asynLoadXML", path, {complete.owner(), parse});
}

}  // namespace addons

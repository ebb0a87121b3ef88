/*
 * Turns a class name into a one-entry JSON record under zlib, and reads it back in reverse: a step
 * that yields nothing, or an entry that is no text, ends the reading with nothing.
 */
#include "platform/codec/module_manifest.h"

#include "platform/codec/json.h"
#include "platform/codec/zlib.h"

namespace platform {
namespace {

constexpr std::string_view kClassKey = "class";
constexpr std::size_t kMaxManifestBytes = 64 << 10;

}  // namespace

Bytes encodeModuleManifest(std::string_view className) {
    return compressZlib(asBytes(toJson(Record{{kClassKey, className}})));
}

std::optional<std::string> decodeModuleManifest(ByteView module) {
    const auto text = decompressZlib(module, kMaxManifestBytes);
    const auto manifest = text ? parseJson(asText(*text)) : std::nullopt;
    if (!manifest || !(*manifest)[kClassKey].isText()) {
        return std::nullopt;
    }
    return (*manifest)[kClassKey].text();
}

}  // namespace platform

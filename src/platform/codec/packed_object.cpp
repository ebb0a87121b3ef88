/*
 * Chains the codecs: the text forms only add Base64 around the byte forms, which put AMF3 inside
 * zlib. Unpacking runs the steps backwards, and the first that yields nothing ends it.
 */
#include "platform/codec/packed_object.h"

#include "platform/codec/amf3.h"
#include "platform/codec/base64.h"
#include "platform/codec/zlib.h"

namespace platform {

std::string packObject(const Value& value) {
    return encodeBase64(packObjectBytes(value));
}

std::optional<Value> unpackObject(std::string_view text) {
    const auto bytes = decodeBase64(text);
    return bytes ? unpackObjectBytes(*bytes) : std::nullopt;
}

Bytes packObjectBytes(const Value& value) {
    return compressZlib(encodeAmf3(value));
}

std::optional<Value> unpackObjectBytes(ByteView bytes) {
    const auto encoded = decompressZlib(bytes);
    return encoded ? decodeAmf3(*encoded) : std::nullopt;
}

}  // namespace platform

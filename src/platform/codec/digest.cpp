/*
 * Computes digests as hexadecimal text. The public functions choose the algorithm and prepare the
 * bytes, and `digestHex` does the rest for all of them.
 */
#include "platform/codec/digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

constexpr char32_t kFirstSurrogatePair = 0x10000;
constexpr int kLowSurrogateBits = 10;

std::string digestHex(const EVP_MD* algorithm, ByteView data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw FatalError("the system's cryptography library lacks a digest");
    }
    // Only the bytes that the algorithm filled: 16 for MD5 and 32 for SHA-256, hence 32 or 64
    // digits.
    return toHex(ByteView(digest).first(size));
}

}  // namespace

std::string toHex(ByteView data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::string md5Hex(ByteView data) {
    return digestHex(EVP_md5(), data);
}

std::string md5HexOfText(std::string_view text) {
    Bytes lowBytes;
    for (const char32_t character : decodeUtf8(text)) {
        // The marks of a surrogate pair lie above the bits that are kept.
        if (character >= kFirstSurrogatePair) {
            // U+1F600 less 0x10000 is 0xf600, and shifted by 10 it gives 0x3d, the low byte of the
            // first unit, 0xd83d.
            const char32_t high = (character - kFirstSurrogatePair) >> kLowSurrogateBits;
            lowBytes.push_back(static_cast<std::uint8_t>(high));
        }
        // Serves for the second unit too, whose low 8 bits equal the character's own: 0x00 for
        // U+1F600.
        lowBytes.push_back(static_cast<std::uint8_t>(character));
    }
    return md5Hex(lowBytes);
}

std::string sha256Hex(ByteView data) {
    return digestHex(EVP_sha256(), data);
}

}  // namespace platform

#include "platform/codec/base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace platform {
namespace {

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kMaxPadding = 2;
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(ByteView data) {
    // The encoder ends its text with a zero, for which a string always has room.
    std::string text((data.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                    static_cast<int>(data.size()));
    return text;
}

std::optional<Bytes> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder itself would take padding anywhere, and count it as data.
    const std::size_t end = std::min(digits.find_first_not_of(kDigits), digits.size());
    const std::size_t padding = digits.size() - end;
    if (digits.size() % kGroupDigits != 0 || padding > kMaxPadding ||
        digits.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }
    Bytes data(digits.size() / kGroupDigits * kGroupBytes);
    if (EVP_DecodeBlock(data.data(), asBytes(digits).data(), static_cast<int>(digits.size())) < 0) {
        return std::nullopt;
    }
    data.resize(data.size() - padding);
    return data;
}

}  // namespace platform

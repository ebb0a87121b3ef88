/*
 * Checks Base64, the digests, zlib and the cipher against known values, by round trips and with
 * damaged input. The decoding functions return an empty optional for input they refuse, which is
 * distinct from a valid empty result.
 */
#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "platform/codec/cipher.h"
#include "platform/codec/digest.h"
#include "platform/codec/zlib.h"

namespace platform {
namespace {

TEST(Base64, AgreesWithTheStandardAndRefusesStrayCharacters) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), text);
        EXPECT_EQ(asText(decodeBase64(text).value()), plain);
    }
    // Line breaks and spaces are skipped wherever they stand, while missing or misplaced padding
    // and foreign characters are refused.
    EXPECT_EQ(asText(decodeBase64(" Zm9v\r\nYg==\n").value()), "foob");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zg=a", "Zm9*"}) {
        EXPECT_FALSE(decodeBase64(text)) << text;
    }
}

TEST(Digest, AgreesWithKnownValues) {
    EXPECT_EQ(md5Hex(asBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256Hex(asBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(md5HexOfText("Оксана"), "c295b2f7cbbdc6e37a36b3b993cf8ac3");
    EXPECT_EQ(md5HexOfText("a😀b"), "f73ec59ff5cd1a5901d861b28d982c22");
}

TEST(Zlib, UnfoldsUpToTheLimitAndNoFurther) {
    const Bytes data(100'000, 7);
    const Bytes stream = compressZlib(data);

    EXPECT_EQ(decompressZlib(stream, data.size()), data);
    EXPECT_EQ(decompressZlib(compressZlib({})), Bytes());
    // The limit counts unfolded bytes: 100,000 just fits, and a limit of 99,999 gives no result
    // instead of a shortened one.
    EXPECT_FALSE(decompressZlib(stream, data.size() - 1));
    EXPECT_FALSE(decompressZlib(ByteView(stream).first(stream.size() - 1)));
}

TEST(Cipher, OnlyTheKeyOpensAnUnchangedMessage) {
    const Bytes key = secureRandomBytes(kCipherKeyBytes);
    const Bytes secret{1, 2, 3};
    const Bytes message = encrypt(key, secret);

    EXPECT_EQ(decrypt(key, message), secret);
    EXPECT_EQ(decrypt(key, encrypt(key, {})), Bytes());
    // Encrypting the same secret twice under one key must give different messages.
    EXPECT_NE(encrypt(key, secret), message);
    EXPECT_FALSE(decrypt(secureRandomBytes(kCipherKeyBytes), message));
    // Flips one bit in each byte in turn and also cuts the message before that byte, so no part of
    // it may go unchecked.
    for (std::size_t index = 0; index < message.size(); ++index) {
        Bytes changed = message;
        changed[index] ^= 1;
        EXPECT_FALSE(decrypt(key, changed));
        EXPECT_FALSE(decrypt(key, ByteView(message).first(index)));
    }
}

}  // namespace
}  // namespace platform

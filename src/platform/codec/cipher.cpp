/*
 * Encrypts and decrypts short messages laid out as nonce, cipher text and tag, with both
 * directions sharing `runGcm`. A failure to encrypt is fatal, while a failure to decrypt is an
 * ordinary result.
 */
#include "platform/codec/cipher.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The length that GCM takes by default, so the context is not told of it.
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

enum class Direction { Decrypt, Encrypt };

/// Runs the cipher over `text` in place. Encrypting fills `tag`; decrypting checks it.
bool runGcm(Direction direction, ByteView key, ByteView nonce, Bytes& text, Bytes& tag) {
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owned(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* context = owned.get();
    const auto passTag = [&](int control) {
        return EVP_CIPHER_CTX_ctrl(context, control, kTagBytes, tag.data()) == 1;
    };
    const bool encrypting = direction == Direction::Encrypt;
    int size = static_cast<int>(text.size());
    // The chain stops at the first failure, a null context included. An empty text skips the
    // update, where a null pointer would have a meaning of its own. Decrypting needs the tag
    // before the final step, which compares it; encrypting has a tag only after that step.
    return context && key.size() == kCipherKeyBytes &&
           EVP_CipherInit(context, EVP_aes_256_gcm(), key.data(), nonce.data(), encrypting) == 1 &&
           (text.empty() ||
            EVP_CipherUpdate(context, text.data(), &size, text.data(), size) == 1) &&
           (encrypting || passTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal(context, nullptr, &size) == 1 &&
           (!encrypting || passTag(EVP_CTRL_GCM_GET_TAG));
}

}  // namespace

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw FatalError("the system has no secure random numbers");
    }
    return bytes;
}

Bytes encrypt(ByteView key, ByteView plain) {
    // The message starts as the nonce alone and serves as such in `runGcm`; text and tag are
    // appended afterwards. Five bytes of text make 12 + 5 + 16 = 33.
    Bytes message = secureRandomBytes(kNonceBytes);
    Bytes text(plain.begin(), plain.end());
    Bytes tag(kTagBytes);
    if (!runGcm(Direction::Encrypt, key, message, text, tag)) {
        throw FatalError("the system's cryptography library cannot encrypt");
    }
    message.insert(message.end(), text.begin(), text.end());
    message.insert(message.end(), tag.begin(), tag.end());
    return message;
}

std::optional<Bytes> decrypt(ByteView key, ByteView message) {
    // Without this test the ranges below would reach outside a message shorter than 28 bytes.
    if (message.size() < kNonceBytes + kTagBytes) {
        return std::nullopt;
    }
    Bytes text(message.begin() + kNonceBytes, message.end() - kTagBytes);
    Bytes tag(message.end() - kTagBytes, message.end());
    if (!runGcm(Direction::Decrypt, key, message.first(kNonceBytes), text, tag)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace platform

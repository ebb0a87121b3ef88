/*
 * Encrypts secrets with the installation's key and gives them out as Base64 text. Sealing makes a
 * key when none can be loaded; unsealing never does, since a new key could open nothing sealed
 * before. Once loaded or made, the key stays in `key_` for later calls.
 */
#include "platform/store/key_store.h"

#include "platform/codec/base64.h"
#include "platform/codec/cipher.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"

namespace platform {
namespace {

std::filesystem::path keyFile() {
    return folders().data / "credentials.key";
}

}  // namespace

std::string KeyStore::seal(std::string_view secret) {
    if (!loadKey()) {
        makeKey();
    }
    return encodeBase64(encrypt(key_, asBytes(secret)));
}

std::optional<std::string> KeyStore::unseal(std::string_view sealed) {
    const auto message = decodeBase64(sealed);
    const auto secret = message && loadKey() ? decrypt(key_, *message) : std::nullopt;
    return secret ? std::optional(std::string(asText(*secret))) : std::nullopt;
}

// The read limit turns away a longer key file, the size check a shorter one.
bool KeyStore::loadKey() {
    if (key_.empty() && !folders().data.empty()) {
        key_ = readFile(keyFile(), kCipherKeyBytes).value_or(Bytes());
    }
    return key_.size() == kCipherKeyBytes;
}

void KeyStore::makeKey() {
    key_ = secureRandomBytes(kCipherKeyBytes);
    // With no data folder the key, and whatever it sealed, is of use only while this object lives.
    if (folders().data.empty()) {
        return;
    }
    if (const auto error = writeFileAtomically(keyFile(), key_, FileAccess::OwnerOnly)) {
        report("cannot save " + keyFile().string() + ": " + error.message());
    }
}

KeyStore& keyStore() {
    return perRun<KeyStore>();
}

}  // namespace platform

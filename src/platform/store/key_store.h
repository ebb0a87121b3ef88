#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace platform {

/// Protects credentials that have to be stored, with a key of this installation. The key is made on
/// first need and kept in the data folder, in a file that only its owner can read.
class KeyStore {
public:
    /// A text that is safe to put into a store.
    std::string seal(std::string_view secret);
    /// Nothing when the text was not sealed with this key, or has been changed.
    std::optional<std::string> unseal(std::string_view sealed);

private:
    bool loadKey();
    void makeKey();

    Bytes key_;
};

KeyStore& keyStore();

}  // namespace platform

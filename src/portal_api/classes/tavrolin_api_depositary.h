#pragma once

#include <optional>

#include "platform/store/disk.h"
#include "platform/store/files.h"

namespace portal_api {

/// What a build may carry for when the portal network cannot be reached.
struct TavrolinApiDepositary {
    /// The compressed engine module among the built-in documents. This game carries none.
    static std::optional<platform::Bytes> engineBytes() {
        return platform::readFile(platform::builtInPath("portal_api/engine.dat"));
    }
};

}  // namespace portal_api

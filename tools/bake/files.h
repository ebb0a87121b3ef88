#pragma once

#include <filesystem>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/core/bytes.h"

namespace bake {

/// A source that cannot be baked or a result that cannot be written. It stops the build.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A drawing, a score or the instruments. One that is malformed raises a `BakeError`.
pugi::xml_document readSource(const std::filesystem::path& path);

/// Writes the file, and makes its folder if there is none.
void writeResult(const std::filesystem::path& path, platform::ByteView bytes);

}  // namespace bake

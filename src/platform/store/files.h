#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/xml.h"
#include "platform/core/bytes.h"
#include "platform/core/callback.h"

namespace platform {

/// Where the run's files are. The host sets them before anything is read.
struct Folders {
    /// Finds the application directory: share/ostrevane beside the program's own folder.
    Folders();

    std::filesystem::path application;
    /// A file here takes the place of the application directory's. Empty for none.
    std::filesystem::path overlay;
    /// The stores. While it is empty they live in memory only.
    std::filesystem::path data;
};

Folders& folders();

// Paths below are relative to the application directory, with "/" between their parts. One that
// would lead out of it names no file.

/// A document that is part of the program, below builtin/; no overlay replaces it. A missing one
/// is a `FatalError`, and for `builtInXml` so is a malformed one.
std::string readBuiltIn(std::string_view path);
Xml builtInXml(std::string_view path);
/// Where that document or folder is, for what opens files by itself.
std::filesystem::path builtInPath(std::string_view path);

/// A file of the overlay or the application directory, at once; nothing when it is missing.
std::optional<Bytes> findPackaged(std::string_view path);
/// The same, but a missing one is a `FatalError`.
Bytes readPackaged(std::string_view path);

/// The same file, or nothing when it is missing, handed over later and never inside this call.
void loadFile(std::string_view path, Callback<std::optional<Bytes>> done);

}  // namespace platform

#include "platform/store/files.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool staysInside(std::string_view path) {
    const auto parts = split(path, '/');
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           std::ranges::find(parts, "..") == parts.end();
}

std::optional<Bytes> readBelow(const fs::path& folder, std::string_view path) {
    return !folder.empty() && staysInside(path) ? readFile(folder / path) : std::nullopt;
}

fs::path builtInFolder() {
    return folders().application / "builtin";
}

/// The overlay's entries of this run that could not be read, each said once.
struct UnreadOverlay {
    std::set<std::string, std::less<>> paths;
};

void reportUnread(std::string_view path, std::string_view why) {
    if (perRun<UnreadOverlay>().paths.emplace(path).second) {
        report(fmt::format("overlay: {} {}, and is not used", (folders().overlay / path).string(),
                           why));
    }
}

/// The overlay's copy of the file. One that is there but cannot be read, such as a folder or a
/// file past the limit, gives way to the shipped one, and a line says so once a run: a deployment
/// that tries its own file would otherwise wonder why nothing changed. So does one that reads
/// empty, which no file of the program may be, and which is what a file of the system that tells
/// its size as nothing reads as.
std::optional<Bytes> readOverlaid(std::string_view path) {
    auto content = readBelow(folders().overlay, path);
    if (content && content->empty()) {
        reportUnread(path, "reads empty");
        return std::nullopt;
    }
    if (content || folders().overlay.empty() || !staysInside(path)) {
        return content;
    }
    std::error_code unknown;
    const fs::file_type type = fs::symlink_status(folders().overlay / path, unknown).type();
    if (type != fs::file_type::not_found && type != fs::file_type::none) {
        reportUnread(path,
                     fmt::format("is not a readable file of at most {} MiB", kMaxFileBytes >> 20));
    }
    return std::nullopt;
}

}  // namespace

Folders::Folders() {
    std::error_code unknown;
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
    application = program.parent_path().parent_path() / "share" / "ostrevane";
}

Folders& folders() {
    return perRun<Folders>();
}

std::string readBuiltIn(std::string_view path) {
    const auto content = readBelow(builtInFolder(), path);
    if (!content) {
        throw FatalError("cannot read " + builtInPath(path).string());
    }
    return std::string(asText(*content));
}

Xml builtInXml(std::string_view path) {
    auto xml = parseXml(readBuiltIn(path));
    if (!xml) {
        throw FatalError(builtInPath(path).string() + " is not well-formed XML");
    }
    return std::move(*xml);
}

fs::path builtInPath(std::string_view path) {
    return builtInFolder() / path;
}

std::optional<Bytes> findPackaged(std::string_view path) {
    auto replacement = readOverlaid(path);
    return replacement ? std::move(replacement) : readBelow(folders().application, path);
}

Bytes readPackaged(std::string_view path) {
    auto content = findPackaged(path);
    if (!content) {
        throw FatalError("cannot read " + (folders().application / path).string());
    }
    return std::move(*content);
}

void loadFile(std::string_view path, Callback<std::optional<Bytes>> done) {
    if (done) {
        scheduler().post(
            {done.owner(), [path = std::string(path), done] { done(findPackaged(path)); }});
    }
}

}  // namespace platform

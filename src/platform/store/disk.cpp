/*
 * Reads whole files up to a size limit and replaces files in one step. A write locks the target's
 * folder, fills and syncs a temporary file beside the target, renames it over the target and then
 * syncs the folder. The content must reach the disk before the rename, and the lock lasts until
 * the folder's descriptor closes at the end of the function.
 */
#include "platform/store/disk.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUsualMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder, closed with its scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) {
            ::close(number_);
        }
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

std::error_code writeNewFile(const fs::path& path, ByteView content, mode_t mode) {
    // What a killed run left there would keep its own mode.
    ::unlink(path.c_str());
    // O_EXCL refuses a name that exists again after the unlink, so `mode` always applies to a file
    // created here.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.isOpen()) {
        return lastError();
    }
    // One call may take only part: if 4 of 10 bytes are written, the next turn starts at the
    // fifth. An interrupted call is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::optional<Bytes> readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken ends the read early, and gives nothing
    // rather than part of its content.
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

std::error_code writeFileAtomically(const fs::path& path, ByteView content, FileAccess access) {
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    if (fs::create_directories(folderPath, error); error) {
        return error;
    }
    // Two running copies of the program take turns, or they would share the temporary file.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    ::flock(folder.number(), LOCK_EX);

    // The suffix is added, not swapped for the extension: "a.json" gives "a.json.tmp". It stays in
    // the same folder because a rename cannot cross file systems.
    const fs::path temporary = fs::path(path) += ".tmp";
    error = writeNewFile(temporary, content,
                         access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kUsualMode);
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Carries the new name through a power cut.
    ::fsync(folder.number());
    return {};
}

}  // namespace platform

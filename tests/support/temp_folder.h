#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/store/disk.h"

namespace support {

/// An empty folder for one test, removed with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "ostrevane-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    /// Makes that file, and the folders above it.
    std::filesystem::path write(std::string_view name, std::string_view content) const {
        EXPECT_FALSE(platform::writeFileAtomically(path_ / name, platform::asBytes(content)));
        return path_ / name;
    }

    /// The file's text; empty when it is missing.
    std::string read(std::string_view name) const {
        return std::string(
            platform::asText(platform::readFile(path_ / name).value_or(platform::Bytes())));
    }

private:
    std::filesystem::path path_;
};

}  // namespace support

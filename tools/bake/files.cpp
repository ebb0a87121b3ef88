/*
 * Reads XML sources and writes results, turning a failed parse or write into a BakeError that
 * names the file.
 */
#include "bake/files.h"

#include <fstream>

#include <fmt/format.h>

namespace bake {

pugi::xml_document readSource(const std::filesystem::path& path) {
    pugi::xml_document document;
    if (const auto result = document.load_file(path.c_str()); !result) {
        throw BakeError(
            fmt::format("{}: {} at byte {}", path.string(), result.description(), result.offset));
    }
    return document;
}

void writeResult(const std::filesystem::path& path, platform::ByteView bytes) {
    // A bare file name has an empty parent until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << platform::asText(bytes);
    // Closing flushes the buffer, so a late failure still shows below.
    file.close();
    if (!file) {
        throw BakeError("cannot write " + path.string());
    }
}

}  // namespace bake

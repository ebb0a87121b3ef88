#include "bake/files.h"

#include <fstream>

namespace bake {

void writeResult(const std::filesystem::path& path, platform::ByteView bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << platform::asText(bytes);
    file.close();
    if (!file) {
        throw BakeError("cannot write " + path.string());
    }
}

}  // namespace bake

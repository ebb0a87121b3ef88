/*
 * Checks that the baked atlases and the layouts that ship with the application agree with each
 * other. Symbol names are gained by cutting the four digit frame number from each texture name,
 * and the layouts refer to those names by class. Both tests read the files from the application
 * folder, so the art must be baked before they run.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/store/files.h"

namespace bake {
namespace {

using namespace platform;

pugi::xml_document load(const std::filesystem::path& path) {
    pugi::xml_document document;
    // EXPECT is used because ASSERT cannot leave a function that returns a value. After a failure
    // the document is empty and the caller goes on.
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    return document;
}

/// The number of frames of every symbol in the baked atlases.
std::map<std::string, int> shippedSymbols() {
    constexpr std::size_t kFrameDigits = 4;
    std::map<std::string, int> symbols;
    for (const auto& file :
         std::filesystem::directory_iterator(Folders().application / "dep/xml")) {
        const auto atlas = load(file);
        for (const auto texture : atlas.document_element()) {
            const std::string name = texture.attribute("name").value();
            // "A0000" to "A0002" all count toward "A", which ends with 3.
            ++symbols[name.substr(0, name.size() - kFrameDigits)];
        }
    }
    return symbols;
}

TEST(ShippedArt, NoSymbolIsFoundUnderTheNameOfAnother) {
    const auto symbols = shippedSymbols();
    // Must stop the test when the map is empty, since the loop steps past the first entry before
    // it checks for the end.
    ASSERT_FALSE(symbols.empty());
    // The map is sorted, so names that begin with a shorter one follow right after it, and
    // comparing neighbours finds any such pair.
    for (auto next = symbols.begin(), each = next++; next != symbols.end(); each = next++) {
        EXPECT_FALSE(next->first.starts_with(each->first)) << next->first;
    }
}

TEST(ShippedArt, EverySlotOfALayoutHasItsFrames) {
    auto symbols = shippedSymbols();
    int slots = 0;
    for (const auto& file : std::filesystem::directory_iterator(Folders().application /
                                                                "builtin/symbols/application")) {
        const auto layouts = load(file);
        for (const auto& found : layouts.select_nodes("//slot")) {
            const std::string name = found.node().attribute("name").value();
            const int needed = contains(name, "Btn") ? 2 : 1;
            // A class without frames is added with a count of 0 and so fails, which is why the map
            // is not const.
            EXPECT_GE(symbols[found.node().attribute("class").value()], needed) << name;
            ++slots;
        }
    }
    // Without any slot the loop would have checked nothing and the test would pass.
    EXPECT_GT(slots, 0);
}

}  // namespace
}  // namespace bake

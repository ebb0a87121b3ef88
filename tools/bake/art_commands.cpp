/*
 * Turns command-line paths into baked art: a command loads its SVG sources through Drawing,
 * renders or packs them, and only then writes its results, so a fault in a source shows before a
 * result is touched. The arguments are indexed without a check, so the caller must have counted
 * them.
 */
#include "bake/art_commands.h"

#include <algorithm>
#include <set>

#include "bake/atlas.h"
#include "bake/drawing.h"
#include "bake/files.h"
#include "platform/codec/atf.h"
#include "platform/codec/picture.h"

namespace bake {

using namespace platform;
using std::filesystem::path;

namespace {

/// In name order, so that every machine packs the same atlas.
std::set<path> sheetsIn(const path& folder) {
    std::set<path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") {
            sheets.insert(entry.path());
        }
    }
    return sheets;
}

}  // namespace

void bakePicture(std::span<const path> arguments) {
    const auto& result = arguments[0];
    const int density = result.stem().string().ends_with("@2x") ? 2 : 1;
    const Drawing drawing(arguments[1], arguments.subspan(2));
    writeResult(result, encodePng(*drawing.picture(density)));
}

void bakeAtlas(std::span<const path> arguments) {
    std::vector<Texture> textures;
    for (const auto& sheet : sheetsIn(arguments[3])) {
        // Frame numbers start anew in each sheet, so a symbol with frames in two sheets gives
        // equal names, which packAtlas refuses.
        std::ranges::move(Drawing(sheet, arguments.subspan(4)).textures(),
                          std::back_inserter(textures));
    }
    const auto atlas = packAtlas(textures);
    writeResult(arguments[0], asBytes(atlas.description));
    writeResult(arguments[1], encodePng(*atlas.image));
    writeResult(arguments[2], encodeAtf(*atlas.image));
}

}  // namespace bake

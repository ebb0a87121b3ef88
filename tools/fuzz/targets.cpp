/*
 * Lists the fuzz targets in one table and holds the feeding functions of those that need no whole
 * application. A feeding function decodes its input and mostly drops the result, since a crash or
 * a hang is what shows a failure. Where a decoded value can be written again, require() aborts if
 * the second reading differs. Targets that need the surroundings of a run create a Run of their
 * own, so nothing of it passes from one input to the next.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <unistd.h>
#include <zlib.h>

#include "fuzz/application_targets.h"
#include "fuzz/require.h"
#include "fuzz/seeds.h"
#include "platform/codec/amf3.h"
#include "platform/codec/amf_packet.h"
#include "platform/codec/atf.h"
#include "platform/codec/byte_reader.h"
#include "platform/codec/byte_writer.h"
#include "platform/codec/json.h"
#include "platform/codec/module_manifest.h"
#include "platform/codec/packed_object.h"
#include "platform/codec/picture.h"
#include "platform/codec/xml.h"
#include "platform/codec/zlib.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/display/image.h"
#include "platform/display/painter.h"
#include "platform/display/texture_atlas.h"
#include "platform/settings/settings.h"
#include "platform/store/disk.h"
#include "platform/store/store.h"

namespace fuzz {

using namespace platform;
namespace fs = std::filesystem;

namespace {

void feedAmf3(ByteView input) {
    if (const auto value = decodeAmf3(input)) {
        // Compared as bytes, since not-a-number equals nothing. Written in full, a value at the
        // very limit of memory may be beyond it.
        const Bytes written = encodeAmf3(*value);
        const auto again = decodeAmf3(written);
        require(!again || encodeAmf3(*again) == written);
    }
}

void feedEnvelope(ByteView input) {
    if (const auto messages = decodeAmfPacket(input)) {
        encodeAmfPacket(*messages);
    }
}

void feedPacked(ByteView input) {
    unpackObject(asText(input));
    unpackObjectBytes(input);
}

void feedJson(ByteView input) {
    if (const auto value = parseJson(asText(input))) {
        // A rewritten text that cannot be parsed fails as well, since an empty optional never
        // equals a filled one.
        require(parseJson(toJson(*value)) == value);
    }
}

void feedStore(ByteView input) {
    const Run run;
    perRun<Log>().report = [](std::string_view /*line*/) {};
    // The process id keeps fuzzers that run side by side out of each other's files.
    const fs::path folder =
        fs::temp_directory_path() / ("ostrevane-fuzz-" + std::to_string(getpid()));
    const fs::path file = folder / "store.json";
    fs::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store opens the file.
    std::ofstream(file, std::ios::binary) << asText(input);

    Store store(file);
    store.data.set("written", true);
    // The comparison is made only if flush() returned true; a second Store then has to read the
    // same data from the file.
    require(!store.flush() || Store(file).data == store.data);
    // The input is never lost: it is the file still, the copy before it, or set aside.
    require(std::ranges::any_of(std::array{"", ".bak", ".corrupt"}, [&](const char* ending) {
        // The += joins the ending without a separator, giving store.json.bak, and works on a copy,
        // so file itself stays as it is.
        return readFile(fs::path(file) += ending) == Bytes(input.begin(), input.end());
    }));
    // A .bak or .corrupt file left behind would still be there for the next input and could decide
    // its check.
    fs::remove_all(folder);
}

// A complaint must fit on one line. The home page is asked for even after a complaint, so settings
// that were read only in part have to bear it too.
void feedSettings(ByteView input) {
    Settings read;
    const auto complaint = read.parse(asText(input));
    require(!complaint || complaint->find('\n') == std::string::npos);
    read.siteHomePage("site");
}

void feedXml(ByteView input) {
    if (const auto xml = parseXml(asText(input))) {
        require(!toXmlText(xml->root()).empty());
    }
}

void feedAtlas(ByteView input) {
    constexpr int kSide = 32;
    const Run run;
    // Input that is no XML becomes an empty description, so the atlas is built and asked for its
    // textures in any case.
    const Xml description = parseXml(asText(input)).value_or(Xml());
    const TextureAtlas atlas(std::make_shared<Bitmap>(kSide, kSide), description.root());
    Bitmap screen(kSide, kSide);
    for (const Texture& texture : atlas.getTextures("")) {
        // Painting is the step that reads the pixels of a region, so a region that reaches outside
        // the bitmap shows its effect here and not while the atlas is built.
        paint(*std::make_shared<Image>(texture), screen);
    }
}

void feedManifest(ByteView input) {
    decodeModuleManifest(input);
    // Hardly any changed module would get past its checksum.
    if (const auto name = decodeModuleManifest(compressZlib(input))) {
        const auto again = decodeModuleManifest(encodeModuleManifest(*name));
        require(!again || again == name);
    }
}

void feedAtf(ByteView input) {
    decodeAtf(input);
}

/// Without right checksums, no changed chunk of a PNG file would ever be looked into.
Bytes withPngChecksums(ByteView input) {
    constexpr std::size_t kMarkBytes = 8;
    constexpr std::size_t kChunkNameBytes = 4;
    ByteReader file(input);
    ByteWriter mended;
    mended.put(file.take(kMarkBytes));
    while (!file.rest().empty()) {
        const std::uint32_t size = file.u32();
        // A chunk is its size, its name, its data and a checksum, and the size counts the data
        // alone: for 13 bytes of data, 17 are taken. The sum is a std::size_t, so with 64 bits a
        // size of 4294967295 does not wrap round to 3.
        const ByteView chunk = file.take(kChunkNameBytes + size);
        file.u32();
        mended.u32(size);
        mended.put(chunk);
        // The checksum of a PNG chunk covers name and data but not the size, which is why chunk
        // holds just these two. The old checksum was read above only to step over it.
        mended.u32(crc32(0, chunk.data(), chunk.size()));
    }
    return mended.finish();
}

/// Whole, and as a picture from the network is kept: its corner, or scaled down.
bool decodesEveryWay(ByteView file) {
    constexpr PictureFit kCorner{.width = 3, .height = 2};
    constexpr PictureFit kScaledDown{.width = 3, .height = 2, .way = PictureFit::Way::Shrink};
    decodeFittedPixels(file, kCorner);
    decodeFittedPixels(file, kScaledDown);
    // The fitted decodings come first and their results are dropped; the answer depends on the
    // whole picture alone.
    return decodePicture(file) != nullptr;
}

void feedPicture(ByteView input) {
    // Mending is tried only for a file with the PNG mark that did not decode whole as it stood.
    if (!decodesEveryWay(input) && asText(input).starts_with("\x89PNG")) {
        decodesEveryWay(withPngChecksums(input));
    }
}

// FUZZ_TARGET is compared with the names here. None may be empty, because main.cpp searches for an
// empty name when the variable is not set and takes finding nothing as the request for a list.
// Rows without a mutation get Mutation::Bytes.
constexpr Target kTargets[] = {
    {"amf3", feedAmf3, amf3Seeds},
    {"envelope", feedEnvelope, envelopeSeeds},
    {"packed", feedPacked, packedSeeds},
    {"json", feedJson, jsonSeeds},
    {"store", feedStore, jsonSeeds},
    {"settings", feedSettings, settingsSeeds},
    {"xml", feedXml, xmlSeeds},
    {"atf", feedAtf, atfSeeds},
    {"picture", feedPicture, pictureSeeds},
    {"manifest", feedManifest, manifestSeeds},
    {"atlas", feedAtlas, atlasSeeds, Mutation::Words},
    {"sites", feedSiteList, siteListSeeds, Mutation::Words},
    {"game-settings", feedGameSettings, gameSettingsSeeds, Mutation::Words},
    {"skins", feedSkinList, skinListSeeds, Mutation::Words},
    {"catalogue", feedCatalogue, catalogueSeeds, Mutation::Words},
    {"saves", feedSave, saveSeeds, Mutation::Words},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so main.cpp may keep a
// reference to an element.
std::span<const Target> targets() {
    return kTargets;
}

}  // namespace fuzz

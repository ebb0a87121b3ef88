/*
 * Builds the inputs that the fuzz targets start from, made afresh as plain bytes on each call.
 * Many are one shared sample value or picture passed through a platform encoder; others are
 * documents written out by hand, and four come from the development portal. The table in
 * targets.cpp pairs these functions with the feeding functions. Some seeds are matched to fixed
 * sizes and steps in those, so the two need to change together.
 */
#include "fuzz/seeds.h"

#include "dev_portal/world.h"
#include "platform/codec/amf3.h"
#include "platform/codec/amf_packet.h"
#include "platform/codec/atf.h"
#include "platform/codec/json.h"
#include "platform/codec/module_manifest.h"
#include "platform/codec/packed_object.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"

namespace fuzz {

using namespace platform;

namespace {

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Mixes the sorts of value that a format has to tell apart: whole, negative and fractional
// numbers, true, null, text beyond ASCII, raw bytes, a list and nested records. The AMF3,
// envelope, packed and JSON seeds share it, so whatever is added here goes through the encoders of
// all four.
Value sampleValue() {
    return Record{
        {"error", 0},
        {"value", List{true, nullptr, -300, 0.5, "Оксана", Bytes{1, 2}, Record{{"id", "a"}}}}};
}

std::shared_ptr<Bitmap> samplePicture() {
    constexpr std::uint32_t kStep = 0x030507;
    auto bitmap = std::make_shared<Bitmap>(17, 9);
    // The step is added before the pixel is stored, so the first pixel is 0xff030507. The sum is
    // unsigned and may wrap: the 85th of the 153 pixels is 0x0000ab53, and from there on the top
    // byte is 0 instead of 0xff. The picture thus holds both extremes of that byte.
    for (std::uint32_t color = 0xff000000; std::uint32_t & pixel : bitmap->editPixels()) {
        pixel = color += kStep;
    }
    return bitmap;
}

/// One of the development portal's, which still says "{origin}" where its address belongs.
Bytes portalDocument(std::string_view name) {
    return bytesOf(dev_portal::readData(name, "{origin}"));
}

}  // namespace

std::vector<Bytes> amf3Seeds() {
    // An object of a class, another by its traits, and the first again: the writer makes none.
    const Bytes references{9, 7, 1, 10, 0x13, 3, 'C', 3, 'a', 6, 0, 10, 1, 4, 2, 10, 2};
    return {encodeAmf3(sampleValue()), references};
}

// A call and its answer: in AMF the answer is addressed to the response name of the call, here
// "/1", with "/onResult" behind it.
std::vector<Bytes> envelopeSeeds() {
    return {encodeAmfPacket({{"Service.method", "/1", List{"site", sampleValue()}}}),
            encodeAmfPacket({{"/1/onResult", "null", sampleValue()}})};
}

// The text form and the byte form. feedPacked gives any input to both readers, so each seed is
// good for one of them and foreign to the other.
std::vector<Bytes> packedSeeds() {
    return {bytesOf(packObject(sampleValue())), packObjectBytes(sampleValue())};
}

std::vector<Bytes> jsonSeeds() {
    return {bytesOf(toJson(sampleValue())), bytesOf(R"({"a": ["\ud83d\ude00\n", 1e-7, {}]})")};
}

// The addresses vary in the parts that are easy to misread: a port, an IPv6 host in brackets, a
// placeholder within the host name, a query and a fragment.
std::vector<Bytes> settingsSeeds() {
    return {bytesOf(R"({"asset_host": "https://example.com:8443", "api_host": "http://[::1]/",
        "trusted_domains": ["example.com"], "signing_texts": {"getSet": "a"}, "engine_digest": "",
        "site_home_pattern": "http://{site}.example.com/a?b#c",
        "sites": [{"site_name": "pembrisko", "language": "en", "hosts": ["b"], "link": "http://c"}]})")};
}

// One document with a declaration, an entity definition, a comment, an attribute, a named and a
// numeric character reference, a CDATA section and an empty element, so that a change can hit the
// parser's handling of any of them.
std::vector<Bytes> xmlSeeds() {
    return {bytesOf(R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY b "c">]><sites><!-- note -->
        <set default="1"><host>a &amp; &#x42f;</host><link><![CDATA[<>]]></link><b/></set></sites>)")};
}

std::vector<Bytes> atfSeeds() {
    return {encodeAtf(Bitmap(1, 1)), encodeAtf(*samplePicture())};
}

// decodesEveryWay fits pictures to 3 by 2 pixels. The first seed is smaller than that and the 17
// by 9 ones are larger.
std::vector<Bytes> pictureSeeds() {
    constexpr int kQuality = 50;
    return {encodePng(Bitmap(1, 1)), encodePng(*samplePicture()),
            encodeJpeg(*samplePicture(), kQuality)};
}

// The second is bare text, for the step in which feedManifest compresses its input before decoding
// it.
std::vector<Bytes> manifestSeeds() {
    return {encodeModuleManifest("Engine"), bytesOf(R"({"class": "Engine"})")};
}

// The first region fills the 32 by 32 bitmap of feedAtlas exactly, so kSide there must not shrink
// below it. The second lies inside, up to 13 and 15, and has a frame larger than itself.
std::vector<Bytes> atlasSeeds() {
    return {bytesOf(R"(<atlas><texture name="a" x="0" y="0" width="32" height="32"/>
        <texture name="b" x="4" y="8" width="9" height="7" offsetX="2" offsetY="3" frameWidth="20"
                 frameHeight="30"/></atlas>)")};
}

std::vector<Bytes> siteListSeeds() {
    return {portalDocument("sites.xml")};
}

std::vector<Bytes> gameSettingsSeeds() {
    const std::string packed = packObject(Record{{"id", "a"}});
    // Each "@" becomes the same packed record, at four places, so the template cannot use that
    // character for anything else.
    return {portalDocument("game.xml"),
            bytesOf(replaceAll(R"(<game><ads><mochiads><id>@</id><res>640x480</res></mochiads></ads>
        <settings><set><hosts><host>127.*.0.1</host></hosts><params><intro>0</intro><api>
        <kongregate>1</kongregate>
        <mindjolt><mindjold_api_id>@</mindjold_api_id><mindjold_leaderboard>1</mindjold_leaderboard></mindjolt>
        <newgrounds><newgrounds_api_id>@</newgrounds_api_id></newgrounds>
        <kizi><kizi_game_name>a</kizi_game_name><kizi_encryption_key>@</kizi_encryption_key></kizi>
        </api></params></set></settings></game>)",
                               "@", packed))};
}

std::vector<Bytes> skinListSeeds() {
    return {portalDocument("skins.xml")};
}

std::vector<Bytes> catalogueSeeds() {
    return {portalDocument("catalogue.xml")};
}

// In the second save, money is 47 short of the largest 32-bit integer and steps is one short, so a
// small gain or a single further step reaches the limit.
std::vector<Bytes> saveSeeds() {
    // The second stands at the largest numbers a save holds, with merges for any of the commoner
    // units at the tiles that are played.
    return {bytesOf(R"({"level": "level_7", "score": 900, "money": 1500, "steps": 3,
        "sound": 1, "music": 0.5, "companyCompleted": true,
        "bonuses": {"UnitBonusPoison": {"count": 1, "taked": true}, "UnitBonusTablet": {"count": 2}},
        "fieldElems": [{"uid": "UnitStaticGood1", "tid": "0_1_tile"},
                       {"uid": "UnitStaticGood1", "tid": "1_0_tile"},
                       {"uid": "UnitStaticGood7", "tid": "4_5_tile"},
                       {"uid": "UnitStaticAngry5", "tid": "5_4_tile"},
                       {"uid": "UnitDynamic", "tid": "5_5_tile"}]})"),
            bytesOf(R"({"level": "level_3", "score": 2147483647, "money": 2147483600,
        "steps": 2147483646,
        "bonuses": {"UnitBonusPoison": {"count": 2147483647}, "UnitBonusTablet": {"count": 0}},
        "fieldElems": [{"uid": "UnitStaticGood1", "tid": "0_1_tile"},
                       {"uid": "UnitStaticGood1", "tid": "1_0_tile"},
                       {"uid": "UnitStaticGood1", "tid": "3_1_tile"},
                       {"uid": "UnitStaticGood1", "tid": "3_2_tile"},
                       {"uid": "UnitStaticGood2", "tid": "1_3_tile"},
                       {"uid": "UnitStaticGood2", "tid": "2_3_tile"},
                       {"uid": "UnitStaticAngry1", "tid": "4_3_tile"},
                       {"uid": "UnitStaticAngry1", "tid": "5_3_tile"}]})")};
}

}  // namespace fuzz

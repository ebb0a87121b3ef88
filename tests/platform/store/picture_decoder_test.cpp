#include "platform/store/picture_decoder.h"

#include <gmock/gmock.h>

#include "platform/codec/picture.h"
#include "platform/host/headless/headless_host.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(PictureDecoder, HandsEachPictureOverOnTheNextFrameInTheOrderAsked) {
    const platform::Run run;
    HeadlessHost host;
    const Bitmap original(3, 2, 0x80402010);
    std::vector<std::string> handedOver;
    const auto note = [&](std::string name) {
        return Callback<std::shared_ptr<Bitmap>>(
            &run, [&handedOver, name](const std::shared_ptr<Bitmap>& picture) {
                handedOver.push_back(
                    name + (picture ? " " + std::to_string(picture->pixel(2, 1)) : " none"));
            });
    };
    const auto gone = std::make_shared<Object>();

    pictureDecoder().decode(encodePng(original), decodePicturePixels, note("png"));
    const ByteView text = asBytes("no picture");
    pictureDecoder().decode(Bytes(text.begin(), text.end()), decodePicturePixels, note("text"));
    pictureDecoder().decode(encodePng(original), decodePicturePixels,
                            {gone.get(), [&](const std::shared_ptr<Bitmap>& /*picture*/) {
                                 handedOver.emplace_back("unowned");
                             }});
    gone->dispose();
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(pictureDecoder().busy());

    host.step();
    EXPECT_THAT(handedOver, ElementsAre("png " + std::to_string(0x80402010), "text none"));
    EXPECT_FALSE(pictureDecoder().busy());
}

TEST(PictureDecoder, APictureAskedForByAHandOverComesOnAFrameOfItsOwn) {
    const platform::Run run;
    HeadlessHost host;
    const Bytes file = encodePng(Bitmap(1, 1));
    int handedOver = 0;
    pictureDecoder().decode(
        file, decodePicturePixels,
        {&run, [&](const std::shared_ptr<Bitmap>& /*picture*/) {
             ++handedOver;
             pictureDecoder().decode(
                 file, decodePicturePixels,
                 {&run, [&](const std::shared_ptr<Bitmap>& /*later*/) { ++handedOver; }});
         }});

    host.step();
    EXPECT_EQ(handedOver, 1);
    host.step();
    EXPECT_EQ(handedOver, 2);
}

}  // namespace
}  // namespace platform

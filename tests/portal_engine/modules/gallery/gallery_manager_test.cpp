/*
 * Checks how the gallery manager queues downloads, reuses pictures and fills the sprites that hold
 * them. Pictures are served by the test portal and told apart by their width. The portal's list of
 * requests shows what was really fetched.
 */
#include "portal_engine/modules/gallery/gallery_manager.h"

#include "platform/codec/picture.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Gallery : public RuntimeFixture {
protected:
    /// The address of a picture of that width.
    std::string picture(int width) {
        // Width 10 is served as "/10.png" and measures 10 by 4, so the same width gives the same
        // address again.
        const std::string path = "/" + std::to_string(width) + ".png";
        portal.serve(path, std::string(asText(encodePng(Bitmap(width, 4)))));
        return portal.origin() + path;
    }

    GalleryManager& gallery = EngineGlobal::gallery_manager();
    std::shared_ptr<Sprite> first = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> second = std::make_shared<Sprite>();
};

TEST_F(Gallery, DownloadsEachAddressOnceAndServesInOrder) {
    gallery.getImage(*first, picture(10));
    gallery.getImage(*second, picture(10));
    // This holder asks twice. It must end with the later picture alone, hence the single child.
    gallery.getImage(*first, picture(20));
    host.wait(1200);
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(first->numChildren(), 1);
    EXPECT_EQ(second->width(), 10);
    EXPECT_EQ(second->alpha, 1);

    gallery.getImage(*second, picture(20));
    // There is no wait before this check: a picture already loaded has to be placed during the
    // call itself.
    EXPECT_EQ(second->width(), 20);
    EXPECT_THAT(portal.requests(), ElementsAre("/10.png", "/20.png"));
}

TEST_F(Gallery, WhatIsNoPictureBecomesOnePixelAndTheQueueGoesOn) {
    portal.serve("/text.png", "no picture");
    // Three ways to fail: content that is no picture, a path nobody serves, and an empty address.
    for (const auto& address : {portal.origin() + "/text.png", portal.origin() + "/none", {}}) {
        // Without this, the wait below would be met at once by the picture from the previous
        // round.
        second->removeChildren();
        gallery.getImage(*first, address);
        gallery.getImage(*second, picture(10));
        waitUntil([this] { return second->width() == 10; });
        EXPECT_EQ(first->width(), 1) << address;
    }
}

TEST_F(Gallery, DropsPicturesForHoldersThatWereEmptiedOrReleased) {
    auto released = std::make_shared<Sprite>();
    gallery.getImage(*first, picture(10));
    gallery.getImage(*released, picture(20));
    gallery.getImage(*second, picture(30));
    gallery.clear(*first);
    released.reset();

    // The third picture was queued last, so its arrival shows that the queue has passed the two
    // dropped holders. The request list is checked for the released holder's picture alone, as the
    // first download may have begun before clear().
    waitUntil([this] { return second->width() == 30; });
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_THAT(portal.requests(), Not(Contains("/20.png")));
}

}  // namespace
}  // namespace portal_engine

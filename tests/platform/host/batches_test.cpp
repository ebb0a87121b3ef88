/*
 * Checks where the draw list of a sprite tree is cut into batches, by building a scene and
 * comparing the sizes of its batches in drawing order. Images on one bitmap share a batch although
 * their region, position, rotation, alpha and tint differ.
 */
#include "platform/host/batches.h"

#include <gtest/gtest.h>

#include "platform/display/image.h"
#include "platform/display/pictures.h"
#include "platform/display/sprite.h"

namespace platform {
namespace {

/// The sizes of the batches in which the sprite's list would be drawn.
std::vector<std::size_t> batchSizes(const Sprite& sprite) {
    std::vector<std::size_t> sizes;
    for (const Batch batch : batchesOf(listOf(sprite))) {
        sizes.push_back(batch.size());
    }
    return sizes;
}

TEST(Batches, SpritesOfOneAtlasAreOneCallUntilTheTextureBlendOrClipChanges) {
    const auto atlas = std::make_shared<Bitmap>(64, 64, 0xFFFFFFFF);
    const auto part = [&atlas](double x) {
        return Texture{.bitmap = atlas, .region = {x, 0, 16, 16}, .width = 16, .height = 16};
    };
    Sprite scene;
    for (int index = 0; index < 4; ++index) {
        const auto image = scene.add<Image>(part(16.0 * index));
        image->setPosition({20.0 * index, 10.0 * index});
        image->rotation = index;
        image->alpha = 1 - 0.2 * index;
        image->tint = 0x808080 + index;
    }
    EXPECT_EQ(batchSizes(scene), std::vector<std::size_t>{4});

    scene.add<Image>(part(0))->blendMode = BlendMode::Add;
    scene.add<Image>(Texture::fromBitmap(std::make_shared<Bitmap>(8, 8, 0xFF000000)));
    const auto clipped = scene.add<Sprite>();
    clipped->clipRect = Rect{0, 0, 100, 100};
    clipped->add<Image>(part(0));
    scene.add<Image>(part(16));
    scene.add<Image>(part(32));

    // The additive image, the one on another bitmap and the clipped one each stand alone. The last
    // two images share a batch with each other but not with the first four, since others are drawn
    // in between.
    EXPECT_EQ(batchSizes(scene), (std::vector<std::size_t>{4, 1, 1, 1, 2}));
}

}  // namespace
}  // namespace platform

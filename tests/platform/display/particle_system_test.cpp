/*
 * Builds particle systems from XML, moves them on by given numbers of seconds and looks at their
 * draw items and count. No frames are run: start says how long to emit, and advanceTime does the
 * work.
 */
#include "platform/display/particle_system.h"

#include <gtest/gtest.h>

#include "platform/codec/xml.h"
#include "platform/core/random.h"
#include "platform/core/run.h"
#include "platform/display/pictures.h"

namespace platform {
namespace {

class Particles : public testing::Test {
protected:
    static ParticleSystem systemOf(std::string_view description) {
        return {parseXml(description)->root(), Texture::fromBitmap(std::make_shared<Bitmap>(8, 8))};
    }

    platform::Run run;
};

TEST_F(Particles, AParticleFliesShrinksAndFades) {
    auto system = systemOf(R"(<particles max="1" blend="add"><life value="2"/><position x="5"/>
        <speed value="10"/><angle value="90"/><gravity x="4"/><size start="24" end="8"/>
        <color start="#ff0000ff" end="#ff00fe00"/></particles>)");
    system.start(0.1);
    // After 1 s of a life of 2 s the size is (24 + 8) / 2 = 16, blue 0xFE / 2 = 0x7F and alpha
    // 0.5. Speed has carried it 10 down, and gravity 4 * 1 * 1 / 2 = 2 to the right, from 5 to 7.
    system.advanceTime(1);
    const DrawItem item = listOf(system).at(0);
    EXPECT_LT(distance(item.bounds().center(), {7, 10}), 1e-9);
    EXPECT_DOUBLE_EQ(item.bounds().width, 16);
    EXPECT_EQ(item.color, 0xFF007FU);
    EXPECT_EQ(item.state.alpha, 0.5);
    EXPECT_EQ(item.state.blend, BlendMode::Add);
}

TEST_F(Particles, FillUpAndDieOutWithoutUsingTheGamesChance) {
    // A copy of the shared generator; if the system drew from the shared one, the two would differ
    // at the end.
    Random untouched = chance();
    auto system = systemOf(R"(<particles max="60"><life value="0.5" variance="0.1"/></particles>)");
    system.start(1e9);
    // 60 particles for a life of 0.5 s make 120 a second, so about 30 after 0.25 s.
    system.advanceTime(0.25);
    EXPECT_NEAR(system.numParticles(), 30, 1);
    system.advanceTime(1e6);
    EXPECT_GT(system.numParticles(), 30);
    EXPECT_LE(system.numParticles(), 60);
    // Nothing new is emitted from here on, and 0.6 s is the longest life, 0.5 + 0.1.
    system.start(0);
    system.advanceTime(0.6);
    EXPECT_EQ(system.numParticles(), 0);
    EXPECT_EQ(chance().next(), untouched.next());
}

}  // namespace
}  // namespace platform

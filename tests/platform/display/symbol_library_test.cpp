/*
 * Makes clips from short XML descriptions and checks parameters, the timeline and the refusal of
 * faulty input. The last test goes through the symbols that come with the program. The fixture
 * makes the class "A", so each description has to define it.
 */
#include "platform/display/symbols/symbol_library.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/display/frame.h"
#include "platform/display/runtime_stage.h"
#include "platform/store/files.h"

namespace platform {
namespace {

class Symbols : public testing::Test {
protected:
    static std::shared_ptr<MovieClip> create(const std::string& descriptions) {
        // Local, so the clip that is returned has to live on without its library.
        SymbolLibrary library;
        library.add(parseXml("<symbols>" + descriptions + "</symbols>").value());
        return library.create("A");
    }

    platform::Run run;
};

TEST_F(Symbols, PassParametersDownAndWorkOutSumsFromLeftToRight) {
    // "A" hands its size 30 down as w, while h keeps its default of 4. From left to right, 30 - 2
    // / 2 is 14, not 29; x is -4, and the use adds y = 7.
    const auto clip = create(R"(
        <clip class="Bar" w="10" h="4"><rect width="{w - 2 / 2}" height="{h}" x="{-h}"/></clip>
        <clip class="A" size="30"><use name="bar" class="Bar" w="{size}" y="7"/></clip>)");

    EXPECT_EQ(clip->child("bar")->className(), "Bar");
    EXPECT_EQ(clip->localBounds(), (Rect{-4, 7, 14, 4}));
}

TEST_F(Symbols, KeepTheirChildrenFromFrameToFrame) {
    const auto clip = create(R"(
        <clip class="A" length="5" labels="end:5">
          <rect name="mover" width="1" height="1"><key frame="5" x="40"/></rect>
          <rect name="late" frames="2,4-5" width="100" height="1"/>
        </clip>)");
    // The child can be fetched though it is not shown in frame 1, where it does not count towards
    // the width either.
    const auto late = clip->child("late");
    EXPECT_EQ(clip->width(), 1);

    runtimeStage().addChild(clip);
    clip->gotoAndPlay(1);
    runFrame(frameIntervalMs());
    // x goes from 0 in frame 1 to 40 in frame 5, 10 a frame, and this is frame 2. The other child
    // is shown in frames 2, 4 and 5, so frame 3 hides it.
    EXPECT_EQ(clip->child("mover")->x, 10);
    EXPECT_TRUE(late->shown());
    runFrame(frameIntervalMs());
    EXPECT_FALSE(late->shown());

    clip->gotoAndStop("end");
    // A stopped clip has to stay in frame 5 when another frame runs.
    runFrame(frameIntervalMs());
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(Symbols, AFaultyDescriptionIsFatal) {
    // In turn: a class that contains itself, an unknown class, an unknown element, a bad colour,
    // an undefined parameter and a picture that is not there.
    for (const char* child :
         {R"(<use class="A"/>)", R"(<use class="B"/>)", R"(<oval/>)", R"(<rect fill="red"/>)",
          R"(<rect x="{w}"/>)", R"(<picture src="none"/>)"}) {
        EXPECT_THROW(create(R"(<clip class="A">)" + std::string(child) + "</clip>"), FatalError)
            << child;
    }
}

TEST_F(Symbols, EveryOneThatTheProgramCarriesCanBeMade) {
    for (const auto& folder : std::filesystem::directory_iterator(builtInPath("symbols"))) {
        const SymbolLibrary& library = symbols(folder.path().filename().string());
        for (const auto& className : library.classNames()) {
            // A name can stand for a clip or for a bitmap; one of the two has to come out.
            EXPECT_TRUE(library.create(className) || library.bitmap(className)) << className;
        }
    }
}

}  // namespace
}  // namespace platform

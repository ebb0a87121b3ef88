/*
 * Gives the tests the steps of a game's start. `ini` hands the framework its pictures and a
 * descriptor and then a renderer, and `start` adds two frames to that. A test that needs to look
 * between these steps calls `ini` and runs the frames itself.
 */
#pragma once

#include <memory>
#include <string>

#include "addons/addons.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "support/framework_test.h"

namespace addons {

using Addons = KelvarixGameFrameworkAddons;
using Events = KelvarixGameFrameworkAddonsEvents;

/// Starts the framework as a game does: as version 1.0.2 of "com.example.Own".
class AddonsFixture : public support::FrameworkTest {
protected:
    // The defaults stand for a portrait game without pictures, so a test names only what differs.
    struct Start {
        PictureSource splash;
        PictureSource border;
        std::string aspectRatio = "portrait";
        unsigned adsPosition = 0;
    };

    static Addons& framework() { return Addons::instance(); }
    // Dereferences the framework's renderer, so it may be called only once `ini` has set one.
    static platform::Renderer& renderer() { return *framework().renderer(); }

    static void useScreen(int width, int height) {
        platform::device().screenWidth = width;
        platform::device().screenHeight = height;
    }

    /// No frame has run yet when it returns.
    static void ini(const Start& given) {
        // The aspect ratio is the one part of the descriptor that a test can vary.
        const auto descriptor =
            platform::parseXml(R"(<application xmlns="urn:example"><id>com.example.Own</id>)"
                               "<versionNumber>1.0.2</versionNumber><initialWindow><aspectRatio>" +
                               given.aspectRatio + "</aspectRatio></initialWindow></application>");
        framework().ini(platform::runtimeStage(), "4711", given.splash, given.border, *descriptor,
                        "ENG", given.adsPosition);
        framework().setRenderer(
            std::make_shared<platform::Renderer>(std::make_shared<platform::Sprite>()));
    }

    static void start(const Start& given) {
        ini(given);
        frames(2);
    }
    static void start() { start({}); }
};

}  // namespace addons

/*
 * Runs an engine alone in a headless host and writes down what leaves it: messages and modal
 * changes in `told`, analytics and opened links in `outside`. Construction calls `restart`, which
 * sets up the run, its services and the engine's listeners; a test may call it again to imitate a
 * new launch. `introduceGame` then supplies the game's information and the site list, and
 * `waitUntil` steps the host for work that takes several frames.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/host/headless/headless_host.h"
#include "platform/services/analytics.h"
#include "platform/services/link_opener.h"
#include "platform/store/files.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/module_site_list.h"

namespace portal_engine {

/// An engine by itself, with all that leaves it written down. It is not started, so no skins are
/// served: a dialog module stops short of its dialogs, and the test raises its close value.
class EngineCoreFixture : public testing::Test {
protected:
    // One object serves both services and outlives the runs, so its notes keep growing across a
    // `restart`.
    struct Outside final : platform::Analytics, platform::LinkOpener {
        void track(const platform::AnalyticsEvent& event) override {
            tracked.push_back(event.category + " " + event.action + " " + event.label);
        }
        void open(std::string_view address, std::string_view /*window*/) override {
            opened.emplace_back(address);
        }

        std::vector<std::string> tracked;
        std::vector<std::string> opened;
    };

    EngineCoreFixture() { restart(); }

    /// Ends the run as a kill would, flushing nothing, and begins another.
    void restart(const std::filesystem::path& dataFolder = {}) {
        using portal_api::TavrolinApiInternalEvent;
        // The engine is let go before its run ends, and the new run is in place before services,
        // log and engine are set up in it.
        engine.reset();
        run.reset();
        run.emplace();
        // Handing over the same folder again lets a new run find the files of the one before; by
        // default the path is empty.
        platform::folders().data = dataFolder;
        platform::perRun<platform::Log>().report = [](std::string_view) {};
        platform::provide<platform::Analytics>(outside);
        platform::provide<platform::LinkOpener>(outside);
        engine = platform::runtimeStage().add<Engine>();
        engine->addEventListener(TavrolinApiInternalEvent::ENGINE_SEND_MESSAGE, &*run,
                                 [this](const platform::Event& event) { noteMessage(event); });
        engine->addEventListener(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, &*run,
                                 [this](const platform::Event& event) {
                                     told.push_back("modal " + event.value().toText());
                                 });
    }

    static platform::Record gameInfo(std::string_view url = "app:/ostrevane",
                                     bool multilanguage = false) {
        return {{"site_name", "pembrisko"},
                {"game_name", "glimmoraz"},
                {"game_multilanguage", multilanguage},
                {"game_languages", platform::List{"ENG", "ESP", "UKR", "RUS"}},
                {"url", url}};
    }

    /// The part of the start that the hub needs: the game's information and the site list.
    void introduceGame(const platform::Record& record = gameInfo()) {
        portal_api::TavrolinApiGameInfo info;
        info.fromObject(record);
        EngineGlobal::set_game_info(info);
        EngineGlobal::module_site_list().activate();
        waitUntil([] { return EngineGlobal::module_site_list().loaded(); });
    }

    void waitUntil(const std::function<bool()>& condition) {
        constexpr int kMostFrames = 3600;
        // The condition is tested before the first step and once more at the end, so it has to
        // bear repeated calls. If it still fails after 3600 frames, the assertion ends this method
        // but not its caller.
        for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
            host.step();
        }
        ASSERT_TRUE(condition());
    }

    /// The messages and modal changes since the last call.
    std::vector<std::string> takeTold() { return std::exchange(told, {}); }

    // Members are destroyed in reverse order of declaration: the host first, then engine and run,
    // while `told` and `outside`, which receive their notes, last longest.
    std::shared_ptr<Outside> outside = std::make_shared<Outside>();
    std::vector<std::string> told;
    std::optional<platform::Run> run;
    std::shared_ptr<Engine> engine;
    platform::HeadlessHost host;

private:
    void noteMessage(const platform::Event& event) {
        // The line holds the event, then the error number unless there is none, then the value
        // unless it is none or an object: event_error with error 3 and the text x becomes
        // "event_error 3 x".
        const auto& message = dynamic_cast<const portal_api::TavrolinApiEvent&>(event).message();
        std::string line = message.event();
        if (message.error_id() != portal_api::TavrolinApiMessage::kNoError) {
            line += " " + std::to_string(message.error_id());
        }
        if (!message.value().isNone() && !message.value().as<platform::Object>()) {
            line += " " + message.value().toText();
        }
        told.push_back(line);
    }
};

}  // namespace portal_engine

#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dev_portal/dev_portal.h"
#include "platform/display/input/input.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/skins/skin_manager.h"

namespace portal_engine {

/// An engine in a web page that talks to the development portal. It is not started: each test
/// activates just the modules that it is about.
class RuntimeFixture : public EngineCoreFixture {
protected:
    static constexpr std::string_view kSettingsPath = "/api/xml/games/pembrisko/glimmoraz.xml";

    RuntimeFixture() { openPage(); }

    /// Begins a new run, in a page of that address.
    void openPage(const std::string& url = "http://localhost/game", bool multilanguage = false) {
        restart();
        heard_.clear();
        platform::device().platform = platform::Platform::Browser;
        platform::device().url = url;
        ASSERT_EQ(platform::changeSettings().parse(portal.settingsJson()), std::nullopt);
        EngineGlobal::ini();
        portal_api::TavrolinApiGameInfo info;
        info.fromObject(gameInfo(url, multilanguage));
        EngineGlobal::set_game_info(info);
    }

    /// Has the portal serve those parameters for every host, and waits until they are in.
    void loadSettings(const std::string& params = "", const std::string& ads = "") {
        portal.serve(kSettingsPath, "<game><settings><set><hosts><host>*</host></hosts><params>" +
                                        params + "</params></set></settings><ads>" + ads +
                                        "</ads></game>");
        loadServedSettings();
    }

    void loadServedSettings() {
        EngineGlobal::module_game_info().activate();
        waitUntil([] { return EngineGlobal::module_game_info().loaded(); });
    }

    void serveSkins() {
        EngineGlobal::module_site_list().activate();
        EngineGlobal::skin_manager().activate();
    }

    /// Notes those events of the bus from now on, each with its value if that is a text.
    void listenFor(std::initializer_list<std::string_view> events) {
        for (const auto type : events) {
            engine->addEventListener(type, &*run, [this](const platform::Event& event) {
                const std::string& text = event.value().text();
                heard_.push_back(text.empty() ? event.type() : event.type() + " " + text);
            });
        }
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    /// What is heard by the time that anything is.
    std::vector<std::string> awaitHeard() {
        waitUntil([this] { return !heard_.empty(); });
        return takeHeard();
    }

    static void click(const platform::DisplayObject& object) {
        const platform::Point middle = object.bounds(nullptr).center();
        platform::input().pointerDown(middle);
        platform::input().pointerUp(middle);
    }

    dev_portal::DevPortal portal;

private:
    std::vector<std::string> heard_;
};

}  // namespace portal_engine

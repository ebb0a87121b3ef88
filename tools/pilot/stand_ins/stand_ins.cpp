#include "pilot/stand_ins/stand_ins.h"

#include "pilot/api_events.h"
#include "pilot/effects.h"
#include "pilot/stand_ins/device_extensions.h"
#include "pilot/stand_ins/scripted_page.h"
#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/services/analytics.h"
#include "platform/services/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"

using namespace platform;

namespace pilot {
namespace {

class RecordingLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address, std::string_view window) override {
        recordEffect("link", {{"url", address}, {"window", window}});
    }
};

class RecordingAnalytics final : public Analytics {
public:
    void track(const AnalyticsEvent& event) override {
        const List arguments{event.category, event.action, event.label, event.value};
        recordEffect("analytics",
                     {{"name", event.action}, {"args", arguments}, {"account", event.account}});
    }
};

class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return text_; }

    void setText(std::string_view text) override {
        text_ = text;
        recordEffect("clipboard", {{"text", text}});
    }

private:
    std::string text_;
};

void recordSound(std::string_view name) {
    recordEffect("sound", {{"name", name}});
}

}  // namespace

void provideStandIns() {
    provide<LinkOpener>(std::make_shared<RecordingLinkOpener>());
    provide<Analytics>(std::make_shared<RecordingAnalytics>());
    provide<Clipboard>(std::make_shared<MemoryClipboard>());
    perRun<Audio>().onSoundStarted = recordSound;
    recordApiEvents();
    if (device().platform == Platform::Android || device().platform == Platform::Ios) {
        provideDeviceExtensions();
    }
    if (device().platform == Platform::Browser) {
        provide<PageBridge>(std::make_shared<ScriptedPage>());
    }
}

}  // namespace pilot

/*
 * Puts recorders in the place of the services through which the application reaches the outside,
 * and chooses the rest by platform. Most of the classes here keep no state and only turn a call
 * into an effect; the clipboard also remembers its text, so that it can be read back. The device's
 * platform must be set before provideStandIns() runs, since it is read there once.
 */
#include "pilot/stand_ins/stand_ins.h"

#include "pilot/api_events.h"
#include "pilot/effects.h"
#include "pilot/stand_ins/device_extensions.h"
#include "pilot/stand_ins/outside_clients.h"
#include "pilot/stand_ins/scripted_page.h"
#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/services/analytics.h"
#include "platform/services/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/services/picture_saver.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "platform/services/share_client.h"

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
        // The action appears twice in the effect, as its name and as the second of the arguments.
        const List arguments{event.category, event.action, event.label, event.value};
        recordEffect("analytics",
                     {{"name", event.action}, {"args", arguments}, {"account", event.account}});
    }
};

class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return text_; }

    // Replaces the text before recording it, so text() gives back the latest one; before the first
    // call it is empty.
    void setText(std::string_view text) override {
        text_ = text;
        recordEffect("clipboard", {{"text", text}});
    }

private:
    std::string text_;
};

class RecordingPictureSaver final : public PictureSaver {
public:
    std::optional<std::string> saveFile(std::string_view name, ByteView content) override {
        // Only the size of the content is recorded, not the bytes, so two files of equal name and
        // length leave equal effects.
        recordCall("native", "saveFile", {name, content.size()});
        return std::nullopt;
    }

    void addToPhotoLibrary(const Bitmap& picture) override {
        recordCall("native", "addToPhotoLibrary", {picture.width(), picture.height()});
    }
};

class RecordingPrinter final : public Printer {
public:
    // Every job starts, with an A4 page in portrait, and starting one is not recorded; only
    // printed pages are.
    std::optional<PageSetup> startJob() override { return kA4Portrait; }

    void print(const PrintedPage& page) override {
        recordCall("native", "print", {page.width, page.height, page.turned});
    }
};

void recordSound(std::string_view name) {
    recordEffect("sound", {{"name", name}});
}

}  // namespace

void provideStandIns() {
    provide<LinkOpener>(std::make_shared<RecordingLinkOpener>());
    provide<Analytics>(std::make_shared<RecordingAnalytics>());
    provide<Clipboard>(std::make_shared<MemoryClipboard>());
    provide<ShareClient>(std::make_shared<WebShareClient>());
    provide<PictureSaver>(std::make_shared<RecordingPictureSaver>());
    provide<Printer>(std::make_shared<RecordingPrinter>());
    // Sounds are recorded through a hook on the run's own audio, not by a replacement service.
    perRun<Audio>().onSoundStarted = recordSound;
    recordApiEvents();
    provideOutsideClients();
    // Phones and tablets get the device extensions and a browser gets the page. On any other
    // platform neither is provided here.
    if (device().platform == Platform::Android || device().platform == Platform::Ios) {
        provideDeviceExtensions();
    }
    if (device().platform == Platform::Browser) {
        provide<PageBridge>(std::make_shared<ScriptedPage>());
    }
}

}  // namespace pilot

#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/host/headless/headless_host.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"

namespace support {

using Lines = std::vector<std::string>;

/// The fixture of tests that run one framework by itself, frame by frame, without the game.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() { newRun(); }

    /// Ends the run and begins another, as for the next row of a table.
    void newRun(platform::Platform on = platform::Platform::Desktop) {
        run.reset();
        run = std::make_unique<platform::Run>();
        heard = links = reports = {};
        platform::device().platform = on;
        platform::provide<platform::LinkOpener>(std::make_shared<LinkRecorder>(links));
        platform::perRun<platform::Log>().report = [this](std::string_view line) {
            reports.emplace_back(line);
        };
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::HeadlessHost().step();
        }
    }

    /// Notes those events in `heard`.
    void listen(platform::EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types) {
            source.addEventListener(type, run.get(), [this](const platform::Event& event) {
                heard.push_back(event.type());
            });
        }
    }

    Lines takeHeard() { return std::exchange(heard, {}); }

    Lines heard;
    Lines links;
    Lines reports;
    std::unique_ptr<platform::Run> run;

private:
    class LinkRecorder final : public platform::LinkOpener {
    public:
        explicit LinkRecorder(Lines& links) : links_(links) {}
        void open(std::string_view address, std::string_view /*window*/) override {
            links_.emplace_back(address);
        }

    private:
        Lines& links_;
    };
};

}  // namespace support

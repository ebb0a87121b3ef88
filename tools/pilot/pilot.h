#pragma once

#include <string_view>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/host/headless/headless_host.h"

namespace pilot {

/// The whole application on the headless host, driven by commands. The application starts with the
/// first command that needs it, so the world around it can be set up before.
class Pilot {
public:
    /// The pilot's command line.
    static app::Program program();

    explicit Pilot(app::Options options);

    /// Carries out one line. The answer holds "ok", and "error" or the command's own keys.
    platform::Record execute(std::string_view line);

    /// Starts the application, unless that has happened.
    void start();
    platform::HeadlessHost& host() { return host_; }

    /// Tells whoever feeds the commands to stop.
    void finish() { finished_ = true; }
    bool finished() const { return finished_; }

private:
    app::Application application_;
    platform::HeadlessHost host_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace pilot

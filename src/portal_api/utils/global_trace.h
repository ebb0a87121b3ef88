#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/run.h"
#include "platform/core/value.h"
#include "portal_api/utils/page_console.h"

namespace platform {
class RuntimeStage;
}

namespace portal_api {

/// A debug log on the hosting page's console, filtered by the type and the class of each line. The
/// API client's is `perRun<GlobalTrace>()`; a subclass has a name and filters of its own.
class GlobalTrace {
public:
    static constexpr std::string_view TYPE_ALL = "all";
    static constexpr std::string_view TYPE_TRACE = "trace";
    static constexpr std::string_view TYPE_MESSAGE = "message";
    static constexpr std::string_view TYPE_EXCEPTION = "exception";
    static constexpr std::string_view TYPE_SYSTEM = "system";
    static constexpr std::string_view CLASS_ALL = "all";

    explicit GlobalTrace(PageConsole& console = platform::perRun<PageConsole>());

    /// A filter is a list of names joined by "|". With a stage, the launch parameters override it.
    void ini(const platform::RuntimeStage* stage = nullptr,
             std::optional<std::string_view> applicationName = {},
             std::string_view types = TYPE_ALL, std::string_view classes = CLASS_ALL);
    /// Takes the filters from "log_type" and "log_class", where they are present.
    void iniFromLaunchVars();

    void log(std::string_view type, std::string_view className, std::string_view message = {},
             const platform::List& values = {}) const;
    /// Dumps the values to the program's own debug output, unfiltered.
    static void log_trace(const platform::List& values);

private:
    PageConsole& console_;
    bool hasStage_ = false;
    std::string applicationName_;
    std::vector<std::string> types_;
    std::vector<std::string> classes_;
};

}  // namespace portal_api

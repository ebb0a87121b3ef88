#pragma once

#include "portal_api/utils/global_trace.h"

namespace portal_engine {

/// The engine's bridge to the page's console, switched on and off apart from the API client's.
class PageConsole final : public portal_api::PageConsole {
public:
    void straceStack() { traceStack(); }
};

/// The engine's debug log, `perRun<EngineGlobalTrace>()`, with a name and filters of its own.
class EngineGlobalTrace final : public portal_api::GlobalTrace {
public:
    static constexpr std::string_view TYPE_TRACE = "//trace";

    EngineGlobalTrace() : GlobalTrace(platform::perRun<PageConsole>()) {}

    static void log_trace(const platform::List& values) = delete;
};

}  // namespace portal_engine

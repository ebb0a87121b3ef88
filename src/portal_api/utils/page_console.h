#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace portal_api {

/// Calls the console of the hosting page, and does nothing where there is no page. The API
/// client's is `perRun<PageConsole>()`; a subclass has state of its own.
class PageConsole {
public:
    void log(const platform::List& values) { send("log", values); }
    void debug(const platform::List& values) { send("debug", values); }
    void warn(const platform::List& values) { send("warn", values); }
    void info(const platform::List& values) { send("info", values); }
    void error(const platform::List& values) { send("error", values); }
    void assert_(const platform::List& values) { send("assert", values); }
    void group(const platform::List& values) { send("group", values); }
    void groupEnd() { send("groupEnd", platform::List()); }
    void dir(const platform::Value& object) { sendOne("dir", object); }
    void dirxml(std::string_view xml) { sendOne("dirxml", xml); }
    void time(std::string_view label) { sendOne("time", label); }
    void timeEnd(std::string_view label) { sendOne("timeEnd", label); }
    void profile(std::string_view label) { sendOne("profile", label); }
    void profileEnd() { send("profileEnd", platform::List()); }
    void count(std::string_view label = {});
    void traceStack() { send("trace", {}); }

    /// Lists the fonts that the application itself carries.
    void dumpAvailableFonts();
    /// The name of the value's class.
    static std::string describeObject(const platform::Value& object);
    void logDescribe(const platform::Value& object, const platform::List& values = {});

    bool enabled() const { return enabled_; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    /// Asks the host once, and keeps to that answer.
    bool isPageBridgeAvailable();
    /// Whether the host has been asked.
    bool isInit() const { return bridgeAvailable_.has_value(); }

private:
    void send(std::string_view method, const platform::Value& argument);
    void sendOne(std::string_view method, const platform::Value& value);

    bool enabled_ = true;
    std::optional<bool> bridgeAvailable_;
};

}  // namespace portal_api

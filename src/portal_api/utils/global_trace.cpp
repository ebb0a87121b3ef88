/*
 * Writes filtered lines to the page's console and unfiltered value dumps to the debug output.
 * ini() stores the name and both filters, then lets the launch parameters replace the filters if
 * there is a stage. log() checks each line against those filters, while log_trace() is static and
 * uses none of this state.
 */
#include "portal_api/utils/global_trace.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace portal_api {

using namespace platform;

namespace {

using Filter = std::vector<std::string>;

constexpr char kFilterSeparator = '|';
constexpr std::string_view kIndentUnit = "---";

// Names must match exactly and in full, except that an entry "all" lets everything through. An
// empty filter lets nothing through.
bool passes(std::string_view name, const Filter& filter) {
    return std::ranges::any_of(filter, [&](const std::string& entry) {
        return entry == name || entry == GlobalTrace::TYPE_ALL;
    });
}

void overrideFilter(std::string_view parameter, Filter& filter) {
    if (const Value& names = device().launchParameters[parameter]; !names.isNone()) {
        // The parameter replaces the filter and is not added to it: "message|system" leaves just
        // those two names, whatever ini() was given.
        filter = split(names.toText(), kFilterSeparator);
    }
}

std::string dump(const Value& value, std::string indent);

std::string dumpList(const List& list, const std::string& indent) {
    std::string text = "array:\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += fmt::format("{} [{}]={}", indent, i, dump(list[i], indent));
    }
    return text;
}

std::string dumpRecord(const Record& record, const std::string& indent) {
    std::string text = "object:\n";
    for (const auto& [key, value] : record) {
        text += fmt::format("{} '{}'={}", indent, key, dump(value, indent));
    }
    return text;
}

std::string dump(const Value& value, std::string indent) {
    // indent is this call's own copy, so deepening it does not shift the caller's next entries. A
    // list holding the text "a" gives "array:", then "--- [0]=string:a", and a list inside that
    // one is indented by "------".
    indent += kIndentUnit;
    switch (value.kind()) {
        case Value::Kind::Absent:
            return "";
        case Value::Kind::Flag:
            return "boolean:" + value.toText() + "\n";
        case Value::Kind::Number:
            return "number:" + value.toText() + "\n";
        case Value::Kind::Text:
            return "string:" + value.text() + "\n";
        case Value::Kind::List:
            return dumpList(value.list(), indent);
        default:
            return dumpRecord(value.record(), indent);
    }
}

}  // namespace

GlobalTrace::GlobalTrace(PageConsole& console) : console_(console) {
    // Makes the log usable at once with both filters at "all". No stage is given, so the launch
    // parameters are not consulted until ini() is called with one.
    ini();
}

void GlobalTrace::ini(const RuntimeStage* stage, std::optional<std::string_view> applicationName,
                      std::string_view types, std::string_view classes) {
    hasStage_ = stage != nullptr;
    applicationName_ = applicationName.value_or("GlobalTrace");
    types_ = split(types, kFilterSeparator);
    classes_ = split(classes, kFilterSeparator);
    // This has to come last, as it reads hasStage_ and would otherwise have its filters
    // overwritten by the arguments.
    iniFromLaunchVars();
}

void GlobalTrace::iniFromLaunchVars() {
    if (hasStage_) {
        overrideFilter("log_type", types_);
        overrideFilter("log_class", classes_);
    }
}

void GlobalTrace::log(std::string_view type, std::string_view className, std::string_view message,
                      const List& values) const {
    // Both filters must pass, so "all" for types does not let through a class that is not listed.
    if (passes(className, classes_) && passes(type, types_)) {
        console_.log(
            {fmt::format("[{}] {}:{} # {}\n", applicationName_, type, className, message), values});
    }
}

void GlobalTrace::log_trace(const List& values) {
    std::string text;
    for (const Value& value : values) {
        text += dump(value, "");
    }
    debugLog(text);
}

}  // namespace portal_api

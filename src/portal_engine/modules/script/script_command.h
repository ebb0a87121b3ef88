#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace portal_engine {

/// A command of a module script, taken apart: a prefix, a name, and perhaps ":set:" and a set's
/// name, as in ":form:alert:set:error_submit_score".
struct ScriptCommand {
    static constexpr std::string_view MODULE = ":module:";
    static constexpr std::string_view FORM = ":form:";
    static constexpr std::string_view FUNCTION = ":function:";
    static constexpr std::string_view GATEWAY = ":gateway:";
    static constexpr std::string_view SET = ":set:";

    /// Nothing for a text without a prefix, the empty one included.
    static std::optional<ScriptCommand> parse(std::string_view text);

    /// The identifiers as the script writes them, with their prefixes. Without a set part the
    /// second matches no set.
    std::string id() const { return std::string(prefix) + name; }
    std::string setId() const { return set ? std::string(SET) + *set : std::string(); }
    /// Whether the command must name one of the sets of what it runs: a gateway's set says what to
    /// call, where a dialog shows, and a sub-module runs, without one.
    bool needsSet() const { return prefix == GATEWAY; }

    std::string_view prefix;
    std::string name;
    std::optional<std::string> set;
};

}  // namespace portal_engine

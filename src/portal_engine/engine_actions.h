#pragma once

#include <string_view>

namespace portal_engine {

/// The engine's own names beside the API's actions.
struct EngineActions {
    /// The action with which the top panel has the sign-in dialog opened.
    static constexpr std::string_view LOGIN = "engine_action_login";
    /// No action, but the value of the avatar action's errors.
    static constexpr std::string_view SAVE_AVATAR = "engine_save_avatar";
};

}  // namespace portal_engine

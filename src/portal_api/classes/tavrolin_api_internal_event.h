#pragma once

#include <string_view>

#include "portal_api/tavrolin_api_event.h"

namespace portal_api {

/// What passes between the API client and the engine.
class TavrolinApiInternalEvent final : public TavrolinApiEvent {
public:
    /// Raised by the router, where the game listens, once an engine is attached.
    static constexpr std::string_view INI_ENGINE_COMPLETED = "api_ini_engine";
    /// Raised on the engine; its message is meant for the game.
    static constexpr std::string_view ENGINE_SEND_MESSAGE = "api_engine_message";
    /// Raised on the engine; its value is 1 on entering the modal state and 0 on leaving it.
    static constexpr std::string_view ENGINE_MODAL_FORM = "api_engine_modal";
    /// Heard on the engine; its value is a record with "name" and "url".
    static constexpr std::string_view ENGINE_INI_EXTERNAL_DISPLAY_OBJECT =
        "api_external_display_object";
    /// No event but an action, which asks for the flag of a game setting by its name.
    static constexpr std::string_view GET_GAME_INFO = "api_get_game_info";

    using TavrolinApiEvent::TavrolinApiEvent;
};

}  // namespace portal_api

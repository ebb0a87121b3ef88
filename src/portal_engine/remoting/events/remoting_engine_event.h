#pragma once

#include <string>
#include <string_view>

#include "platform/core/events.h"

namespace portal_engine {

/// What a gateway raises. Under a call's own name the value is the reply as it came; read it with
/// `RemotingReply`.
class RemotingEngineEvent final : public platform::Event {
public:
    /// In place of a reply. The value is the reply's name after a fault of the service, and a
    /// diagnostic text after a failure of the connection, a time-out included.
    static constexpr std::string_view ERROR = "remoting_error";

    using Event::Event;

    /// Without the value, which may hold a session.
    std::string toString() const { return "[RemotingEngineEvent type=\"" + type() + "\"]"; }
};

}  // namespace portal_engine

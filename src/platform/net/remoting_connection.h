#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/events.h"
#include "platform/core/value.h"

namespace platform {

/// Where the answer to one remote call goes.
struct Responder {
    Callback<const Value&> result;
    /// The service reported a fault for the call; the value is what it says about it.
    Callback<const Value&> fault;
};

/// Calls the service methods of one AMF gateway over HTTP. Each call ends later, in exactly one of
/// three ways: its responder's result, its responder's fault, or the event `STATUS`. Those in
/// flight end unanswered with the connection.
class RemotingConnection : public EventDispatcher {
public:
    /// A call got no answer that can be read: the request failed, timed out or brought garbage. The
    /// event's value is a diagnostic text.
    static constexpr std::string_view STATUS = "netStatus";

    /// Only records the address; nothing is sent before the first call.
    explicit RemotingConnection(std::string address);

    /// `remoteName` is the service, a dot and the method. Several calls may be in flight.
    void call(std::string_view remoteName, Responder responder, List arguments);

    /// Where the calls go.
    const std::string& address() const { return address_; }

private:
    void deliver(ByteView packet, const std::string& callName, const Responder& responder);

    std::string address_;
    int calls_ = 0;
};

}  // namespace platform

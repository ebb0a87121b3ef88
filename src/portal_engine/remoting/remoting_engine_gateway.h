#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/events.h"
#include "platform/net/remoting_connection.h"
#include "portal_engine/remoting/events/remoting_engine_event.h"

namespace portal_engine {

using RemotingService = platform::RemotingConnection;
using RemotingEventDispatcher = platform::EventDispatcher;

/// A connection to one of the portal's services. It signs each call and raises the answer on
/// itself as a `RemotingEngineEvent`, never inside the call. Calls in flight end with the gateway.
///
/// Hold it by a shared pointer if a listener may drop it.
class RemotingEngineGateway : public RemotingEventDispatcher {
public:
    static constexpr std::string_view ERROR = RemotingEngineEvent::ERROR;

    /// Without an address it is the launch parameter "gateway", if `TrustPolicy` lets it take the
    /// place of `EngineGlobal::gateway_url`, and otherwise that.
    explicit RemotingEngineGateway(const std::optional<std::string>& address = std::nullopt);

    /// Calls an operation by its name, for module scripts. False when there is no such operation.
    virtual bool invoke(std::string_view operation, const platform::List& arguments) = 0;

    /// Closes the connection for good; calls in flight stay unanswered.
    void clearEvents();
    void dispose() override;

    /// Raises the reply under its name.
    void onResult(std::string_view replyName, const platform::Value& reply);
    /// Raises `ERROR` with the reply's name as its value.
    void onFault(std::string_view replyName, const platform::Value& details);

    const std::shared_ptr<RemotingService> rs;

protected:
    struct Call {
        std::string_view method;
        std::string_view replyName;
        /// The arguments before the signature.
        platform::List sent;
        /// The values that the signature covers, before the method's signing text.
        platform::List covered;
        /// The method whose signing text is used, when it is another.
        std::optional<std::string_view> signedAs;
    };

    void send(std::string_view service, Call call);

    // What goes with nearly every call, as it is at this moment.
    static platform::Value site();
    static platform::Value session();
    static platform::Value gameInfo();

private:
    void errorFunc(const platform::Event& status);
};

}  // namespace portal_engine

#pragma once

#include <string_view>

#include "platform/net/remoting_connection.h"

namespace portal_engine {

/// Hands the answer to one call on together with the call's name, so that one pair of functions can
/// serve every call of a gateway.
struct RemotingEngineResponder : platform::Responder {
    using Handler = platform::Callback<std::string_view, const platform::Value&>;

    /// Without `func_status` a fault goes unheard.
    RemotingEngineResponder(std::string_view name, const Handler& func_res,
                            const Handler& func_status = {});
};

}  // namespace portal_engine

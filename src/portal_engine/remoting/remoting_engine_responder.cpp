/*
 * Binds a call's name to its two handlers, which leaves callbacks that take the answer alone.
 */
#include "portal_engine/remoting/remoting_engine_responder.h"

#include <string>

namespace portal_engine {

using namespace platform;

namespace {

Callback<const Value&> withName(std::string_view name,
                                const RemotingEngineResponder::Handler& handler) {
    // The name is copied into a string, because the answer comes later, when the text behind the
    // view may be gone.
    return {handler.owner(),
            [name = std::string(name), handler](const Value& answer) { handler(name, answer); }};
}

}  // namespace

RemotingEngineResponder::RemotingEngineResponder(std::string_view name, const Handler& func_res,
                                                 const Handler& func_status)
    : Responder{.result = withName(name, func_res), .fault = withName(name, func_status)} {}

}  // namespace portal_engine

#include "portal_engine/remoting/remoting_reply.h"

#include "platform/core/strings.h"

namespace portal_engine {

using namespace platform;

namespace {

int codeOf(const Value& error) {
    // Null, false and a blank text all convert to 0, which would be success.
    const bool numeric = error.isNumber() || !trim(error.text()).empty();
    return numeric && error.toNumber() == error.toInt() ? error.toInt()
                                                        : RemotingReply::kUnreadable;
}

}  // namespace

RemotingReply::RemotingReply(const Value& reply)
    : code(codeOf(reply["error"])), value(reply["value"]) {
    for (const Value& field : reply["error_fields"].list()) {
        errorFields.push_back(field.toText());
    }
}

}  // namespace portal_engine

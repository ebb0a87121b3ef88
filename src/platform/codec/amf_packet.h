#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/value.h"

namespace platform {

inline constexpr std::string_view kAmfContentType = "application/x-amf";
/// An answer's target is the call's `response` followed by one of these.
inline constexpr std::string_view kAmfResultSuffix = "/onResult";
inline constexpr std::string_view kAmfFaultSuffix = "/onStatus";

/// One call or one answer of a remoting packet.
struct AmfMessage {
    /// "Service.method" in a call.
    std::string target;
    /// In a call, the name under which the answer comes back, such as "/1"; "null" in an answer.
    std::string response;
    /// The list of a call's arguments, or an answer's value.
    Value body;

    bool operator==(const AmfMessage&) const = default;
};

/// A version 3 packet without headers, its values in AMF3.
Bytes encodeAmfPacket(const std::vector<AmfMessage>& messages);

/// The messages of a packet whose values are in AMF3 or in AMF0; its headers are skipped.
std::optional<std::vector<AmfMessage>> decodeAmfPacket(ByteView packet);

}  // namespace platform

/*
 * Sends each call as its own HTTP POST of one AMF message, then searches the decoded reply for the
 * message addressed to that call, whose suffix picks the responder's callback.
 */
#include "platform/net/remoting_connection.h"

#include "platform/codec/amf_packet.h"
#include "platform/net/http.h"

namespace platform {

RemotingConnection::RemotingConnection(std::string address) : address_(std::move(address)) {}

void RemotingConnection::call(std::string_view remoteName, Responder responder, List arguments) {
    // Incremented before use, so the first call is "/1", and its answer is matched as "/1" plus a
    // suffix.
    const std::string callName = "/" + std::to_string(++calls_);
    HttpRequest request{
        .url = address_,
        .contentType = std::string(kAmfContentType),
        .body = encodeAmfPacket({{std::string(remoteName), callName, std::move(arguments)}})};
    auto onResponse = [this, callName,
                       responder = std::move(responder)](const HttpResponse& response) {
        if (response.ok()) {
            deliver(response.body, callName, responder);
        } else {
            dispatchEvent(STATUS, response.error);
        }
    };
    // Owned by this connection, so the request ends with it and the captured `this` cannot dangle.
    http().fetch(std::move(request), {this, std::move(onResponse)});
}

void RemotingConnection::deliver(ByteView packet, const std::string& callName,
                                 const Responder& responder) {
    // An undecodable packet becomes an empty list and so reaches the event below, as an unmatched
    // reply does.
    for (const AmfMessage& answer : decodeAmfPacket(packet).value_or(std::vector<AmfMessage>())) {
        if (answer.target == callName + std::string(kAmfResultSuffix)) {
            responder.result(answer.body);
            return;
        }
        if (answer.target == callName + std::string(kAmfFaultSuffix)) {
            responder.fault(answer.body);
            return;
        }
    }
    dispatchEvent(STATUS, "the reply holds no answer to the call");
}

}  // namespace platform

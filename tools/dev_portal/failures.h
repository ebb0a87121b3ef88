#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "platform/core/value.h"

namespace dev_portal {

inline constexpr int kAlways = std::numeric_limits<int>::max();

/// A way to answer badly. A call that fails changes nothing at the portal.
struct Failure {
    enum class Kind { Reply, Amended, Fault, Garbage, Silence, HttpError };

    /// A reply with that error code, and the fields that it blames.
    static Failure errorCode(int code, platform::List fields = {});
    /// Exactly that value in place of the reply.
    static Failure reply(platform::Value value) { return {Kind::Reply, std::move(value)}; }
    /// The method's own reply, with these fields of its value put in place of its own.
    static Failure amended(platform::Record fields) { return {Kind::Amended, std::move(fields)}; }
    /// A reply of success whose payload has the known keys, each with a value of the wrong kind.
    static Failure wrongShape();
    /// A remoting fault.
    static Failure fault() { return {Kind::Fault}; }
    /// Status 200 with bytes that are no packet, document or picture.
    static Failure garbage() { return {Kind::Garbage}; }
    /// The answer never comes.
    static Failure silence() { return {Kind::Silence}; }
    /// That HTTP status; 404 makes a document missing.
    static Failure httpError(int status) { return {Kind::HttpError, status}; }

    /// A document answers the first three kinds with well-formed XML of the wrong content.
    Kind kind;
    platform::Value value;
};

/// Decides which requests fail.
class Failures {
public:
    void add(std::string_view target, Failure failure, int times);
    void addRandom(std::uint64_t seed, double share);

    /// The failure of the request that has just arrived for the target, if it is to fail.
    std::optional<Failure> next(std::string_view target);

private:
    struct Planned {
        Failure failure;
        int times;
    };

    std::map<std::string, Planned, std::less<>> planned_;
    std::uint64_t seed_ = 0;
    /// Each target has its own, so the order in which parallel requests arrive changes nothing.
    std::map<std::string, platform::Random, std::less<>> dice_;
    double share_ = 0;
};

}  // namespace dev_portal

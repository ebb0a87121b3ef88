/*
 * Builds the records that the services answer with: success wraps a payload beside error 0, and
 * refusal carries a code and the names of the fields at fault. Code 7 is used by both services
 * with different meanings, so a code can be read only together with the service that sent it.
 */
#pragma once

#include <utility>

#include "platform/core/value.h"

namespace dev_portal {

// Error codes of both services.
inline constexpr int kHashError = 1;
inline constexpr int kSessionError = 2;
inline constexpr int kNoSuchSite = 3;
inline constexpr int kNoSuchGame = 4;
// Of the user service.
inline constexpr int kUserFieldsError = 6;
inline constexpr int kSessionHashError = 7;
// Of the game service.
inline constexpr int kNoSuchBoard = 5;
inline constexpr int kGameFieldsError = 7;
inline constexpr int kNoSuchSet = 8;
inline constexpr int kNoSuchLevel = 9;
inline constexpr int kNoSuchAvatar = 10;
inline constexpr int kFilterError = 11;
inline constexpr int kNoSuchChallenge = 12;

inline platform::Value success(platform::Value payload) {
    return platform::Record{{"error", 0}, {"value", std::move(payload)}};
}

// Keeps "value" as null, so both kinds of reply have that key. Without `fields` the list is there
// but empty.
inline platform::Value refusal(int code, platform::List fields = {}) {
    return platform::Record{
        {"error", code}, {"value", nullptr}, {"error_fields", std::move(fields)}};
}

}  // namespace dev_portal

#pragma once

#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace portal_api {

/// What happened at the portal: an event's name, its payload, and an error number with its text.
class TavrolinApiMessage {
public:
    static constexpr int kNoError = -1;
    static constexpr int kErrorNoStage = 1;
    static constexpr int kErrorFormOpen = 3;
    static constexpr int kErrorNoEngine = 4;
    static constexpr int kErrorUnknownAction = 5;
    static constexpr int kErrorBadArguments = 6;
    static constexpr int kErrorSaveFailed = 7;

    explicit TavrolinApiMessage(std::string_view event, platform::Value value = nullptr,
                                int errorId = kNoError);

    const std::string& event() const { return event_; }
    const platform::Value& value() const { return value_; }
    int error_id() const { return errorId_; }
    int error() const { return errorId_; }
    /// The phrase of the error number, in the language that the API had when the message was made.
    const std::string& message() const { return text_; }

    std::string toString() const;

private:
    std::string event_;
    platform::Value value_;
    int errorId_;
    std::string text_;
};

}  // namespace portal_api

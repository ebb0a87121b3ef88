/*
 * Bundles an event with its payload and error, and fetches the error's phrase once, on
 * construction, so a later change of language leaves it alone.
 */
#include "portal_api/classes/tavrolin_api_message.h"

#include <fmt/format.h>

#include "portal_api/tavrolin_api_localization.h"

namespace portal_api {

TavrolinApiMessage::TavrolinApiMessage(std::string_view event, platform::Value value, int errorId)
    : event_(event),
      value_(std::move(value)),
      errorId_(errorId),
      text_(TavrolinApiLocalization::getTranslationById(errorId)) {}

std::string TavrolinApiMessage::toString() const {
    // A payload without a text form is printed as null.
    return fmt::format("Event:{}, Error ID:{}, Message:\"{}\", Value:{}", event_, errorId_, text_,
                       value_.toTextOr("null"));
}

}  // namespace portal_api

#pragma once

#include <string_view>

namespace portal_engine {

/// The form that the portal accepts, in either case: no plus sign, no label of one character, and
/// an ending of two to four letters.
bool isEmailAddress(std::string_view text);

}  // namespace portal_engine

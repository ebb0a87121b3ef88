/*
 * Checks an address by splitting it at "@", then the host at its dots, and testing the pieces. The
 * text is put in lower case first, so the helpers know only "a" to "z".
 */
#include "portal_engine/utils/email_address.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::size_t kShortestLabel = 2;
constexpr std::size_t kLongestEnding = 4;

bool isLetter(char character) {
    return character >= 'a' && character <= 'z';
}

bool isLetterOrDigit(char character) {
    return isLetter(character) || (character >= '0' && character <= '9');
}

bool isLabelCharacter(char character) {
    return isLetterOrDigit(character) || character == '_' || character == '-';
}

bool isMailbox(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char character) {
        return isLabelCharacter(character) || character == '.';
    });
}

// The length is tested first, so `front` is never called on an empty label. A label may end with
// "_" or "-" but not begin with one.
bool isLabel(std::string_view label) {
    return label.size() >= kShortestLabel && isLetterOrDigit(label.front()) &&
           std::ranges::all_of(label, isLabelCharacter);
}

// Sets only the upper bound; the lower one comes from `isLabel`, which has already passed every
// label.
bool isEnding(std::string_view label) {
    return label.size() <= kLongestEnding && std::ranges::all_of(label, isLetter);
}

}  // namespace

bool isEmailAddress(std::string_view text) {
    const auto halves = split(toLower(text), '@');
    if (halves.size() != 2 || !isMailbox(halves.front())) {
        return false;
    }
    const auto labels = split(halves.back(), '.');
    return labels.size() > 1 && std::ranges::all_of(labels, isLabel) && isEnding(labels.back());
}

}  // namespace portal_engine

#pragma once

#include <string>
#include <string_view>

#include "platform/core/random.h"

namespace fuzz {

/// Whether the text is well-formed JSON or XML.
bool isDocument(std::string_view text);

/// The text with one word or number replaced, by another of its own or by an awkward one. Unlike a
/// change of bytes, that mostly leaves a document well-formed, and so gets past the parser.
std::string swapWord(std::string_view text, platform::Random& dice);

}  // namespace fuzz

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Only ASCII letters change case; every other byte stays.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between the separators, empty ones included; never an empty list.
std::vector<std::string> split(std::string_view text, char separator);

/// Texts are UTF-8 throughout. A malformed sequence reads as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform

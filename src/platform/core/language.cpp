/*
 * Translates between two- and three-letter codes by position in two parallel tables, and picks a
 * language for the device or from an allowed list. The tables match exactly, so the functions that
 * take free text upper-case it before they look it up.
 */
#include "platform/core/language.h"

#include <algorithm>
#include <span>

#include "platform/core/device.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

using Codes = std::span<const std::string_view>;

std::optional<std::string_view> convert(std::string_view code, Codes from, Codes to) {
    const auto found = std::ranges::find(from, code);
    return found != from.end() ? std::optional(to[found - from.begin()]) : std::nullopt;
}

}  // namespace

std::optional<std::string_view> LanguageCodes::getLanguage3Char(std::string_view shortCode) {
    return convert(shortCode, kShortCodes, kLongCodes);
}

std::optional<std::string_view> LanguageCodes::getLanguage2Char(std::string_view longCode) {
    return convert(longCode, kLongCodes, kShortCodes);
}

std::optional<std::string_view> deviceLanguage() {
    // A tag such as "en-US" becomes "EN-US", whose first piece "EN" gives "ENG". `split` returns
    // at least one piece, so `front()` is valid even for an empty language.
    return LanguageCodes::getLanguage3Char(split(toUpper(device().language), '-').front());
}

std::string selectLanguage(std::string_view code, const Languages& allowed) {
    const std::string wanted = toUpper(code);
    const auto found = std::ranges::find_if(allowed, [&](const std::string& language) {
        return language == wanted || LanguageCodes::getLanguage2Char(language) == wanted;
    });
    // ENG is the answer even when `allowed` is empty or does not list it.
    return found != allowed.end() ? *found : std::string(LanguageCodes::ENG);
}

}  // namespace platform

/*
 * Handles text as bytes for case, trimming, searching and splitting, and as UTF-8 for conversion
 * to and from 32-bit characters. Decoding consumes a view from the front, one character at a time,
 * and encoding appends the matching bytes. Both directions use the same table of lowest
 * characters, to refuse overlong sequences in one and to choose the length in the other.
 */
#include "platform/core/strings.h"

#include <bit>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The lowest character that needs a sequence of each length.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int kLetters = 26;
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter < from + kLetters) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

bool isCharacter(char32_t code) {
    // The gap from 0xD800 to 0xDFFF holds the UTF-16 surrogates, which are not characters by
    // themselves.
    return code <= kLastCharacter && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, two for 0xC3. Exactly one
    // marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The offending byte stays in `text` and is read next as the start of a character, so
            // a cut-off sequence does not swallow what follows it.
            return kReplacement;
        }
        // 0xC3 0xA9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Also refuses overlong forms: 0xC0 0x80 yields 0, below the 0x80 that needs two bytes.
    return code >= kLowestOfLength[length] && isCharacter(code) ? code : kReplacement;
}

void appendCharacter(std::string& text, char32_t code) {
    int length = 4;
    // Ends at length 1 at the latest, whose lowest character is 0.
    while (code < kLowestOfLength[length]) {
        --length;
    }
    // The cast below keeps the low byte: for length 2, 0xF00 >> 2 is 0x3C0, which leaves the
    // marker 0xC0.
    const unsigned marker = length == 1 ? 0 : 0xF00 >> length;
    text += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) {
        text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
}

}  // namespace

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text unchanged. Inserted text is not
    // searched again, so replacing "a" with "aa" ends.
    while (!from.empty() && contains(text, from)) {
        const auto at = text.find(from);
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // Removes at least one byte each time, so the loop ends on malformed text too.
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        // Replaced beforehand, because `appendCharacter` does not check its input.
        appendCharacter(text, isCharacter(code) ? code : kReplacement);
    }
    return text;
}

}  // namespace platform

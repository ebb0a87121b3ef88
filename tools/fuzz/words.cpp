/*
 * Changes a document by replacing a single word in its text, without building a tree from it.
 * wordsOf collects views of the replaceable words, swapWord draws one of them and a substitute,
 * and isDocument lets the caller drop a result that no longer parses.
 */
#include "fuzz/words.h"

#include <cctype>
#include <span>
#include <vector>

#include "platform/codec/json.h"
#include "platform/codec/xml.h"
#include "platform/core/strings.h"

namespace fuzz {

using namespace platform;

namespace {

// These go in as raw text, so the place decides their meaning: {} in place of a bare JSON number
// is an empty record, but between quotes it is a text of two characters.
constexpr std::string_view kAwkwardWords[] = {"",
                                              "0",
                                              "1",
                                              "-1",
                                              "0.001",
                                              "9000",
                                              "2147483600",
                                              "2147483647",
                                              "-2147483648",
                                              "4294967296",
                                              "1e300",
                                              "-1e300",
                                              "NaN",
                                              "Infinity",
                                              "null",
                                              "true",
                                              "[]",
                                              "{}",
                                              "*",
                                              "level_0",
                                              "level_20",
                                              "level_2147483647",
                                              "UnitBonusTablet",
                                              "6_6_tile",
                                              "{origin}/none.png"};

bool isPartOfWord(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || contains("_.-", {&character, 1});
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    // The step skips the character that ended the word. Two such characters in a row give an empty
    // word, which the test for end > start drops.
    for (std::size_t start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && isPartOfWord(text[end])) {
            ++end;
        }
        // What has lost its name is no longer read, and the documents would wear away.
        const std::string_view rest = text.substr(end);
        // Tag names follow "<" or "/", attribute names precede "=" and JSON keys precede a quote
        // and a colon. From <set default="1"><host>b</host> only 1 and b are left. A path segment
        // behind a slash counts as a name too.
        const bool isName = (start > 0 && contains("</", text.substr(start - 1, 1))) ||
                            rest.starts_with('=') || rest.starts_with("\":");
        if (end > start && !isName) {
            words.push_back(text.substr(start, end - start));
        }
    }
    return words;
}

// The list must not be empty; swapWord returns early if its text has no words.
std::string_view anyOf(std::span<const std::string_view> words, Random& dice) {
    return words[dice.below(static_cast<int>(words.size()))];
}

}  // namespace

bool isDocument(std::string_view text) {
    return parseJson(text) || parseXml(text);
}

std::string swapWord(std::string_view text, Random& dice) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty()) {
        return std::string(text);
    }
    const std::string_view old = anyOf(words, dice);
    // One time in three the substitute comes from the text itself, and may then be the very word
    // it replaces.
    const std::string_view other =
        dice.below(3) == 0 ? anyOf(words, dice) : anyOf(kAwkwardWords, dice);
    // old is a view into text, so the difference of the pointers is its offset. The replacement is
    // made in a copy, which leaves both views intact.
    return std::string(text).replace(old.data() - text.data(), old.size(), other);
}

}  // namespace fuzz

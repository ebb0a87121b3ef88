#include "fuzz/words.h"

#include <cctype>
#include <span>
#include <vector>

#include "platform/core/strings.h"

namespace fuzz {

using namespace platform;

namespace {

constexpr std::string_view kAwkwardWords[] = {"",
                                              "0",
                                              "1",
                                              "-1",
                                              "0.001",
                                              "9000",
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
    for (std::size_t start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && isPartOfWord(text[end])) {
            ++end;
        }
        // An element's name would have to change at both of its ends.
        const bool namesElement = start > 0 && contains("</", text.substr(start - 1, 1));
        if (end > start && !namesElement) {
            words.push_back(text.substr(start, end - start));
        }
    }
    return words;
}

std::string_view anyOf(std::span<const std::string_view> words, Random& dice) {
    return words[dice.below(static_cast<int>(words.size()))];
}

}  // namespace

std::string swapWord(std::string_view text, Random& dice) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty()) {
        return std::string(text);
    }
    const std::string_view old = anyOf(words, dice);
    const std::string_view other =
        dice.below(3) == 0 ? anyOf(words, dice) : anyOf(kAwkwardWords, dice);
    return std::string(text).replace(old.data() - text.data(), old.size(), other);
}

}  // namespace fuzz

/*
 * Checks that XML text becomes nodes which copies keep alive, that it is written back in a plain
 * form, and that broken, too deep or too crowded text is refused. The limit tests build their text
 * by repeating small elements, so that depth and amount of markup can be set apart from each
 * other. parseXml tells whether there is a document, and readXml also tells what was wrong.
 */
#include "platform/codec/xml.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/codec/limits.h"

namespace platform {
namespace {

TEST(Xml, NodesLiveAsLongAsAnyCopy) {
    auto parsed = parseXml("<sites><set default='1'>\n  a &amp; b </set></sites>");
    ASSERT_TRUE(parsed);
    // The nodes must outlive the document they were parsed into, which is reset before they are
    // read. White space around the text is gone, and the entity is decoded on reading and escaped
    // again on writing.
    const Xml copy = *parsed;
    parsed.reset();

    EXPECT_STREQ(copy.root().child_value("set"), "a & b");
    EXPECT_EQ(toXmlText(copy.root()), R"(<sites><set default="1">a &amp; b</set></sites>)");
    EXPECT_TRUE(Xml().empty());
}

TEST(Xml, RefusesWhatIsMalformedTooDeepOrTooLarge) {
    const auto nested = [](int depth) {
        return fmt::format("{}{}", fmt::join(std::vector<std::string>(depth, "<a>"), ""),
                           fmt::join(std::vector<std::string>(depth, "</a>"), ""));
    };
    const std::string crowded =
        fmt::format("<a>{}</a>", fmt::join(std::vector<std::string>(300'000, "<b/>"), ""));

    EXPECT_TRUE(parseXml(nested(20)));
    EXPECT_EQ(readXml(nested(20)).fault, XmlFault::None);
    // 50,000 nested elements hold 100,000 '<', which is under the limit on markup, so depth is
    // what they fail on. The crowded text holds 300,002 but is two levels deep.
    const std::pair<std::string, XmlFault> cases[] = {
        {"", XmlFault::Malformed},           {"text", XmlFault::Malformed},
        {"<a><b></a>", XmlFault::Malformed}, {"<a", XmlFault::Malformed},
        {nested(50'000), XmlFault::TooDeep}, {crowded, XmlFault::TooLarge},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
        const XmlReading reading = readXml(text);
        EXPECT_FALSE(reading.document) << text.substr(0, 20);
        EXPECT_EQ(reading.fault, fault) << text.substr(0, 20);
    }
}

TEST(Xml, TakesADocumentAtItsLimitsAndRefusesOneBeyond) {
    const auto nested = [](int depth) {
        return fmt::format("{}{}", fmt::join(std::vector<std::string>(depth, "<a>"), ""),
                           fmt::join(std::vector<std::string>(depth, "</a>"), ""));
    };
    // The deep branch comes after shallow ones, which the walk has to climb out of.
    const auto deepAfterSiblings = [&](int depth) {
        // The outer r is a level of its own, so depth - 1 nested elements bring the deepest one to
        // the depth asked for.
        return "<r><s><t/></s><u/>" + nested(depth - 1) + "</r>";
    };
    // Markup is each '<' and '='; the text before shifts where the count's blocks of eight end.
    constexpr int kMostMarkup = 200'000;
    const auto crowded = [](int markup, std::string_view before) {
        const int withAttribute = 1000;
        // The outer element takes two marks, and each c element takes two, a '<' and a '='. For
        // 200,000 that leaves 200,000 - 2 - 2,000 = 197,998 plain elements with one mark each.
        const int plain = markup - 2 - 2 * withAttribute;
        return fmt::format("<a>{}{}{}</a>", before,
                           fmt::join(std::vector<std::string>(withAttribute, "<c d='1'/>"), ""),
                           fmt::join(std::vector<std::string>(plain, "<b/>"), ""));
    };

    EXPECT_TRUE(parseXml(nested(kMaxNesting + 1)));
    EXPECT_FALSE(parseXml(nested(kMaxNesting + 2)));
    EXPECT_TRUE(parseXml(deepAfterSiblings(kMaxNesting + 1)));
    EXPECT_FALSE(parseXml(deepAfterSiblings(kMaxNesting + 2)));
    for (const std::string_view before : {"", "x", "xyz", "seven.."}) {
        EXPECT_TRUE(parseXml(crowded(kMostMarkup, before))) << before;
        EXPECT_FALSE(parseXml(crowded(kMostMarkup + 1, before))) << before;
    }
}

}  // namespace
}  // namespace platform

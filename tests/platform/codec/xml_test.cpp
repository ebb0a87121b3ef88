#include "platform/codec/xml.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Xml, NodesLiveAsLongAsAnyCopy) {
    auto parsed = parseXml("<sites><set default='1'>\n  a &amp; b </set></sites>");
    ASSERT_TRUE(parsed);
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
    for (const std::string& text : {std::string(), std::string("text"), std::string("<a><b></a>"),
                                    std::string("<a"), nested(50'000), crowded}) {
        EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace platform

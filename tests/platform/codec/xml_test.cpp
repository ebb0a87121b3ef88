#include "platform/codec/xml.h"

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

}  // namespace
}  // namespace platform

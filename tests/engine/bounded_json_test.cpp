#include "engine/bounded_json.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

TEST(BoundedJsonTest, TextWithinTheDepthParsesWhole) {
    const BoundedJson parsed = ParseBoundedJson(R"({"a": [1, "[[{"], "b": {"c": true}})", 2);
    ASSERT_TRUE(parsed.document.has_value()) << parsed.error;
    EXPECT_EQ((*parsed.document)["a"][1], "[[{");
    EXPECT_TRUE(parsed.error.empty());
}

// The place is the last byte the parser read: the end of the offending token.
TEST(BoundedJsonTest, ARefusalNamesTheLineAndColumnAndNeverTheText) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"{\"key\": \"secret\" \"x\"}", "line 1, column 20: not valid JSON"},
        {"{\n\"a\": 1e400}", "line 2, column 10: a number out of range"},
        // Brackets inside strings do not count toward the depth.
        {"{\"s\": \"[[\\\"[\",\n \"d\": [[[]]]}", "line 2, column 8: nested deeper than 2 levels"},
        {"", "line 1, column 1: not valid JSON"},
        // The library itself would stop at a NUL and take what came before it.
        {std::string("{\"a\": 1}\n\0", 10), "line 2, column 1: a NUL byte"},
        {std::string("{\"a\": \"x\0y\"}", 12), "line 1, column 9: a NUL byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BoundedJson parsed = ParseBoundedJson(c.text, 2);
        EXPECT_FALSE(parsed.document.has_value());
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.error.find("secret"), std::string::npos);
    }
}

TEST(BoundedJsonTest, NestingFarPastTheLimitStopsAtTheLimit) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const BoundedJson parsed = ParseBoundedJson(deep, 8);
    EXPECT_FALSE(parsed.document.has_value());
    EXPECT_EQ(parsed.error, "line 1, column 9: nested deeper than 8 levels");
}

} // namespace
} // namespace engine

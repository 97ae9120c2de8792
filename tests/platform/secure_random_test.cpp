/*
 * Checks that random byte requests return the asked length and differ between calls, and that 100
 * generated GUIDs are well formed and distinct.
 */
#include "platform/secure_random.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace platform {
namespace {

TEST(SecureRandomTest, GivesTheBytesAskedForAndNeverRepeats) {
    EXPECT_TRUE(SecureRandomBytes(0).empty());
    const auto first = SecureRandomBytes(32);
    const auto second = SecureRandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
}

TEST(SecureRandomTest, GuidIsCanonicalVersionFour) {
    // The fixed 4 is the version digit, and [89ab] holds the variant, whose top two bits are
    // binary 10.
    const std::regex canonical("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = NewGuid();
        EXPECT_EQ(guid.size(), 36u);
        EXPECT_TRUE(std::regex_match(guid, canonical)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
} // namespace platform

/*
 * Runs a table of addresses through the link check, which accepts only http and https in either
 * letter case, with a host and plain ASCII characters.
 */
#include "platform/web_link.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(WebLinkTest, OnlyHttpAndHttpsPagesWithAHostAndPlainCharactersPass) {
    struct Case {
        std::string address;
        bool passes;
    };
    for (const Case& c : {
             // Percent-encoded Japanese passes while the same script written raw in a host fails.
             // The address with a zero byte is given its length, 20 characters plus the zero and
             // the x, because a plain C string would end at the zero and test an acceptable
             // address.
             Case{"https://www.libsdl.org/", true},
             Case{"http://example.org/a?b=c#d", true},
             Case{"HTTPS://Example.org", true},
             Case{"https://example.org/%E3%81%82", true},
             Case{"https://", false},
             Case{"https:///etc/passwd", false},
             Case{"https://?q", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"mailto:someone@example.org", false},
             Case{"ftp://example.org/", false},
             Case{"example.org", false},
             Case{" https://example.org", false},
             Case{"https://example.org/a b", false},
             Case{"https://example.org/\n--help", false},
             Case{std::string("https://example.org/\0x", 22), false},
             Case{"https://example.org/\"quoted\"", false},
             Case{"https://example.org/`id`", false},
             Case{"https://example.org/|pipe", false},
             Case{"https://例え.jp/", false},
             Case{"", false},
         }) {
        EXPECT_EQ(platform::IsWebLink(c.address), c.passes) << c.address;
    }
}

} // namespace

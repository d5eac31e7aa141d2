/*
 * Runs a table of addresses through IsOpenableLink and checks that OpenLink returns false for the
 * refused ones. Schemes match in either case, while an address with nothing after its scheme, or
 * with a space or line break in it, is refused.
 */
#include "engine/platform/OpenLink.h"

#include <gtest/gtest.h>

namespace jv {
namespace {

TEST(OpenLink, OnlyWebAndStoreAddressesPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/privacy-policy", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example&reviewId=0", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"data:text/html,hi", false},
        {"https:", false},
        {"https://", false},
        {"https:/example.com", false},
        {"market:", false},
        {"/usr/bin/xterm", false},
        {"example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableLink(c.url), c.allowed) << c.url;
        // Allowed addresses are judged by IsOpenableLink alone, so the test never asks the system
        // to open one.
        if (!c.allowed) {
            EXPECT_FALSE(OpenLink(c.url)) << c.url;
        }
    }
}

}  // namespace
}  // namespace jv

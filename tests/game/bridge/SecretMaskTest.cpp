#include "game/bridge/SecretMask.h"

#include <gtest/gtest.h>

namespace {

TEST(SecretMaskTest, TokensAndTheAdKeyAreHiddenInJsonAndQueries) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"useDays":4,"token":"abc\"d","userId":true})", R"({"useDays":4,"token":"***","userId":true})"},
        {R"({"access_token" : "x1", "st":"s2"})", R"({"access_token" : "***", "st":"***"})"},
        {R"({"ToponAppKey":"k"})", R"({"ToponAppKey":"***"})"},
        {"ready st=secret&first=1 token=t", "ready st=***&first=1 token=***"},
        {"nothing to hide: state=ok", "nothing to hide: state=ok"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(SecretMask::Apply(text), masked) << text;
    EXPECT_EQ(SecretMask::Hide("key"), "***");
    EXPECT_EQ(SecretMask::Hide(""), "");
}

} // namespace

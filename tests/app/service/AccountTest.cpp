#include "service/Account.h"
#include "service/AppConfig.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Account, DecodesStrictlyAndWritesOnlyWhatIsPresent) {
    const auto full =
        json::decode<Account>(R"({"id":"u1","email":"an@example.test","name":"An","picture":null,"emailNews":true,)"
                              R"("termsVersion":"2026-12-03","plan":"pro"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (Account{"u1", "an@example.test", "An", std::nullopt, true, "2026-12-03"}));
    EXPECT_EQ(json::encode(*full).value(),
              R"({"email":"an@example.test","emailNews":true,"id":"u1","name":"An","termsVersion":"2026-12-03"})");

    const struct {
        const char* text;
        const char* why;
    } unreadable[] = {
        {R"({"id":"u1"})", "email is required"},
        {R"({"id":"u1","email":7})", "email must be text"},
        {R"({"id":"u1","email":"a@b","emailNews":"yes"})", "a present optional must have its type"},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(json::decode<Account>(c.text));
    }
}

TEST(AppConfig, DerivesTheRedirectAndTheConfiguredTest) {
    const AppConfig config{"https://api.example.test", "123-abc.example.org"};
    EXPECT_EQ(config.redirectURI(), "org.example.123-abc:/oauth2redirect");
    EXPECT_EQ(config.callbackScheme(), "org.example.123-abc");
    EXPECT_EQ((AppConfig{"https://x", "a..b."}).redirectURI(), "b.a:/oauth2redirect");
    EXPECT_EQ(config.appleRedirectURI(), "https://api.example.test/v1/auth/apple/callback");

    EXPECT_TRUE(config.isConfigured());
    EXPECT_FALSE((AppConfig{"https://api.example.test", "REPLACE_ME"}).isConfigured());
    EXPECT_FALSE((AppConfig{"REPLACE_ME", "123-abc.example.org"}).isConfigured());
    EXPECT_TRUE((AppConfig{"https://api", "replace-me"}).isConfigured()) << "the prefix test is case-sensitive";
}

}  // namespace
}  // namespace velmora

/*
 * Checks how an Account is read from and written to JSON, and how an AppConfig turns its two texts
 * and the process environment into a service address, a sign-in client and redirect addresses. The
 * environment is shared by the whole process, so the tests that ask isConfigured hold an
 * Environment object while they ask. Its lifetime bounds the change, and the next test finds the
 * earlier values again.
 */
#include "service/Account.h"
#include "service/AppConfig.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <optional>
#include <string>

namespace velmora {
namespace {

// Sets the variables for its life (an absent value unsets one) and puts the earlier values back.
class Environment {
public:
    explicit Environment(const std::map<const char*, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            // The earlier value is noted before it is overwritten. qgetenv gives an empty array
            // both for an unset variable and for an empty one, so the separate check is what lets
            // the destructor tell the two apart.
            m_previous.emplace(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            if (value) qputenv(name, QByteArray::fromStdString(*value));
            else qunsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : m_previous) {
            if (value) qputenv(name, *value);
            else qunsetenv(name);
        }
    }

private:
    // The keys are kept and compared as pointers, not as text, so each name must outlive this
    // object; the string literals used here do.
    std::map<const char*, std::optional<QByteArray>> m_previous;
};

TEST(Account, DecodesStrictlyAndWritesOnlyWhatIsPresent) {
    const auto full =
        json::decode<Account>(R"({"id":"u1","email":"an@example.test","name":"An","picture":null,"emailNews":true,)"
                              R"("termsVersion":"2026-12-03","plan":"pro"})");
    ASSERT_TRUE(full);
    // The unknown key "plan" neither fails the decoding nor comes back on writing. The null
    // picture reads as absent, and the written form leaves the key out instead of writing null.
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

// The scheme is the client's dot-separated labels in reverse: "123-abc.example.org" gives
// "org.example.123-abc". Empty labels are dropped, so "a..b." gives "b.a".
TEST(AppConfig, DerivesTheRedirectAndTheConfiguredTest) {
    const AppConfig config{"https://api.example.test", "123-abc.example.org"};
    EXPECT_EQ(config.redirectURI(), "org.example.123-abc:/oauth2redirect");
    EXPECT_EQ(config.callbackScheme(), "org.example.123-abc");
    EXPECT_EQ((AppConfig{"https://x", "a..b."}).redirectURI(), "b.a:/oauth2redirect");
    EXPECT_EQ(config.appleRedirectURI(), "https://api.example.test/v1/auth/apple/callback");

    // Without this, values from the shell that runs the tests would take the place of the
    // REPLACE_ME texts and turn the expected false answers true.
    const Environment none({{"VELMORA_API", std::nullopt},
                            {"VELMORA_GOOGLE_CLIENT_ID", std::nullopt},
                            {"VELMORA_GOOGLE_AUTH_URL", std::nullopt}});
    EXPECT_TRUE(config.isConfigured());
    EXPECT_FALSE((AppConfig{"https://api.example.test", "REPLACE_ME"}).isConfigured());
    EXPECT_FALSE((AppConfig{"REPLACE_ME", "123-abc.example.org"}).isConfigured());
    EXPECT_TRUE((AppConfig{"https://api", "replace-me"}).isConfigured()) << "the prefix test is case-sensitive";
}

// A build that was never configured works against a service named by the environment.
TEST(AppConfig, TheEnvironmentConfiguresTheServiceAndTheSignIn) {
    // Both built-in texts are placeholders, so a true answer can come only from the environment,
    // and it needs both variables at once.
    const AppConfig unconfigured{"REPLACE_WITH_SERVICE_URL", "REPLACE_WITH_GOOGLE_CLIENT_ID"};
    const std::optional<std::string> unset;
    const struct {
        std::optional<std::string> api, client;
        bool configured;
        const char* why;
    } cases[] = {
        {unset, unset, false, "the build's placeholders"},
        {"http://127.0.0.1:8080", unset, false, "a service without a sign-in client"},
        {unset, "1-x.apps.googleusercontent.com", false, "a sign-in client without a service"},
        {"http://127.0.0.1:8080", "1-x.apps.googleusercontent.com", true, "both from the environment"},
        {"", "1-x.apps.googleusercontent.com", false, "an empty service address"},
        {"http://127.0.0.1:8080", "REPLACE_ME", false, "a placeholder in the environment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew on each pass, so one row's values are gone before the next row is set. An
        // absent value in a row removes the variable instead of leaving what was there before.
        const Environment environment({{"VELMORA_API", c.api}, {"VELMORA_GOOGLE_CLIENT_ID", c.client}});
        EXPECT_EQ(unconfigured.isConfigured(), c.configured);
    }

    const Environment provider({{"VELMORA_GOOGLE_CLIENT_ID", "1-x.apps.googleusercontent.com"},
                                {"VELMORA_GOOGLE_AUTH_URL", "http://127.0.0.1:8080/o/oauth2/v2/auth"}});
    EXPECT_EQ(unconfigured.googleClient(), "1-x.apps.googleusercontent.com");
    EXPECT_EQ(unconfigured.googleAuthEndpoint(), "http://127.0.0.1:8080/o/oauth2/v2/auth");
    EXPECT_EQ(unconfigured.redirectURI(), "com.googleusercontent.apps.1-x:/oauth2redirect");
    EXPECT_EQ(unconfigured.appleRedirectURI(), "REPLACE_WITH_SERVICE_URL/v1/auth/apple/callback")
        << "Apple answers the built-in service only";
}

}  // namespace
}  // namespace velmora

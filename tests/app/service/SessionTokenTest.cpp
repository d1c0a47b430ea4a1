/*
 * Pins down three rules on session strings: when a token counts as expired, which characters it
 * may hold to be put in a request, and what the random URL-safe texts look like. The first two are
 * tables of token, expected answer and reason, and the reason is traced so that a failing row
 * names itself. Each row of the second table also goes through the request builder, which ties the
 * two together.
 */
#include "service/Api.h"
#include "service/AuthManager.h"
#include "service/SessionToken.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QScopeGuard>

#include <set>

namespace velmora {
namespace {

// Base64url without padding is the form in which a JWT carries its pieces.
std::string base64URL(const std::string& text) {
    return QByteArray::fromStdString(text)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// The outer pieces are constants because expiry is read from the payload alone: the row that has
// just "a" and "b" around a good payload is not expired.
std::string tokenWithPayload(const std::string& payload) {
    return "eyJhbGciOiJIUzI1NiJ9." + base64URL(payload) + ".c2ln";
}

TEST(SessionToken, ExpiryFollowsTheExpClaim) {
    // A fixed clock makes the rows exact: 1800003600 is 3600 seconds ahead of it and 1799996400 is
    // 3600 behind.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const struct {
        std::string token;
        bool expired;
        const char* why;
    } cases[] = {
        {tokenWithPayload(R"({"exp":1800003600})"), false, "an hour ahead"},
        {tokenWithPayload(R"({"exp":1799996400})"), true, "an hour behind"},
        {tokenWithPayload(R"({"exp":1800000001})"), false, "one second ahead: no safety margin"},
        {tokenWithPayload(R"({"exp":1800000000})"), false, "exactly now is not strictly before now"},
        {tokenWithPayload(R"({"exp":"1800003600"})"), true, "exp as text"},
        {tokenWithPayload(R"({"sub":"u1"})"), true, "no exp"},
        {tokenWithPayload(R"([1800003600])"), true, "payload not an object"},
        {"a." + base64URL(R"({"exp":1800003600})"), true, "two pieces"},
        {tokenWithPayload(R"({"exp":1800003600})") + ".x", true, "four pieces"},
        {"a.." + base64URL(R"({"exp":1800003600})") + ".b", false, "empty pieces are dropped"},
        {"a.!!!.b", true, "payload not base64"},
        // 34 bytes of payload: its base64url text lacks two "=" of padding.
        {tokenWithPayload(R"({"exp":1800003600,"sub":"abcdefg"})"), false, "payload that needs two '=' of padding"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(isSessionTokenExpired(c.token, now), c.expired);
    }
}

TEST(SessionToken, OnlyTheCharactersOfABearerTokenAreUsable) {
    // The NUL row gives its length, 4, because a string built from the bare literal would stop
    // after "ab". The last row is one byte over the limit.
    const struct {
        std::string token;
        bool usable;
        const char* why;
    } cases[] = {
        {"eyJhbGciOi.eyJleHAiOjF9.c2ln", true, "a signed session"},
        {"a-b_c~d+e/f==", true, "every allowed mark and padding"},
        {"abc\r\nX-Injected: 1", false, "a line break starts another header"},
        {"abc\nX: y", false, "a bare line feed"},
        {"abc def", false, "a space"},
        {std::string("ab\0c", 4), false, "a NUL"},
        {"abc\x7f", false, "a control character"},
        {"t\xc3\xa9", false, "a letter beyond ASCII"},
        {"a=b", false, "padding only at the end"},
        {"=", false, "padding alone"},
        {"", true, "empty: no session, and nothing added to the header"},
        {std::string(kMaxTokenBytes + 1, 'a'), false, "longer than any session"},
    };
    // Both the value and whether it was set are kept, since qgetenv gives an empty array for an
    // unset variable as well as for an empty one.
    const QByteArray before = qgetenv("VELMORA_API");
    const bool wasSet = qEnvironmentVariableIsSet("VELMORA_API");
    qputenv("VELMORA_API", "http://127.0.0.1:9");  // built, never sent
    // A guard, so the environment is put back even when the ASSERT below leaves the test early.
    const auto restore = qScopeGuard([&] { wasSet ? qputenv("VELMORA_API", before) : qunsetenv("VELMORA_API"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(isUsableToken(c.token), c.usable);
        const auto built = API::buildRequest("/v1/me", "GET", c.token, std::nullopt, 20);
        EXPECT_EQ(built.has_value(), c.usable) << "a request never carries an unusable token";
        if (!built) {
            // The refusal comes from building the request, yet it has the shape of an answer from
            // the service, so callers can handle both in one place.
            const API::Failure* refusal = API::asFailure(built.error());
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->status, 401) << "read as a session to sign in again";
        }
    }
}

TEST(RandomURLSafe, HasTheLengthAndAlphabetAsked) {
    std::set<std::string> seen;
    for (int length : {0, 1, 24, 32, 43, 64}) {
        const std::string text = AuthManager::randomURLSafe(length);
        EXPECT_EQ(int(text.size()), length);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        seen.insert(text);
    }
    // With 64 possible characters in 64 places, two equal texts would mean that the generator
    // repeats itself, not chance.
    EXPECT_NE(AuthManager::randomURLSafe(64), AuthManager::randomURLSafe(64));
}

}  // namespace
}  // namespace velmora

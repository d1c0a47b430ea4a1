/*
 * Checks the rules of the API layer that need no server: the texts made from errors, the decoding
 * of reply bodies, which addresses may be called, and how an identifier is placed in a path. The
 * tests call the functions directly, and most cases sit in tables whose rows are named by
 * SCOPED_TRACE. Two small record types, one with an optional key and one with a required key, show
 * the difference in decoding.
 */
#include "service/Api.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Optionals {
    std::optional<std::string> a;
};
void from_json(const json::Json& j, Optionals& r) {
    json::requireObject(j);
    // The field is an optional, so a missing key leaves it empty instead of failing, even though
    // the call is named require.
    json::require(j, "a", r.a);
}
void to_json(json::Json& j, const Optionals& r) { json::write(j, "a", r.a); }

using Required = API::OK;  // one required key

// Error is a variant; this tells a reply that could not be decoded from a refusal by the server or
// a network failure.
bool isCodingError(const API::Error& error) { return std::holds_alternative<API::CodingError>(error); }

TEST(ApiFailure, ReadsAsTheUserSeesIt) {
    EXPECT_EQ(API::Failure::http(403, "forbidden").text(), "Máy chủ báo lỗi (403): forbidden");
    EXPECT_EQ(API::Failure::http(500, "%1 %2").text(), "Máy chủ báo lỗi (500): %1 %2")
        << "placeholders in the message stay";
    EXPECT_EQ(API::Failure::described("Phản hồi đăng nhập không hợp lệ").text(), "Phản hồi đăng nhập không hợp lệ");

    const API::Error transport = API::TransportError{1, "Connection refused"};
    EXPECT_EQ(API::describe(transport), "Connection refused");
    // For a network failure the caller's text replaces the transport's own words and gains the
    // hint to check the network. An answer from the server ignores the caller's text, as the 401
    // below shows.
    EXPECT_EQ(API::describe(transport, "Chưa xoá được tài khoản"), "Chưa xoá được tài khoản — kiểm tra mạng");
    EXPECT_EQ(API::describe(API::Error{API::Failure::http(401, "expired")}, "Chưa xoá được tài khoản"),
              "Máy chủ báo lỗi (401): expired");
}

TEST(ApiFailure, TakesTheServersMessageFromTheErrorBody) {
    // An empty message is taken as it stands and hides error, while a null one passes on to error.
    // A body that cannot be read gives one fixed text, so the user gets a sentence even for a
    // proxy's HTML page.
    const struct {
        const char* body;
        const char* message;
        const char* why;
    } cases[] = {
        {R"({"error":"expired"})", "expired", "error alone"},
        {R"({"message":"m","error":"e"})", "m", "message wins"},
        {R"({"message":"","error":"e"})", "", "an empty message is still present"},
        {"", "lỗi không rõ", "empty body"},
        {"<html>Bad gateway</html>", "lỗi không rõ", "not JSON"},
        {R"({"message":5})", "lỗi không rõ", "a mistyped member fails the error body"},
        {R"(["message"])", "lỗi không rõ", "not an object"},
        {R"({"message":null,"error":"e"})", "e", "null counts as absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(API::errorMessage(QByteArray(c.body)), c.message);
    }
}

TEST(ApiReply, DecodesTheRecordTheCallerAsked) {
    EXPECT_EQ(API::decodeReply<Optionals>("{}").value().a, std::nullopt) << "every optional key may be missing";
    EXPECT_TRUE(isCodingError(API::decodeReply<Required>("{}").error())) << "a required key may not";
    EXPECT_TRUE(isCodingError(API::decodeReply<Required>("").error())) << "an empty body is not JSON";
    EXPECT_TRUE(isCodingError(API::decodeReply<Required>("null").error()));
    EXPECT_EQ(API::decodeReply<std::optional<Required>>("null").value(), std::nullopt) << "null: an absent record";
    // has_value asks whether a record came at all, not what its flag says: ok is false here, yet
    // the record is present.
    EXPECT_TRUE(API::decodeReply<std::optional<Required>>(R"({"ok":false})").value().has_value());
    EXPECT_EQ(API::decodeReply<json::Json>("[1]").value(), json::Json::array({1})) << "any JSON value";
    EXPECT_TRUE(isCodingError(API::decodeReply<json::Json>("").error()));
}

TEST(ApiURL, PlainHttpOnlyReachesThisMachine) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://api.example.test/v1/me", true},  {"http://127.0.0.1:8080/v1/me", true},
        {"http://[::1]:8080/v1/me", true},         {"http://localhost:8080/v1/me", true},
        {"http://api.example.test/v1/me", false},  {"http://10.0.0.2/v1/me", false},
        {"ftp://api.example.test/v1/me", false},   {"/v1/me", false},
        {"REPLACE_WITH_SERVICE_URL/v1/me", false}, {"https:///v1/me", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(API::checkedURL(c.url).has_value(), c.allowed);
    }
}

TEST(ApiURL, AnIdentifierStaysOnePathSegment) {
    EXPECT_EQ(API::segment("promo-1_a~"), "promo-1_a~");
    EXPECT_EQ(API::segment("a/../b"), "a%2F..%2Fb");
    EXPECT_TRUE(API::checkedURL("https://api.example.test/v1/promos/" + API::segment("a/../b") + "/event"));
    for (const char* dots : {".", ".."}) {
        SCOPED_TRACE(dots);
        // A segment made only of dots would be resolved as a step in the path: /v1/promos/../event
        // would become /v1/event. The address check therefore refuses it, while the dots inside
        // a%2F..%2Fb do no such thing.
        EXPECT_FALSE(API::checkedURL("https://api.example.test/v1/promos/" + API::segment(dots) + "/event"))
            << "a dot segment is never sent";
    }
    // Letters outside ASCII are escaped byte by byte in UTF-8, so ü becomes the two escapes
    // %C3%BC.
    EXPECT_EQ(API::segment("x?y#z&w ü"), "x%3Fy%23z%26w%20%C3%BC");
}

}  // namespace
}  // namespace velmora

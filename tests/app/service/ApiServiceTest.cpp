/*
 * Runs the API layer's request functions against a test service on this machine and checks both
 * ends: the reply the caller gets and the requests the service recorded. A test usually scripts an
 * answer for a method and path, waits for the call with QCoro::waitFor, then reads the outcome and
 * the record. The record grows until clearRequests, so the order of calls matters wherever a test
 * counts or indexes requests. The service address comes from VELMORA_API, which some tests
 * override for a scope.
 */
#include "ServiceFixture.h"
#include "service/Api.h"

#include <gtest/gtest.h>

#include <QNetworkRequest>

namespace velmora {
namespace {

using API::OK;

using ApiService = test::ServiceFixture;

TEST_F(ApiService, BuildsEveryRequestInOneFixedWay) {
    const std::string token = service.createUser("an@example.test")["token"];
    // Three forms of call: without a body it becomes a GET, with a text body a POST, and the
    // longer form names its method itself.
    EXPECT_TRUE(QCoro::waitFor(API::request<json::Json>("/v1/me", token)));
    QCoro::waitFor(API::request<json::Json>("/v1/events", std::nullopt, API::TextBody{{"a", "1"}, {"b", "ü"}}));
    QCoro::waitFor(API::request<json::Json>("/v1/me", "DELETE", std::string("other"), std::nullopt, 20));

    const auto sent = service.requests();
    // The createUser call made above is not part of the record, so the indexes below match the
    // three API calls in order.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["target"], "/v1/me");
    EXPECT_EQ(sent[0]["method"], "GET");
    EXPECT_EQ(sent[0]["authorization"], "Bearer " + token);
    // The content type goes only with a body; the DELETE below has an empty body and no content
    // type either.
    EXPECT_TRUE(sent[0]["contentType"].is_null());
    EXPECT_EQ(sent[1]["method"], "POST");
    EXPECT_EQ(sent[1]["contentType"], "application/json");
    EXPECT_TRUE(sent[1]["authorization"].is_null());
    // The parsed values are compared, so neither the order of the keys nor the way ü is escaped
    // matters.
    EXPECT_EQ(json::parse(sent[1]["body"].get<std::string>()).value(), (json::Json{{"a", "1"}, {"b", "ü"}}));
    EXPECT_EQ(sent[2]["method"], "DELETE");
    EXPECT_EQ(sent[2]["body"], "");
    EXPECT_TRUE(sent[2]["contentType"].is_null());
}

TEST_F(ApiService, ClassifiesEveryReplyByItsStatus) {
    // The status decides first: 299 is still a success and 300 already a failure, although both
    // bodies would decode as OK. The body of a failure only supplies its message. A success whose
    // body lacks the required key, such as an empty 204, is a coding error.
    const struct {
        int status;
        const char* body;
        std::optional<API::Failure> failure;  // absent: success, or a coding error when codingError
        bool codingError;
    } cases[] = {
        {401, R"({"error":"expired"})", API::Failure::http(401, "expired"), false},
        {500, "", API::Failure::http(500, "lỗi không rõ"), false},
        {500, R"({"message":"","error":"e"})", API::Failure::http(500, ""), false},
        {502, "<html>Bad gateway</html>", API::Failure::http(502, "lỗi không rõ"), false},
        {404, R"({"message":5})", API::Failure::http(404, "lỗi không rõ"), false},
        {300, R"({"ok":true})", API::Failure::http(300, "lỗi không rõ"), false},
        {299, R"({"ok":true})", std::nullopt, false},
        {200, R"({"ok":true,"more":1})", std::nullopt, false},
        {204, "", std::nullopt, true},
        {200, "{}", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // Each pass scripts the same path again just before its request, so the reply belongs to
        // this row.
        service.script("GET", "/v1/me", c.status, c.body);
        const auto reply = QCoro::waitFor(API::request<OK>("/v1/me", std::string("t")));
        if (c.failure) {
            ASSERT_FALSE(reply);
            // asFailure gives null for other kinds of error, so it is checked before the next line
            // reads through it.
            ASSERT_TRUE(API::asFailure(reply.error()));
            EXPECT_EQ(*API::asFailure(reply.error()), *c.failure);
        } else if (c.codingError) {
            ASSERT_FALSE(reply);
            EXPECT_TRUE(std::holds_alternative<API::CodingError>(reply.error()));
        } else {
            EXPECT_TRUE(reply);
        }
    }
    service.script("GET", "/v1/me", 200, "null");
    EXPECT_EQ(QCoro::waitFor(API::request<std::optional<OK>>("/v1/me", std::nullopt)).value(), std::nullopt);
    EXPECT_EQ(API::Failure::http(500, "lỗi không rõ").text(), "Máy chủ báo lỗi (500): lỗi không rõ");
}

TEST_F(ApiService, ANetworkFailureIsTheTransportsOwnError) {
    // The address is looked up when a call is made, so changing the variable after the fixture has
    // started is enough to send this call to a dead address.
    test::ScopedEnvironment unreachable("VELMORA_API", test::kUnreachableService);
    const auto reply = QCoro::waitFor(API::request<OK>("/v1/me", std::string("t")));
    ASSERT_FALSE(reply);
    EXPECT_TRUE(std::holds_alternative<API::TransportError>(reply.error()));
    EXPECT_EQ(API::describe(reply.error(), "Chưa xoá được tài khoản"), "Chưa xoá được tài khoản — kiểm tra mạng");
}

TEST_F(ApiService, RefusesToSendTheTokenOverPlainHttpToAnotherHost) {
    // Non-fatal, so that a broken rule shows in every form below.
    const auto expectRefused = [](const auto& outcome, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(outcome) << "refused";
        // An accepted outcome holds no error to read, so the check stops here with the failure
        // already recorded.
        if (outcome) return;
        const API::Failure* failure = API::asFailure(outcome.error());
        // An ASSERT leaves only this lambda, so the later forms are still tried.
        ASSERT_TRUE(failure);
        // The refusal is made before sending, so it carries a plain message and no HTTP status.
        EXPECT_EQ(failure->kind, API::Failure::Kind::Message);
        EXPECT_EQ(failure->text(), "Địa chỉ máy chủ không hợp lệ");
    };
    {
        // Another host is only ever given to the request builder: nothing is sent, whatever the rule does.
        test::ScopedEnvironment remote("VELMORA_API", "http://api.example.test");
        EXPECT_EQ(API::baseURL(), "http://api.example.test");
        // Both overloads of buildRequest are tried, because each is a separate way for a token to
        // get into a request.
        expectRefused(API::buildRequest("/v1/me", std::string("secret"), std::nullopt), "built with a text body form");
        expectRefused(API::buildRequest("/v1/me", "DELETE", std::string("secret"), json::Json::object(), 20),
                      "built with any method");
    }

    // 0.0.0.0 is no loopback address, so plain http to it is refused; yet a connection to it lands
    // on this machine's loopback, where the test service listens. A broken rule would show as a
    // recorded request, and still nothing would leave the machine.
    test::ScopedEnvironment unspecified("VELMORA_API", "http://0.0.0.0:" + std::to_string(service.port()));
    expectRefused(QCoro::waitFor(API::request<OK>("/v1/me", std::string("secret"))), "request");
    expectRefused(QCoro::waitFor(API::get("/v1/studio/logo", "secret")), "get");
    expectRefused(QCoro::waitFor(API::post("png", "/v1/studio/logo", "image/png", "secret")), "post");
    EXPECT_EQ(service.requests().size(), 0u) << "no request reached the service";
}

TEST_F(ApiService, RawLogoRequestsReportTheirOwnMessages) {
    const std::string token = service.createUser("an@example.test")["token"];
    // The service does send a message, but get does not use it and reports the fixed word
    // "download". post reads the body first and falls back to "upload" only when it finds no
    // message: "too large" is not JSON, while the JSON body further down gives "quá lớn".
    service.script("GET", "/v1/studio/logo", 404, R"({"message":"none"})");
    const auto download = QCoro::waitFor(API::get("/v1/studio/logo", token));
    ASSERT_FALSE(download);
    EXPECT_EQ(*API::asFailure(download.error()), API::Failure::http(404, "download"));

    service.script("POST", "/v1/studio/logo", 413, "too large");
    const auto refused = QCoro::waitFor(API::post("png", "/v1/studio/logo", "image/png", token));
    EXPECT_EQ(*API::asFailure(refused.error()), API::Failure::http(413, "upload"));
    service.script("POST", "/v1/studio/logo", 413, R"({"message":"quá lớn"})");
    const auto explained = QCoro::waitFor(API::post("png", "/v1/studio/logo", "image/png", token));
    EXPECT_EQ(*API::asFailure(explained.error()), API::Failure::http(413, "quá lớn"));
}

// A scripted reply with extra fields of the test service's script (headers, generated bodies).
void scriptReply(test::TestService& service, json::Json script) {
    script["times"] = 1;
    service.call("POST", "/test/script", script);
}

TEST_F(ApiService, TheTokenFollowsRedirectsWithinItsOwnOriginOnly) {
    test::TestService elsewhere;  // another port of this machine: another origin
    ASSERT_TRUE(elsewhere.running());
    const std::string token = service.createUser("an@example.test")["token"];

    scriptReply(service, {{"method", "GET"},
                          {"path", "/v1/me"},
                          {"status", 302},
                          {"body", ""},
                          {"headers", {{"Location", service.baseURL() + "/v1/moved"}}}});
    service.script("GET", "/v1/moved", 200, R"({"ok":true})");
    EXPECT_TRUE(QCoro::waitFor(API::request<OK>("/v1/me", token))) << "the same origin is followed";
    // Following is not enough: the second request must carry the token too, or a signed-in call
    // would fail after a redirect within the service.
    EXPECT_EQ(service.requests("GET", "/v1/moved").at(0)["authorization"], "Bearer " + token);

    scriptReply(service, {{"method", "GET"},
                          {"path", "/v1/me"},
                          {"status", 307},
                          {"body", ""},
                          {"headers", {{"Location", elsewhere.baseURL() + "/v1/me"}}}});
    // Only the port differs from the first service, so a rule that compared host names alone would
    // let this redirect through.
    const auto away = QCoro::waitFor(API::request<OK>("/v1/me", token));
    ASSERT_FALSE(away);
    EXPECT_TRUE(std::holds_alternative<API::TransportError>(away.error()));
    // The record is checked as well as the error, since a call could also fail after the token had
    // already been sent.
    EXPECT_TRUE(elsewhere.requests().empty()) << "the token never reached another origin";
}

TEST_F(ApiService, RequestsWithoutATokenFollowOnlyRedirectsThatKeepTheSchemeRule) {
    test::TestService elsewhere;
    ASSERT_TRUE(elsewhere.running());
    // The request is put together by hand and given straight to exchange, so it carries no token,
    // and the tests below are about how redirects are handled.
    const auto fetch = [&] {
        return QCoro::waitFor(
            API::exchange({QNetworkRequest(QUrl(QString::fromStdString(service.baseURL() + "/cdn/a.png"))),
                           "GET",
                           {},
                           API::kMaxMediaReply}));
    };
    scriptReply(service, {{"method", "GET"},
                          {"path", "/cdn/a.png"},
                          {"status", 302},
                          {"body", ""},
                          {"headers", {{"Location", elsewhere.baseURL() + "/cdn/b.png"}}}});
    elsewhere.script("GET", "/cdn/b.png", 200, "picture");
    // Here the other port is followed, unlike in the test with a token: without a token the origin
    // may change as long as the scheme rule holds.
    const auto loopback = fetch();
    ASSERT_TRUE(loopback);
    EXPECT_EQ(loopback->body, "picture") << "plain http to this machine is allowed";

    // 0.0.0.0 lands on this machine, yet plain http to a host that is not loopback is refused.
    scriptReply(service,
                {{"method", "GET"},
                 {"path", "/cdn/a.png"},
                 {"status", 302},
                 {"body", ""},
                 {"headers", {{"Location", "http://0.0.0.0:" + std::to_string(elsewhere.port()) + "/cdn/c.png"}}}});
    // Drops the earlier request for b.png, so that an empty record below speaks for the refused
    // redirect alone.
    elsewhere.clearRequests();
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(ApiService, AReplyLargerThanItsCapFailsWhateverItDeclares) {
    // Both overloads set the same cap, 64 × 1,048,576 = 67,108,864 bytes.
    EXPECT_EQ(API::buildRequest("/v1/me", std::nullopt, std::nullopt).value().maxReplyBytes, 64LL << 20);
    EXPECT_EQ(API::buildRequest("/v1/me", "PUT", std::string("t"), json::Json::object(), 20).value().maxReplyBytes,
              64LL << 20);
    // Passes a small cap directly to exchange, so the limit can be tested with a few thousand
    // bytes instead of 64 MiB.
    const auto fetch = [&](qint64 cap) {
        return QCoro::waitFor(API::exchange(
            {QNetworkRequest(QUrl(QString::fromStdString(service.baseURL() + "/v1/big"))), "GET", {}, cap}));
    };
    // The cap itself still fits: 4096 bytes pass and 4097 fail. A chunked reply declares no
    // length, so only counting the bytes as they arrive can stop it.
    const struct {
        std::size_t bytes;
        bool chunked;
        bool fits;
        const char* why;
    } cases[] = {
        {4096, false, true, "exactly the cap"},
        {4097, false, false, "a declared length over the cap"},
        {300000, true, false, "no declared length: stopped as it arrives"},
        {4000, true, true, "chunked within the cap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The body is given as a size for the service to generate, and the chunked flag decides
        // whether a length is declared.
        scriptReply(
            service,
            {{"method", "GET"}, {"path", "/v1/big"}, {"status", 200}, {"bodyBytes", c.bytes}, {"chunked", c.chunked}});
        const auto reply = fetch(4096);
        if (c.fits) {
            ASSERT_TRUE(reply);
            EXPECT_EQ(std::size_t(reply->body.size()), c.bytes);
        } else {
            ASSERT_FALSE(reply);
            // The status is 200, so an oversized reply is reported as a coding error and not as a
            // failure of the server. The text names the cap, not the size received, so 4097 and
            // 300000 bytes read the same.
            ASSERT_TRUE(std::holds_alternative<API::CodingError>(reply.error()));
            EXPECT_EQ(API::describe(reply.error()), "Phản hồi của máy chủ quá lớn (hơn 4096 byte)");
        }
    }
}

}  // namespace
}  // namespace velmora

/*
 * Runs the Google and Apple sign-in flows against the test service and compares the page opened,
 * the requests sent and the state AuthManager ends in. A flow opens its page and then waits for an
 * answer, which comes over a loopback redirect for Google and through handleCallbackURL() for
 * Apple. Since `browse` plays the browser, it is set before the flow starts; with none set, the
 * flow stays open until the test answers it. Once the flow has been awaited, its requests are
 * recorded and its outcome is final.
 */
#include "MemoryCredentialStore.h"
#include "ServiceFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "service/Api.h"
#include "service/AuthManager.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace velmora {
namespace {

// The sign-in flows with the browser played by the test: the opener records the page it was
// asked to open, and `browse` then does what the browser would.
class SignInTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        defaults.remove(SessionStore::kAccountKey);
        // The legacy path lies in a fresh directory with no file in it, so no old session can be
        // imported and the flows start signed out.
        auth = std::make_unique<AuthManager>(
            AuthManager::Dependencies{config(), credentials, &defaults,
                                      test::freshDirectory("signin-legacy") / "session.token", [this](const QUrl& url) {
                                          opened.push_back(url);
                                          // Posted to the event loop, so the flow first gets the
                                          // opener's result and can start waiting before any
                                          // answer arrives. The URL is copied because the
                                          // reference is gone by the time the timer fires.
                                          if (browse) QTimer::singleShot(0, [this, url] { browse(url); });
                                          return opens;
                                      }});
        // The stored session is read in the background; the flows start from its outcome.
        ASSERT_TRUE(test::waitFor([&] { return auth->status() != AuthManager::Status::Checking; }, 30000));
    }

    // A GET the way a browser makes it, following redirects.
    void visit(const QUrl& url) {
        // The reply deletes itself and its content is not looked at; what counts is what the
        // redirect does to the flow.
        QNetworkReply* reply = API::network().get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    // Fully decoded, so a value such as a redirect URI compares as plain text.
    static std::string item(const QUrl& url, const char* name) {
        return QUrlQuery(url).queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toStdString();
    }

    // The redirect URI of the page, with the given query.
    static QUrl redirect(const QUrl& page, const QString& query) {
        // Taken from the page because the port differs from flow to flow; only this address
        // reaches the listener of the flow under test.
        QUrl target(QString::fromStdString(item(page, "redirect_uri")));
        target.setQuery(query);
        return target;
    }

    std::shared_ptr<test::MemoryCredentialStore> credentials = std::make_shared<test::MemoryCredentialStore>();
    UserDefaults defaults{"Velmora Sign-in Tests"};
    std::vector<QUrl> opened;
    std::function<void(const QUrl&)> browse;
    bool opens = true;
    // Declared last, so it is destroyed first: it holds a pointer to the defaults and an opener
    // that uses the members above.
    std::unique_ptr<AuthManager> auth;
};

TEST_F(SignInTest, GoogleSignsInWithAPKCEPairThroughTheLoopbackRedirect) {
    browse = [this](const QUrl& page) { visit(page); };  // the provider's page redirects at once
    QCoro::waitFor(auth->signIn());

    ASSERT_EQ(opened.size(), 1u);
    const QUrl page = opened[0];
    EXPECT_EQ(page.toString(QUrl::RemoveQuery).toStdString(), service.baseURL() + "/o/oauth2/v2/auth");
    std::vector<std::string> names;
    for (const auto& [name, value] : QUrlQuery(page).queryItems()) names.push_back(name.toStdString());
    // Compares the order of the parameters as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                               "code_challenge_method", "state", "prompt"}));
    EXPECT_EQ(item(page, "client_id"), "123-abc.apps.googleusercontent.com");
    // Only the start is compared, as the port is not known beforehand.
    EXPECT_TRUE(item(page, "redirect_uri").starts_with("http://127.0.0.1:"));
    EXPECT_EQ(item(page, "scope"), "openid email profile");
    EXPECT_EQ(item(page, "code_challenge_method"), "S256");
    EXPECT_EQ(item(page, "prompt"), "select_account");
    EXPECT_EQ(item(page, "state").size(), 24u);
    const std::string challenge = item(page, "code_challenge");
    // A SHA-256 digest has 32 bytes, or 256 bits; at 6 bits a character that takes 43 characters
    // without padding.
    EXPECT_EQ(challenge.size(), 43u);

    const auto exchanges = service.requests("POST", "/token");
    ASSERT_EQ(exchanges.size(), 1u);
    const std::string form = exchanges[0]["body"];
    // A form body has the same name=value&name=value layout as a URL query, so the query parser
    // reads it.
    const QUrlQuery fields{QString::fromStdString(form)};
    std::vector<std::string> formNames;
    for (const auto& [name, value] : fields.queryItems()) formNames.push_back(name.toStdString());
    EXPECT_EQ(formNames,
              (std::vector<std::string>{"client_id", "code", "code_verifier", "grant_type", "redirect_uri"}));
    const QByteArray verifier = fields.queryItemValue(QStringLiteral("code_verifier")).toUtf8();
    EXPECT_EQ(verifier.size(), 64);
    // Recomputes the challenge from the verifier sent later. The hash is taken over the 64
    // characters of the verifier as text, and it has to match the challenge the page carried
    // before the exchange.
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                  .toStdString(),
              challenge);
    EXPECT_EQ(exchanges[0]["contentType"], "application/x-www-form-urlencoded");

    const auto signIns = service.requests("POST", "/v1/auth/google");
    ASSERT_EQ(signIns.size(), 1u);
    const auto body = json::parse(signIns[0]["body"].get<std::string>()).value();
    EXPECT_EQ(body["platform"], "linux");
    EXPECT_EQ(body["app_version"], "dev");
    // There is no session yet, so this request must go out without an authorization header.
    EXPECT_TRUE(signIns[0]["authorization"].is_null());

    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);
    EXPECT_EQ(auth->state().account->email, "google.user@example.test");
    EXPECT_FALSE(auth->signingIn());
    EXPECT_FALSE(auth->errorMessage());
    const auto token = auth->sessionToken();
    ASSERT_TRUE(token);
    // Exactly one user exists on the service after one sign-in.
    EXPECT_EQ(service.call("GET", "/test/users").size(), 1u);
}

TEST_F(SignInTest, GoogleAnswersThatDoNotBelongToTheFlowAreRefused) {
    // Each answer is built from the page, because the state it has to repeat is new in every flow.
    // The rows carry the right state and fail for other reasons: no code at all, an error that
    // wins over the code beside it, and a code the token endpoint does not know.
    const struct {
        std::function<QString(const QUrl& page)> answer;
        const char* message;
    } cases[] = {
        {[](const QUrl& page) { return QString("state=") + QString::fromStdString(item(page, "state")); },
         "Phản hồi đăng nhập không hợp lệ"},
        {[](const QUrl& page) {
             return QString("error=access_denied&code=abc&state=") + QString::fromStdString(item(page, "state"));
         },
         "Google: access_denied"},
        {[](const QUrl& page) { return QString("code=unknown&state=") + QString::fromStdString(item(page, "state")); },
         "Google từ chối: unknown code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        service.clearRequests();
        // Holding `c` by reference works because the flow is awaited before the loop moves on.
        browse = [&](const QUrl& page) { visit(redirect(page, c.answer(page))); };
        QCoro::waitFor(auth->signIn());
        EXPECT_EQ(auth->errorMessage(), c.message);
        EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
        EXPECT_FALSE(auth->signingIn());
        // None of these answers gets as far as signing in to the service itself.
        EXPECT_TRUE(service.requests("POST", "/v1/auth/google").empty());
    }
    EXPECT_TRUE(service.requests("POST", "/token").size() == 1u) << "only the unknown code reached the token endpoint";

    // A successful status without an id_token is still a refusal, and as the body gives no reason,
    // the message says that none is known.
    service.script("POST", "/token", 200, R"({"access_token":"x"})");
    browse = [this](const QUrl& page) { visit(page); };
    QCoro::waitFor(auth->signIn());
    EXPECT_EQ(auth->errorMessage(), "Google từ chối: không rõ lý do");
}

TEST_F(SignInTest, CallbacksOfAnotherStateAreIgnoredAndTheFlowsOwnStillCompletes) {
    int refused = 0;
    browse = [&](const QUrl& page) {
        // Changes just the last character, 'A' to 'B' and anything else to 'A', so the state keeps
        // its length and is still sure to differ.
        std::string other = item(page, "state");
        other.back() = other.back() == 'A' ? 'B' : 'A';
        // Any local page may reach the port first: an error with its own words, and a code.
        const QStringList strangers{
            "error=tr%E1%BA%A3%20l%E1%BB%9Di%20gi%E1%BA%A3&state=" + QString::fromStdString(other),
            "code=planted&state=" + QString::fromStdString(other), "code=planted"};
        // Shared, because the replies finish after this function has returned. The last one to
        // finish brings the count to 0 and sends the provider's answer, so all three strangers are
        // sure to come first.
        auto pending = std::make_shared<int>(int(strangers.size()));
        for (const QString& query : strangers) {
            QNetworkReply* reply = API::network().get(QNetworkRequest(redirect(page, query)));
            QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply, pending, page] {
                // A 400 tells the stranger off while the listener stays open for the right answer.
                if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 400) ++refused;
                reply->deleteLater();
                if (--*pending == 0) visit(page);  // then the provider's own answer
            });
        }
    };
    QCoro::waitFor(auth->signIn());
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);
    EXPECT_FALSE(auth->errorMessage());
    const auto exchanges = service.requests("POST", "/token");
    ASSERT_EQ(exchanges.size(), 1u);
    // The only exchange carries the provider's code; the planted one never left the app.
    EXPECT_EQ(exchanges[0]["body"].get<std::string>().find("planted"), std::string::npos);
}

TEST_F(SignInTest, AWindowThatCannotOpenIsReported) {
    // No `browse` is set, so no answer would ever come: the flow has to end on the opener's false
    // alone.
    opens = false;
    QCoro::waitFor(auth->signIn());
    EXPECT_EQ(auth->errorMessage(), "Không mở được cửa sổ đăng nhập");
    EXPECT_FALSE(auth->signingIn());
}

TEST_F(SignInTest, AppleSignsInThroughTheAppLinkWithTheNoncePair) {
    browse = [this](const QUrl& page) {
        // The page carries only the hash of the nonce. The test service puts it into the ID token,
        // as Apple would.
        const std::string idToken =
            service.call("POST", "/test/apple/id-token",
                         {{"email", "apple.user@example.test"}, {"nonceHash", item(page, "nonce")}})["id_token"];
        QUrlQuery answer;
        answer.addQueryItem("state", QString::fromStdString(item(page, "state")));
        answer.addQueryItem("id_token", QString::fromStdString(idToken));
        // Encoded beforehand, since the JSON holds quotes, braces and a letter beyond ASCII.
        answer.addQueryItem("user", QUrl::toPercentEncoding(R"({"name":{"firstName":"An","lastName":"Nguyễn"}})"));
        QUrl callback("velmora-auth://apple");
        callback.setQuery(answer);
        EXPECT_TRUE(auth->handleCallbackURL(callback));
    };
    QCoro::waitFor(auth->signInWithApple());

    ASSERT_EQ(opened.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : QUrlQuery(opened[0]).queryItems()) names.push_back(name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"client_id", "redirect_uri", "response_type", "response_mode", "scope",
                                               "state", "nonce"}));
    // Apple's answer goes to the service and not to a loopback port. The test skips that hop and
    // hands over the app link directly.
    EXPECT_EQ(item(opened[0], "redirect_uri"), service.baseURL() + "/v1/auth/apple/callback");
    // 64 characters is the length of a SHA-256 digest in hex; the raw nonce has 32.
    EXPECT_EQ(item(opened[0], "nonce").size(), 64u);

    const auto signIns = service.requests("POST", "/v1/auth/apple");
    ASSERT_EQ(signIns.size(), 1u);
    const auto body = json::parse(signIns[0]["body"].get<std::string>()).value();
    // Joined in Vietnamese order, family name first: "An" and "Nguyễn" become "Nguyễn An".
    EXPECT_EQ(body["name"], "Nguyễn An");
    EXPECT_EQ(body["nonce"].get<std::string>().size(), 32u) << "the raw nonce; the service checked its hash";
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);
    EXPECT_EQ(auth->state().account->email, "apple.user@example.test");
    EXPECT_FALSE(auth->errorMessage());
}

TEST_F(SignInTest, OneFlowAtATimeAndACancelledAppleSignInSaysNothing) {
    // Left unawaited with no `browse` set, so this flow is still waiting for its answer while the
    // second one is tried.
    auto apple = auth->signInWithApple();
    ASSERT_EQ(auth->signingIn(), AuthManager::Provider::Apple);
    // Returns without any answer from a browser, because the flow under way makes it give up at
    // once.
    QCoro::waitFor(auth->signIn());
    EXPECT_EQ(opened.size(), 1u) << "a second flow does not open a second window";

    EXPECT_FALSE(auth->handleCallbackURL(QUrl("https://example.test/?error=x"))) << "only the app's own link";
    QUrl cancelled("velmora-auth://apple");
    cancelled.setQuery("error=user_cancelled_authorize");
    EXPECT_TRUE(auth->handleCallbackURL(cancelled));
    // The cancelled link ends the first flow, so this wait returns; without it the test would hang
    // here.
    QCoro::waitFor(apple);
    EXPECT_FALSE(auth->signingIn());
    EXPECT_FALSE(auth->errorMessage());
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
}

TEST_F(SignInTest, WithoutASecretServiceTheSessionLastsThisRunAndTheUserIsTold) {
    credentials->reachable = false;
    browse = [this](const QUrl& page) { visit(page); };
    QCoro::waitFor(auth->signIn());
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);
    EXPECT_TRUE(auth->sessionInMemoryOnly());
    EXPECT_TRUE(auth->sessionToken());
    // An error message does not mean a failed sign-in: here it stands next to SignedIn as a
    // notice.
    EXPECT_EQ(auth->errorMessage(),
              "Không tìm thấy kho mật khẩu của hệ thống: phiên đăng nhập chỉ được giữ đến khi thoát ứng dụng.");
}

}  // namespace
}  // namespace velmora

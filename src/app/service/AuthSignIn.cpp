// Google and Apple sign-in: the provider's page in the system browser, the answer checked
// against this flow's state, the identity token exchanged at the service for a session.

#include "service/AuthManager.h"
#include "service/LoopbackRedirect.h"
#include "service/SessionToken.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <qcoro/qcorosignal.h>

#include <vector>

namespace velmora {
namespace {

// The browser gives no sign when the user closes it; a flow left this long counts as abandoned.
constexpr std::chrono::minutes kSignInWait{5};

struct AuthResponse {
    std::string token;
    Account user;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("token", &AuthResponse::token);
        visit("user", &AuthResponse::user);
    }
};
void from_json(const json::Json& j, AuthResponse& reply) {
    json::readFields(j, reply);
    // The throw makes decoding fail, so a token that could not go into an Authorization header
    // never reaches apply or the store.
    if (!isUsableToken(reply.token)) throw json::ReadError("a session token with characters a token cannot have");
}
void to_json(json::Json& j, const AuthResponse& reply) { json::writeFields(j, reply); }

// Both fields are optional because one record reads both outcomes: a success carries id_token, a
// refusal error_description.
struct TokenResponse {
    std::optional<std::string> idToken;
    std::optional<std::string> errorDescription;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id_token", &TokenResponse::idToken);
        visit("error_description", &TokenResponse::errorDescription);
    }
};
void from_json(const json::Json& j, TokenResponse& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const TokenResponse& reply) { json::writeFields(j, reply); }

API::Error described(const char* key) { return API::Failure::described(localized(key)); }
API::Error invalidAnswer() { return described(QT_TRANSLATE_NOOP("Velmora", "Phản hồi đăng nhập không hợp lệ")); }
API::Error windowFailed() { return described(QT_TRANSLATE_NOOP("Velmora", "Không mở được cửa sổ đăng nhập")); }

// Escapes everything but letters, digits, "-", ".", "_" and "~", so a "&" or "=" inside a value
// cannot split a pair. A space becomes %20.
QByteArray encoded(const std::string& text) { return QUrl::toPercentEncoding(QString::fromStdString(text)); }

// name=value pairs, each percent-encoded, in the given order.
QByteArray formEncoded(const std::vector<std::pair<std::string, std::string>>& items) {
    QByteArray out;
    for (const auto& [name, value] : items) {
        if (!out.isEmpty()) out += '&';
        // {"scope", "openid email"} followed by {"state", "x"} gives scope=openid%20email&state=x.
        out += encoded(name) + '=' + encoded(value);
    }
    return out;
}

QUrl withQuery(const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& items) {
    QUrl url(QString::fromStdString(endpoint));
    // The items are already percent-encoded, hence StrictMode, which does not try to repair them.
    // Any query the endpoint had is replaced.
    url.setQuery(QString::fromLatin1(formEncoded(items)), QUrl::StrictMode);
    return url;
}

// The first item of that name, decoded; absent when there is none.
std::optional<std::string> item(const QUrlQuery& query, const char* name) {
    // Tells a missing item from an empty one: "code=" gives an empty string, not nullopt, so
    // callers that need a value test for both.
    if (!query.hasQueryItem(QLatin1String(name))) return std::nullopt;
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toStdString();
}

std::string base64URL(const QByteArray& bytes) {
    // The URL-safe alphabet without padding, as PKCE requires: the 32 bytes of a SHA-256 hash give
    // 43 characters.
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

// lastName, middleName, firstName of Apple's "user" value, joined by spaces; empty otherwise.
std::string appleDisplayName(const std::optional<std::string>& user) {
    if (!user) return {};
    const auto parsed = json::parse(*user);
    // The value came through a browser link, so it may be anything; a text that does not parse or
    // has another shape just gives no name and does not stop the sign-in.
    if (!parsed || !parsed->is_object()) return {};
    const json::Json* name = json::member(*parsed, "name");
    if (!name || !name->is_object()) return {};
    // One member that is not a string discards the whole name, and it also means the reads below
    // find strings or nothing.
    for (const auto& [key, value] : name->items())
        if (!value.is_string()) return {};
    std::string joined;
    for (const char* key : {"lastName", "middleName", "firstName"}) {
        const std::string part = json::value(*name, key, std::string());
        // Missing and empty parts add no space: lastName "Nguyen" and firstName "An" without a
        // middle name give "Nguyen An".
        if (part.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += part;
    }
    return joined;
}

}  // namespace

std::string AuthManager::randomURLSafe(int length) {
    if (length <= 0) return {};
    // The system generator reads the kernel's entropy source (getrandom); it never falls back
    // to a predictable seed.
    std::vector<quint32> words(std::size_t(length + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    // Words are rounded up to cover the length: 24 needs 6 words, 5 needs 2. Base64 of that many
    // bytes is longer than asked for (24 bytes give 32 characters), so the text is cut to the
    // length, each character carrying 6 random bits.
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), length);
    return base64URL(bytes).substr(0, std::size_t(length));
}

void AuthManager::reportSignInFailure(const API::Error& error) { setErrorMessage(API::describe(error)); }

// Hands the link to the appleFlow that waits on callbackReceived. A link with another scheme, or
// one that comes while no Apple sign-in is running, is turned away.
bool AuthManager::handleCallbackURL(const QUrl& url) {
    if (url.scheme() != QLatin1String(kAppleCallbackScheme) || m_signingIn != Provider::Apple) return false;
    Q_EMIT callbackReceived(url);
    return true;
}

QCoro::Task<> AuthManager::signIn() {
    // One sign-in at a time, whichever the provider: a second call while either flow runs returns
    // without effect.
    if (m_signingIn) co_return;
    // Cleared at the start and not after success, because apply may leave its notice about a
    // session held only in memory.
    setErrorMessage(std::nullopt);
    setSigningIn(Provider::Google);
    QPointer<AuthManager> self(this);
    const auto outcome = co_await googleFlow();
    if (!self) co_return;
    // The message is set before signingIn is cleared, so a view that reacts to the end of the flow
    // already finds the reason.
    if (!outcome) reportSignInFailure(outcome.error());
    setSigningIn(std::nullopt);
}

QCoro::Task<> AuthManager::signInWithApple() {
    if (m_signingIn) co_return;
    setErrorMessage(std::nullopt);
    setSigningIn(Provider::Apple);
    QPointer<AuthManager> self(this);
    const auto outcome = co_await appleFlow();
    if (!self) co_return;
    if (!outcome) reportSignInFailure(outcome.error());
    setSigningIn(std::nullopt);
}

// Authorization code flow with PKCE: the browser sees only the hash of the verifier, and the
// verifier itself goes out with the code in exchange. A code caught on its way is of no use
// without it.
QCoro::Task<API::Reply<void>> AuthManager::googleFlow() {
    const std::string verifier = randomURLSafe(64);
    const std::string challenge =
        base64URL(QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256));
    const std::string state = randomURLSafe(24);

    // Must be listening before the address is built, since redirectURI is read from the listener.
    // It is a local of the coroutine and so lives until the flow ends.
    LoopbackRedirect listener(state);
    if (!listener.listen()) co_return tl::unexpected(windowFailed());
    const std::string redirectURI = listener.redirectURI().toStdString();
    const QUrl authorize = withQuery(m_config.googleAuthEndpoint(), {{"client_id", m_config.googleClient()},
                                                                     {"redirect_uri", redirectURI},
                                                                     {"response_type", "code"},
                                                                     {"scope", "openid email profile"},
                                                                     {"code_challenge", challenge},
                                                                     {"code_challenge_method", "S256"},
                                                                     {"state", state},
                                                                     {"prompt", "select_account"}});
    // The answer arrives through the event loop, so waiting after the browser opens misses nothing.
    if (!m_openURL(authorize)) co_return tl::unexpected(windowFailed());
    QPointer<AuthManager> self(this);
    const std::optional<QUrl> callback = co_await qCoro(&listener, &LoopbackRedirect::received, kSignInWait);
    // No callback within kSignInWait counts as abandoned: the flow ends as a success without a
    // session, and signIn shows no message.
    if (!self || !callback) co_return API::Reply<void>{};

    // The state first: only this flow's answer may end it or put words in its message.
    const QUrlQuery answer(*callback);
    // A missing state is nullopt, which never equals the string, so it is refused like a wrong
    // one.
    if (item(answer, "state") != state) co_return tl::unexpected(invalidAnswer());
    if (const auto error = item(answer, "error"))
        co_return tl::unexpected(API::Error{API::Failure::described("Google: " + *error)});
    const auto code = item(answer, "code");
    if (!code || code->empty()) co_return tl::unexpected(invalidAnswer());

    // The redirect address goes along again because OAuth wants the same one in the token request
    // as in the authorization request.
    const auto idToken = co_await exchange(*code, verifier, redirectURI);
    if (!idToken) co_return tl::unexpected(idToken.error());
    const API::TextBody body{{"id_token", *idToken}, {"platform", API::kPlatform}, {"app_version", appVersion()}};
    // No session token yet, so the request carries no Authorization header; the identity token in
    // the body is what the service judges.
    const auto reply = co_await API::request<AuthResponse>("/v1/auth/google", std::nullopt, body);
    if (!reply) co_return tl::unexpected(reply.error());
    // Nothing since the last wait has used a member, so the manager's life is checked here, just
    // before apply needs it.
    if (!self) co_return API::Reply<void>{};
    apply(reply->user, reply->token);
    co_return API::Reply<void>{};
}

// Trades the code for Google's identity token. The strings are taken by value because the
// coroutine outlives the call that starts it.
QCoro::Task<API::Reply<std::string>> AuthManager::exchange(std::string code, std::string verifier,
                                                           std::string redirectURI) {
    const auto url = API::checkedURL(m_config.googleTokenEndpoint());
    if (!url) co_return tl::unexpected(url.error());
    API::Outgoing outgoing{QNetworkRequest(*url), "POST",
                           formEncoded({{"client_id", m_config.googleClient()},
                                        {"code", code},
                                        {"code_verifier", verifier},
                                        {"grant_type", "authorization_code"},
                                        {"redirect_uri", redirectURI}})};
    // Milliseconds of silence. With deadlineSeconds left at 0, the whole call gets three times
    // that, 180 s.
    outgoing.request.setTransferTimeout(60000);
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // The raw sender is used instead of send, which would read a refusal as the service's own
    // error record and lose error_description. The API:: prefix is needed, as the member of the
    // same name hides it.
    const auto raw = co_await API::exchange(std::move(outgoing));
    if (!raw) co_return tl::unexpected(raw.error());
    // Decoded before the status is looked at, so a body that is not JSON ends as a coding error
    // whatever the status.
    const auto reply = API::decodeReply<TokenResponse>(raw->body);
    if (!reply) co_return tl::unexpected(reply.error());
    // A 200 without an id_token is treated as a refusal too and falls through to the reason below.
    if (raw->status == 200 && reply->idToken) co_return *reply->idToken;
    const std::string reason =
        reply->errorDescription.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "không rõ lý do")));
    co_return tl::unexpected(
        API::Error{API::Failure::described(localized(QT_TRANSLATE_NOOP("Velmora", "Google từ chối: ")) + reason)});
}

// Differs from googleFlow in how the answer comes back: Apple posts it to the service, whose
// callback redirects to a link that reaches handleCallbackURL. There is no code exchange here,
// since the identity token is in the answer itself.
QCoro::Task<API::Reply<void>> AuthManager::appleFlow() {
    const std::string nonce = randomURLSafe(32);
    // Apple gets the hash as 64 hex digits, while the service is sent the plain nonce below, so it
    // can hash that and compare it with the one in the identity token.
    const std::string hashedNonce =
        QCryptographicHash::hash(QByteArray::fromStdString(nonce), QCryptographicHash::Sha256).toHex().toStdString();
    const std::string state = randomURLSafe(24);
    // Apple requires form_post when the name or e-mail scope is requested, so the answer cannot
    // come straight back as a query.
    const QUrl authorize = withQuery(m_config.appleAuthURL, {{"client_id", kAppleServiceID},
                                                             {"redirect_uri", m_config.appleRedirectURI()},
                                                             {"response_type", "code id_token"},
                                                             {"response_mode", "form_post"},
                                                             {"scope", "name email"},
                                                             {"state", state},
                                                             {"nonce", hashedNonce}});
    if (!m_openURL(authorize)) co_return tl::unexpected(windowFailed());
    QPointer<AuthManager> self(this);
    // Waits on the manager's own signal, which handleCallbackURL emits; nullopt after kSignInWait
    // means the user gave up.
    const std::optional<QUrl> callback = co_await qCoro(this, &AuthManager::callbackReceived, kSignInWait);
    if (!self || !callback) co_return API::Reply<void>{};

    const QUrlQuery answer(*callback);
    if (const auto error = item(answer, "error")) {
        // A cancel on Apple's page is the user's choice, not a failure, so it ends without a
        // message just as a time-out does.
        if (*error == "user_cancelled_authorize") co_return API::Reply<void>{};
        co_return tl::unexpected(API::Error{API::Failure::described("Apple: " + *error)});
    }
    const auto idToken = item(answer, "id_token");
    if (item(answer, "state") != state || !idToken || idToken->empty()) co_return tl::unexpected(invalidAnswer());

    // The name is sent even when it is empty, as it is whenever the answer has no readable "user"
    // value.
    const API::TextBody body{{"id_token", *idToken},
                             {"nonce", nonce},
                             {"name", appleDisplayName(item(answer, "user"))},
                             {"platform", API::kPlatform},
                             {"app_version", appVersion()}};
    const auto reply = co_await API::request<AuthResponse>("/v1/auth/apple", std::nullopt, body);
    if (!reply) co_return tl::unexpected(reply.error());
    if (!self) co_return API::Reply<void>{};
    apply(reply->user, reply->token);
    co_return API::Reply<void>{};
}

}  // namespace velmora

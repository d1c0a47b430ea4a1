// The Google account behind delivery: sign-in (authorisation code with PKCE through the system
// browser and a loopback redirect), the tokens in the credential store, their refresh, and
// disconnecting.
#include "delivery/GoogleDrive.h"

#include "delivery/UploadStatus.h"
#include "service/KeychainCredentialStore.h"
#include "service/LoopbackRedirect.h"
#include "util/Localized.h"
#include "util/Paths.h"
#include "util/UserDefaults.h"

#include <QCryptographicHash>
#include <QPointer>

#include <qcoro/qcorotimer.h>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <qcoro/qcorosignal.h>

#include <fstream>
#include <iterator>

namespace velmora {
namespace {

// Reads, writes and removals in the credential store all meet under this name. Changing it leaves
// tokens that are already stored unreachable.
constexpr const char* kCredentialService = "vn.kavrendo.velmora.google";
// The browser gives no sign when the user closes it; a flow left this long counts as abandoned.
constexpr std::chrono::minutes kSignInWait{5};
constexpr double kDefaultLifetime = 3600;  // seconds, when the token endpoint names none
// Taken off the lifetime, so a token granted for 3600 s counts as expired after 3540 s and is
// renewed before Google would refuse it.
constexpr double kExpiryMargin = 60;       // seconds before Google's stated end

// Only the presence of the variable counts, even with an empty value. It switches the history
// file, the legacy token file and the credential account to test names, which keeps such a run
// away from the user's own data.
bool testCatalog() { return qEnvironmentVariableIsSet("VELMORA_CATALOG"); }

// Other schemes are refused because xdg-open would hand them to whatever program is registered for
// them. True means that xdg-open started, not that a browser window appeared.
bool openWithDesktop(const QUrl& url) {
    if (url.scheme() != u"https" && url.scheme() != u"http") return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

// The URL alphabet without padding is the form PKCE prescribes for the challenge. 64 bytes become
// 86 characters, a 32-byte SHA-256 hash 43.
std::string base64URL(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

// Serves both the POST bodies and the query of the sign-in address. Names and values are escaped
// separately, so an '&' or '=' inside a value cannot split the pair, and a space becomes %20.
QByteArray formEncoded(const std::vector<std::pair<std::string, std::string>>& items) {
    QByteArray out;
    for (const auto& [name, value] : items) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(QString::fromStdString(name)) + '=' +
               QUrl::toPercentEncoding(QString::fromStdString(value));
    }
    return out;
}

// Keeps an absent parameter (none) apart from one that is present but empty.
std::optional<std::string> item(const QUrlQuery& query, const char* name) {
    if (!query.hasQueryItem(QLatin1String(name))) return std::nullopt;
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toStdString();
}

GoogleFailure plain(std::string text) { return {.text = std::move(text)}; }

// A lifetime under 60 s gives an expiry already in the past, so the next accessToken() call renews
// at once.
Date expiryFrom(const std::optional<long long>& expiresIn) {
    const double lifetime = expiresIn ? double(*expiresIn) : kDefaultLifetime;
    return {Date::now().secondsSince2001 + lifetime - kExpiryMargin};
}

using Form = std::vector<std::pair<std::string, std::string>>;

// Built outside the coroutines: GCC 12 cannot keep braced lists of literals in a coroutine frame.
QUrl authorizationURL(const AppConfig& config, const std::string& redirectURI, const std::string& challenge,
                      const std::string& state, bool photos) {
    std::string scopes = std::string("openid email ") + GoogleDrive::scope;
    if (photos) scopes += std::string(" ") + GoogleDrive::photosScope;
    QUrl url(QString::fromStdString(config.googleAuthEndpoint()));
    // The query is percent-encoded already, hence the strict mode. Offline access with forced
    // consent makes Google issue a refresh token on a repeated sign-in too, and signIn() fails
    // without one. Including granted scopes keeps an earlier Photos permission when only Drive is
    // asked for.
    url.setQuery(QString::fromLatin1(formEncoded({{"client_id", config.googleClient()},
                                                  {"redirect_uri", redirectURI},
                                                  {"response_type", "code"},
                                                  {"scope", scopes},
                                                  {"include_granted_scopes", "true"},
                                                  {"code_challenge", challenge},
                                                  {"code_challenge_method", "S256"},
                                                  {"state", state},
                                                  {"access_type", "offline"},
                                                  {"prompt", "consent"}})),
                 QUrl::StrictMode);
    return url;
}

// The redirect URI has to equal the one in the authorization request, and the verifier is the text
// whose hash went out there as the challenge; Google refuses the exchange if either differs.
Form codeExchange(const AppConfig& config, const std::string& code, const std::string& verifier,
                  const std::string& redirectURI) {
    return {{"client_id", config.googleClient()},
            {"code", code},
            {"code_verifier", verifier},
            {"grant_type", "authorization_code"},
            {"redirect_uri", redirectURI}};
}

Form refreshForm(const AppConfig& config, const std::string& refresh) {
    return {{"client_id", config.googleClient()}, {"refresh_token", refresh}, {"grant_type", "refresh_token"}};
}

}  // namespace

GoogleDrive& GoogleDrive::shared() {
    static GoogleDrive* instance = new GoogleDrive(Dependencies{});  // lives as long as the process
    return *instance;
}

// The configuration is initialised first because the endpoints are read from the member after the
// argument was moved. The chunk size is rounded down to whole 256 KiB units, with one unit as the
// minimum: 1000000 bytes become 786432, and 100 become 262144. The stored account may still be
// missing when the constructor returns; changed() announces it.
GoogleDrive::GoogleDrive(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_config(std::move(dependencies.config)),
      m_credentials(dependencies.credentials ? std::move(dependencies.credentials)
                                             : std::make_shared<KeychainCredentialStore>()),
      m_defaults(dependencies.defaults ? *dependencies.defaults : UserDefaults::standard()),
      m_historyFile(!dependencies.historyFile.empty()
                        ? dependencies.historyFile
                        : paths::appData() /
                              (testCatalog() ? "googledrive-history-test.json" : "googledrive-history.json")),
      m_legacyTokenFile(!dependencies.legacyTokenFile.empty()
                            ? dependencies.legacyTokenFile
                            : paths::appData() / (testCatalog() ? "googledrive-test.json" : "googledrive.json")),
      m_openURL(dependencies.openURL ? std::move(dependencies.openURL) : UrlOpener(openWithDesktop)),
      m_retryWait(dependencies.retryWait),
      m_sleep(dependencies.sleep ? std::move(dependencies.sleep) : [](std::chrono::milliseconds wait) -> QCoro::Task<> {
          co_await QCoro::sleepFor(wait);
      }),
      m_chunkBytes(std::max<std::int64_t>(256 << 10, dependencies.chunkBytes / (256 << 10) * (256 << 10))),
      m_api(m_config.googleDriveEndpoint()),
      m_photosAPI(m_config.googlePhotosEndpoint()),
      m_tokenURL(m_config.googleTokenEndpoint()) {
    loadTokens();
    loadHistory();
}

GoogleDrive::~GoogleDrive() = default;

std::string GoogleDrive::credentialAccount() const { return testCatalog() ? "tokens-test" : "tokens"; }

// Dropping a QCoro task does not cancel it: the coroutine runs on by itself, which is why it
// guards its own lifetime.
void GoogleDrive::loadTokens() { [[maybe_unused]] auto reading = readStoredTokens(); }

QCoro::Task<> GoogleDrive::readStoredTokens() {
    const QPointer<GoogleDrive> self(this);
    // A shared copy keeps the store alive across the waits, even if this object is destroyed
    // meanwhile.
    const std::shared_ptr<CredentialStore> credentials = m_credentials;
    const std::string account = credentialAccount();
    const auto lookup = co_await credentials->read(kCredentialService, account);
    if (!self) co_return;
    if (m_tokens) co_return;  // a sign-in while the store was read is newer
    // Only NotFound leads to the legacy file. With any other failure the file stays untouched and
    // no account appears; a secret that does not decode also leaves the account unset.
    if (lookup.status == CredentialStore::Status::Ok) {
        if (auto tokens = json::decode<Tokens>(lookup.secret)) m_tokens = std::move(*tokens);
    } else if (lookup.status == CredentialStore::Status::NotFound) {
        // An earlier version kept the tokens in a file; they move into the store once.
        std::ifstream file(m_legacyTokenFile, std::ios::binary);
        // A missing file reads as empty text, which does not decode, so nothing is migrated.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (auto tokens = json::decode<Tokens>(text)) {
            // Set before the write, so the account works in this run even when the store refuses
            // the tokens.
            m_tokens = std::move(*tokens);
            // Copied because the member cannot be read after the wait if this object is gone,
            // while the file must still be removed.
            const std::filesystem::path legacy = m_legacyTokenFile;
            const auto stored = co_await credentials->write(kCredentialService, account, text);
            // The file is the only copy until the store holds the tokens.
            if (stored == CredentialStore::Status::Ok) {
                std::error_code ignored;
                std::filesystem::remove(legacy, ignored);
            }
            if (!self) co_return;
        }
    }
    // Tested again because disconnectAccount() may have cleared the tokens while the write was
    // pending.
    if (m_tokens) {
        m_account = m_tokens->email.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "Tài khoản Google")));
        Q_EMIT changed();
    }
}

// A store that fails keeps nothing: the tokens in memory serve this run.
void GoogleDrive::saveTokens(const std::optional<Tokens>& tokens) {
    // The legacy file has to go too; otherwise the next start would find the store empty and bring
    // the forgotten account back from the file.
    if (!tokens) {
        [[maybe_unused]] auto removing = m_credentials->remove(kCredentialService, credentialAccount());
        std::error_code ignored;
        std::filesystem::remove(m_legacyTokenFile, ignored);
        return;
    }
    // The write is not awaited, so the caller goes on before the store has answered. Tokens that
    // cannot be encoded are not written.
    if (const auto text = json::encode(*tokens)) [[maybe_unused]]
        auto writing = m_credentials->write(kCredentialService, credentialAccount(), *text);
}

// Replaces the tokens as a whole, so an e-mail known from before is lost unless the new ones carry
// it. The label is read before the move empties the argument. The queue is not started here;
// signIn() does that.
void GoogleDrive::install(Tokens tokens) {
    m_account = tokens.email.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "Tài khoản Google")));
    m_tokens = std::move(tokens);
    saveTokens(m_tokens);
    Q_EMIT changed();
}

// Tokens stored without a scope text count as not granted.
bool GoogleDrive::photosGranted() const {
    return m_tokens && m_tokens->scopes && m_tokens->scopes->find(photosScope) != std::string::npos;
}

// Random data comes in 4-byte words, so the count is rounded up and the surplus dropped: 5 bytes
// draw two words and use five of their eight bytes. The result is longer than the byte count, 32
// characters for 24 bytes.
std::string GoogleDrive::randomURLSafe(int bytes) {
    if (bytes <= 0) return {};
    std::vector<quint32> words(std::size_t(bytes + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return base64URL(QByteArray(reinterpret_cast<const char*>(words.data()), bytes));
}

// The claims are the second dot-separated part of the token, in URL-safe base64 without padding.
// The standard alphabet and the padding are restored first: 10 characters get two '='. Every
// malformed step yields none, and the account then shows its general label.
std::optional<std::string> GoogleDrive::email(const std::string& idToken) {
    const QStringList parts = QString::fromStdString(idToken).split(u'.', Qt::SkipEmptyParts);
    if (parts.size() < 2) return std::nullopt;
    QString payload = parts[1];
    payload.replace(u'-', u'+').replace(u'_', u'/');
    while (payload.size() % 4 != 0) payload += u'=';
    // Decoding stops at the first bad character instead of skipping it, so a damaged payload never
    // reaches the JSON parser in part.
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray bytes = *decoded;
    const auto parsed = json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const json::Json* mail = json::member(*parsed, "email");
    if (!mail || !mail->is_string()) return std::nullopt;
    return mail->get<std::string>();
}

// One sign-in runs at a time; a second call returns false and leaves the error line alone. False
// without an error line also stands for an abandoned sign-in.
QCoro::Task<bool> GoogleDrive::connectAccount(bool photos) {
    if (m_connecting) co_return false;
    // Set before setLastError(), whose changed() signal then publishes the busy state along with
    // the cleared error.
    m_connecting = true;
    setLastError(std::nullopt);
    QPointer<GoogleDrive> self(this);
    const auto outcome = co_await signIn(photos);
    if (!self) co_return false;
    m_connecting = false;
    if (!outcome) {
        setLastError(describe(outcome.error()));
        co_return false;
    }
    Q_EMIT changed();
    co_return *outcome;
}

// The flow proper: true on success, false when the user abandoned it, or why it failed.
QCoro::Task<GoogleDrive::Reply<bool>> GoogleDrive::signIn(bool photos) {
    // PKCE allows 43 to 128 characters for the verifier. It stays in this coroutine until the code
    // exchange; only its hash passes through the browser.
    const std::string verifier = randomURLSafe(64);
    const std::string challenge =
        base64URL(QCryptographicHash::hash(QByteArray::fromStdString(verifier), QCryptographicHash::Sha256));
    const std::string state = randomURLSafe(24);
    const Failure windowFailed =
        plain(localized(QT_TRANSLATE_NOOP("Velmora", "Không mở được cửa sổ đăng nhập Google")));
    const Failure invalid = plain(localized(QT_TRANSLATE_NOOP("Velmora", "Phản hồi của Google không hợp lệ")));

    // Has to listen before the address is built, because the redirect URI comes from the listener.
    // As a local of the coroutine it lives through the wait for the browser.
    LoopbackRedirect listener(state);
    if (!listener.listen()) co_return tl::unexpected(Error{windowFailed});
    const std::string redirectURI = listener.redirectURI().toStdString();
    const QUrl authorize = authorizationURL(m_config, redirectURI, challenge, state, photos);
    // The answer arrives through the event loop, so waiting after the browser opens misses nothing.
    if (!m_openURL(authorize)) co_return tl::unexpected(Error{windowFailed});
    QPointer<GoogleDrive> self(this);
    // None after five minutes. That counts as abandoned, so it ends with false and no error
    // message.
    const std::optional<QUrl> callback = co_await qCoro(&listener, &LoopbackRedirect::received, kSignInWait);
    if (!self || !callback) co_return false;

    // The state first: only this flow's answer may end it or put words in its message.
    const QUrlQuery answer(*callback);
    // An answer without a state compares unequal as well and is refused.
    if (item(answer, "state") != state) co_return tl::unexpected(Error{invalid});
    if (const auto error = item(answer, "error"); error && !error->empty()) {
        if (*error == "access_denied")
            co_return tl::unexpected(Error{plain(localized(
                QT_TRANSLATE_NOOP("Velmora",
                                  "Google chặn quyền: tài khoản chưa có trong danh sách người thử của Velmora (Google "
                                  "Cloud → Google Auth Platform → Audience → Test users), hoặc bạn đã bấm Huỷ.")))});
        co_return tl::unexpected(Error{plain("Google: " + *error)});
    }
    const auto code = item(answer, "code");
    if (!code) co_return tl::unexpected(Error{invalid});

    const auto reply = co_await tokenRequest(codeExchange(m_config, *code, verifier, redirectURI));
    if (!self) co_return false;
    if (!reply) co_return tl::unexpected(reply.error());
    // Also catches invalid_grant, which tokenRequest() hands back as an ordinary reply without
    // tokens. Without a refresh token the connection could not outlast its first access token.
    if (!reply->accessToken || !reply->refreshToken)
        co_return tl::unexpected(
            Error{plain(localized(QT_TRANSLATE_NOOP("Velmora", "Google không cấp quyền tải ảnh lên")))});
    // The user can untick single permissions on Google's consent page and still finish the
    // sign-in. A reply that names no scope is accepted, since OAuth lets the server omit it when
    // it grants what was asked.
    if (reply->scope && reply->scope->find(scope) == std::string::npos)
        co_return tl::unexpected(Error{
            plain(localized(QT_TRANSLATE_NOOP("Velmora", "Bạn chưa cho phép Velmora lưu ảnh vào Google Drive")))});
    if (photos && reply->scope && reply->scope->find(photosScope) == std::string::npos)
        co_return tl::unexpected(Error{
            plain(localized(QT_TRANSLATE_NOOP("Velmora", "Bạn chưa cho phép Velmora thêm ảnh vào Google Photos")))});

    // Filled by position: refresh token, access token, expiry, e-mail, scopes. Reordering the
    // members of the token type would mix them up here.
    Tokens tokens{*reply->refreshToken, reply->accessToken, expiryFrom(reply->expiresIn), std::nullopt, reply->scope};
    if (reply->idToken) tokens.email = email(*reply->idToken);
    install(std::move(tokens));
    m_paused = false;
    pump();
    co_return true;
}

// Goes through API::exchange() and not send(): send() needs an access token, and getting one can
// lead back here.
QCoro::Task<GoogleDrive::Reply<GoogleDrive::TokenResponse>> GoogleDrive::tokenRequest(
    std::vector<std::pair<std::string, std::string>> form) {
    const auto url = endpoint(m_tokenURL, "");
    if (!url) co_return tl::unexpected(url.error());
    API::Outgoing outgoing{QNetworkRequest(*url), "POST", formEncoded(form)};
    outgoing.request.setTransferTimeout(60000);
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    const auto raw = co_await API::exchange(std::move(outgoing));
    if (!raw) co_return tl::unexpected(googleError(raw.error()));
    auto reply = API::decodeReply<TokenResponse>(raw->body);
    if (!reply) co_return tl::unexpected(googleError(reply.error()));
    // A token, a reply without an error, and invalid_grant go back to the caller, which knows
    // whether a sign-in code or a refresh token was refused. Any other error, such as
    // invalid_client, becomes a fatal failure with Google's description, or the bare code if there
    // is none.
    if (reply->accessToken || !reply->error || *reply->error == "invalid_grant") co_return std::move(*reply);
    co_return tl::unexpected(
        Error{GoogleFailure{.text = localized(QT_TRANSLATE_NOOP("Velmora", "Google từ chối cấp quyền: ")) +
                                    reply->errorDescription.value_or(*reply->error),
                            .fatal = true}});
}

// Uses the stored token while its expiry, margin included, lies ahead. A missing token or expiry
// leads to a refresh.
QCoro::Task<GoogleDrive::Reply<std::string>> GoogleDrive::accessToken() {
    if (!m_tokens)
        co_return tl::unexpected(Error{GoogleFailure{
            .text = localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối Google Drive")), .fatal = true}});
    // A copy: GCC 12 moves from the operand of co_return, and the stored token must stay.
    if (m_tokens->access && m_tokens->expiry && *m_tokens->expiry > Date::now())
        co_return std::string(*m_tokens->access);
    QPointer<GoogleDrive> self(this);
    const auto reply = co_await tokenRequest(refreshForm(m_config, m_tokens->refresh));
    if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
    if (!reply) co_return tl::unexpected(reply.error());
    if (!reply->accessToken) {
        // The refresh token itself was revoked or has expired, so trying again cannot help. The
        // failure carries the disconnect flag, but the tokens are left in place here.
        if (reply->error == "invalid_grant")
            co_return tl::unexpected(Error{GoogleFailure{
                .text = localized(QT_TRANSLATE_NOOP("Velmora", "Kết nối Google Drive đã hết hạn — hãy kết nối lại")),
                .fatal = true,
                .disconnect = true}});
        co_return tl::unexpected(
            Error{plain(localized(QT_TRANSLATE_NOOP("Velmora", "Không gia hạn được kết nối Google Drive")))});
    }
    // disconnectAccount() may have run during the request; there is then nothing to update, and
    // the new token must not revive the account.
    if (!m_tokens)
        co_return tl::unexpected(Error{GoogleFailure{
            .text = localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối Google Drive")), .fatal = true}});
    // Only the access token and its expiry change; the refresh token, e-mail and scopes stay as
    // the sign-in set them.
    m_tokens->access = reply->accessToken;
    m_tokens->expiry = expiryFrom(reply->expiresIn);
    saveTokens(m_tokens);
    co_return *reply->accessToken;
}

// The stored maps hold Drive ids that belong to this account, so they go with it and the next
// account starts with none.
void GoogleDrive::disconnectAccount() {
    m_tokens.reset();
    m_account.reset();
    m_queue.clear();
    m_paused = false;
    saveTokens(std::nullopt);
    for (const char* key : {kGoogleDriveFoldersKey, kGoogleDriveFilesKey, kGoogleDrivePrintsKey, kGooglePhotosAlbumsKey,
                            kGoogleDriveRootKey})
        m_defaults.remove(key);
    // The decoded copy would otherwise go on answering prints() after the stored one was removed.
    m_prints.reset();
    Q_EMIT changed();
}

// Jobs get their full number of tries back. The error is reset directly and not through
// setLastError(), so one changed() covers the whole new state before the queue starts.
void GoogleDrive::retry() {
    for (Job& job : m_queue) job.attempts = 0;
    m_lastError.reset();
    m_paused = false;
    Q_EMIT changed();
    pump();
}

void GoogleDrive::setLastError(std::optional<std::string> text) {
    m_lastError = std::move(text);
    Q_EMIT changed();
}

void GoogleDrive::setActivity(std::optional<std::string> text) {
    m_activity = std::move(text);
    Q_EMIT changed();
}

// Pushes a full snapshot on every changed(), and one at the end so the indicator is right before
// the first change. The connection ends when either object is destroyed. The retry handler holds a
// plain pointer to this object, so it may be called only while this object lives. Calling this
// twice for one indicator connects it twice.
void GoogleDrive::report(UploadStatus& status) {
    const auto publish = [this, target = QPointer<UploadStatus>(&status)] {
        if (!target) return;
        target->setState(
            {int(m_queue.size()), m_running, m_uploaded, m_tokens.has_value(), m_lastError, m_activity, m_account});
    };
    QObject::connect(this, &GoogleDrive::changed, &status, publish);
    status.setRetry([this] { retry(); });
    publish();
}

}  // namespace velmora

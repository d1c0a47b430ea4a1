/*
 * Fetches the update feed and its detached signature, checks one against the other, and publishes
 * the release when its version is newer than the running one. The constructor decides once whether
 * the updater is on; after that the timer and the user's request both enter through
 * checkForUpdates(), which starts the coroutine runCheck(). m_canCheck doubles as the published
 * state and as the guard against overlapping checks. Failures end in a log line and the text
 * carried by checkFinished.
 */
#include "Updates.h"

#include "service/Api.h"
#include "util/Localized.h"
#include "util/Log.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QPointer>

#include <openssl/evp.h>

#include <cstdlib>

#ifndef VELMORA_UPDATE_FEED
#define VELMORA_UPDATE_FEED ""
#endif
#ifndef VELMORA_UPDATE_PUBLIC_KEY
#define VELMORA_UPDATE_PUBLIC_KEY ""
#endif

namespace velmora {
namespace {

// Owned by the application object, so it goes before Qt does.
QPointer<Updates>& sharedSlot() {
    static QPointer<Updates> instance;
    return instance;
}

bool variableIsSet(const char* name) { return std::getenv(name) != nullptr; }

// Splits at the dots and accepts whole numbers of zero or more: "1.2.3" gives {1, 2, 3}. One bad
// piece rejects the whole text, so "1..2", "1.2-beta" and a number too large for long long give
// none.
std::optional<std::vector<long long>> versionPieces(const std::string& text) {
    std::vector<long long> pieces;
    for (const QString& piece : QString::fromStdString(text).split(u'.')) {
        bool ok = false;
        const long long value = piece.toLongLong(&ok);
        if (!ok || value < 0) return std::nullopt;
        pieces.push_back(value);
    }
    return pieces;
}

// The feed is a few hundred bytes and its signature 88: anything near these caps is not one.
constexpr qint64 kMaxFeedBytes = 1 << 20;
constexpr qint64 kMaxSignatureBytes = 4096;
constexpr int kIdleMs = 30'000;  // and the service client's whole-call deadline, three times that

// Through the service client's one exchange: its size cap, redirect rule and deadline.
QCoro::Task<std::optional<QByteArray>> download(QUrl url, qint64 maxBytes) {
    API::Outgoing outgoing{QNetworkRequest(url), "GET", {}, maxBytes};
    outgoing.request.setTransferTimeout(kIdleMs);
    auto exchange = API::exchange(std::move(outgoing));
    const auto reply = co_await exchange;
    // A missing reply and any status outside 200 to 299 count alike as no download, so the body of
    // an error page never reaches the signature check.
    if (!reply || reply->status < 200 || reply->status > 299) co_return std::nullopt;
    co_return reply->body;
}

}  // namespace

Updates::Config Updates::Config::builtIn() { return {VELMORA_UPDATE_FEED, VELMORA_UPDATE_PUBLIC_KEY}; }

Updates& Updates::shared() {
    if (!sharedSlot()) createShared({});
    return *sharedSlot();
}

void Updates::createShared(Dependencies dependencies) {
    if (dependencies.arguments.isEmpty() && QCoreApplication::instance())
        dependencies.arguments = QCoreApplication::arguments();
    // The old instance goes before the new one is built, so two updaters never run side by side.
    // The new one has the application object as parent, and the QPointer clears itself when that
    // parent deletes it.
    delete sharedSlot().data();
    sharedSlot() = new Updates(std::move(dependencies), QCoreApplication::instance());
}

Updates::Updates(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {
    auto& d = m_dependencies;
    if (!d.environmentHas) d.environmentHas = variableIsSet;
    if (d.currentVersion.empty()) d.currentVersion = QCoreApplication::applicationVersion().toStdString();
    // Test runs with their own catalog or defaults, and developer runs with any "--" flag.
    if (d.environmentHas("VELMORA_CATALOG") || d.environmentHas("VELMORA_DEFAULTS")) return;
    // Starts at 1 because the first argument is the program itself.
    for (qsizetype i = 1; i < d.arguments.size(); ++i)
        if (d.arguments[i].startsWith(QLatin1String("--"))) return;
    // Off without a signed feed: the key that checks the feed and the feed itself.
    if (d.config.publicKey.empty() || d.config.feedURL.empty()) return;
    m_on = true;
    // Starting the timer makes no check of its own: the first scheduled one comes a full interval,
    // 24 hours, later. The early returns above leave the timer stopped and m_canCheck false.
    m_schedule.setInterval(kCheckIntervalMs);
    connect(&m_schedule, &QTimer::timeout, this, &Updates::checkForUpdates);
    m_schedule.start();
    setCanCheck(true);
}

Updates::~Updates() = default;

void Updates::setCanCheck(bool value) {
    m_canCheck = value;
    Q_EMIT canCheckChanged();
}

void Updates::checkForUpdates() {
    // m_canCheck is false while runCheck() is under way, so a timer tick during a check the user
    // asked for is dropped, not queued.
    if (!m_on || !m_canCheck) return;
    runCheck();
}

QCoro::Task<> Updates::runCheck() {
    setCanCheck(false);
    QString error;
    const auto feedURL = API::checkedURL(m_dependencies.config.feedURL);
    // The suffix is added to the address as text, so a feed at "/feed.json" has its signature at
    // "/feed.json.sig".
    const auto signatureURL = API::checkedURL(m_dependencies.config.feedURL + ".sig");
    if (!feedURL || !signatureURL) {
        error = QStringLiteral("The update feed address is not https");
    } else {
        auto feedDownload = download(*feedURL, kMaxFeedBytes);
        const auto feed = co_await feedDownload;
        auto signatureDownload = download(*signatureURL, kMaxSignatureBytes);
        const auto signature = co_await signatureDownload;
        if (!feed || !signature) {
            error = QStringLiteral("The update feed could not be read");
        } else if (!verify(*feed, QByteArray::fromBase64(signature->trimmed()), m_dependencies.config.publicKey)) {
            // Nothing from an unverified feed is used, not even its version number.
            error = QStringLiteral("The update feed's signature does not match");
        } else {
            auto release = readUpdateFeed(std::string_view(feed->constData(), std::size_t(feed->size())));
            if (!release) {
                error = QStringLiteral("The update feed names no version");
            } else if (isNewer(release->version, m_dependencies.currentVersion)) {
                // Set only here: a release found by an earlier check stays available when a later
                // check fails or finds nothing newer.
                m_available = std::move(*release);
                Q_EMIT availableChanged();
            }
        }
    }
    if (!error.isEmpty()) Log::warning("updates", error.toStdString());
    // Every branch above falls through to here, so a failed check can be repeated. It comes before
    // checkFinished so that a handler of that signal can already start another check.
    setCanCheck(true);
    Q_EMIT checkFinished(error);
}

bool Updates::verify(const QByteArray& message, const QByteArray& signature, const std::string& publicKeyBase64) {
    const QByteArray key = QByteArray::fromBase64(QByteArray::fromStdString(publicKeyBase64));
    // The raw sizes Ed25519 fixes for a public key and a signature; base64 text that decodes to
    // another length is rejected before OpenSSL sees it.
    if (key.size() != 32 || signature.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                    std::size_t(key.size())),
        EVP_PKEY_free);
    if (!publicKey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest argument is null because Ed25519 hashes internally, and for the same reason the
    // message goes through the one-shot EVP_DigestVerify. Only a result of 1 is a match; 0 and
    // negative values are both failures.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            std::size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                            std::size_t(message.size())) == 1;
}

bool Updates::isNewer(const std::string& candidate, const std::string& current) {
    const auto a = versionPieces(candidate);
    const auto b = versionPieces(current);
    if (!a || !b) return false;
    // The shorter version is padded with zeros: "1.2" against "1.2.0" is equal and so not newer,
    // while "1.2.1" against "1.2" compares 1 with 0 in the third place and is newer.
    const std::size_t count = std::max(a->size(), b->size());
    for (std::size_t i = 0; i < count; ++i) {
        const long long x = i < a->size() ? (*a)[i] : 0;
        const long long y = i < b->size() ? (*b)[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

}  // namespace velmora

/*
 * Runs Updates against a local HTTP server and keys generated at run time with OpenSSL. SigningKey
 * signs a feed, FeedServer hands out that feed and its ".sig" neighbour, and dependencies() fills
 * in a made-up launch: arguments, environment and a current version of 1.4.2. Checks finish
 * asynchronously, so a test attaches a QSignalSpy to checkFinished before it calls
 * checkForUpdates, then waits. The signal's first argument is the error text, empty when the check
 * succeeded.
 */
#include "shell/Updates.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <openssl/evp.h>

#include <map>
#include <memory>

namespace velmora {
namespace {

// An Ed25519 key pair made for the test.
struct SigningKey {
    SigningKey() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        // Must start null: EVP_PKEY_keygen then allocates the key itself, and the reset below
        // takes ownership of it.
        EVP_PKEY* made = nullptr;
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &made);
        key.reset(made);
    }
    std::string publicBase64() const {
        unsigned char raw[32];
        // Goes in as the size of the buffer and comes back as the bytes written: 32 for Ed25519,
        // which become 44 base64 characters.
        std::size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(key.get(), raw, &length);
        return QByteArray(reinterpret_cast<const char*>(raw), qsizetype(length)).toBase64().toStdString();
    }
    QByteArray sign(const QByteArray& message) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        // Ed25519 does its own hashing, so the digest argument has to be null, and the whole
        // message is signed in one call with no update step.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        unsigned char signature[64];
        std::size_t length = sizeof signature;
        EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.constData()),
                       std::size_t(message.size()));
        return QByteArray(reinterpret_cast<const char*>(signature), qsizetype(length));
    }
    // The deleter is a plain function pointer, so it has to be given even while the pointer is
    // still null. Owning the key this way also makes SigningKey impossible to copy.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
};

// Serves fixed bodies by path on 127.0.0.1, one request per connection.
class FeedServer {
public:
    FeedServer() {
        // With no port given the system picks a free one, which url() reads back, so servers never
        // compete for a fixed port.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is also the context object, so the handler goes away together with it.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                // The path is the second word of the request line: "GET /feed.json HTTP/1.1" gives
                // "/feed.json". value() returns an empty array when there is no second word,
                // instead of asserting.
                const QByteArray path = request.split(' ').value(1);
                // Looked up at each request, so a test can swap a body between two checks on the
                // same server.
                const auto found = files.find(path.toStdString());
                const QByteArray body = found == files.end() ? QByteArray() : found->second;
                socket->write((found == files.end() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                              QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                // Closes only after the written bytes have gone out, so the body is not cut off.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    // Keys include the leading slash, as in the request line; a path that is not here gets a 404.
    std::map<std::string, QByteArray> files;

private:
    QTcpServer m_server;
};

// The defaults describe a plain launch: just the program name and no environment variable set.
Updates::Dependencies dependencies(
    Updates::Config config, QStringList arguments = {"velmora"},
    std::function<bool(const char*)> environmentHas = [](const char*) { return false; }) {
    return {.config = std::move(config),
            .arguments = std::move(arguments),
            .environmentHas = std::move(environmentHas),
            .currentVersion = "1.4.2"};
}

TEST(UpdatesTest, TheUpdaterRunsOnlyInARealLaunchWithASignedFeed) {
    // Only the public half is kept. No check runs in this test, so nothing has to be signed.
    const Updates::Config signed_{"https://updates.velmora.example/feed.json", SigningKey().publicBase64()};
    const struct {
        Updates::Config config;
        QStringList arguments;
        const char* variable;
        bool on;
        const char* why;
    } cases[] = {
        {signed_, {"velmora"}, nullptr, true, "a plain launch with a feed and its key"},
        {signed_, {"velmora", "--window"}, nullptr, false, "any developer flag"},
        {signed_, {"velmora", "photo.jpg", "--snapshot", "x.png"}, nullptr, false, "a flag after a file"},
        {signed_, {"velmora"}, "VELMORA_DEFAULTS", false, "a test defaults suite"},
        {signed_, {"velmora"}, "VELMORA_CATALOG", false, "a test catalog"},
        {{signed_.feedURL, ""}, {"velmora"}, nullptr, false, "no public key"},
        {{"", signed_.publicKey}, {"velmora"}, nullptr, false, "no feed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A std::string cannot be made from a null pointer, hence the fallback for rows without a
        // variable. It is declared before the Updates object, whose callback refers to it.
        const std::string variable = c.variable ? c.variable : "";
        Updates updates(dependencies(c.config, c.arguments, [&](const char* name) { return name == variable; }));
        EXPECT_EQ(updates.isOn(), c.on);
        EXPECT_EQ(updates.canCheck(), c.on);
    }
}

TEST(UpdatesTest, SignaturesAndVersions) {
    SigningKey key, other;
    const QByteArray feed = R"({"version":"1.5.0"})";
    const QByteArray signature = key.sign(feed);
    // The signature covers the exact bytes of the feed: below, one added space is enough to make
    // it fail.
    EXPECT_TRUE(Updates::verify(feed, signature, key.publicBase64()));
    EXPECT_FALSE(Updates::verify(feed + " ", signature, key.publicBase64())) << "a changed feed";
    EXPECT_FALSE(Updates::verify(feed, signature, other.publicBase64())) << "another key";
    EXPECT_FALSE(Updates::verify(feed, signature.left(63), key.publicBase64())) << "a cut signature";
    EXPECT_FALSE(Updates::verify(feed, signature, "bm90IGEga2V5")) << "not a key";

    const struct {
        const char* candidate;
        const char* current;
        bool newer;
    } versions[] = {
        {"1.5.0", "1.4.2", true},   {"1.10", "1.9", true}, {"1.4.2", "1.4.2", false}, {"1.4", "1.4.0", false},
        {"1.4.2.1", "1.4.2", true}, {"0.9", "1.0", false}, {"1.x", "1.0", false},     {"", "1.0", false},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(std::string(v.candidate) + " vs " + v.current);
        EXPECT_EQ(Updates::isNewer(v.candidate, v.current), v.newer);
    }
}

TEST(UpdatesTest, ACheckTrustsOnlyAFeedWhoseSignatureMatches) {
    SigningKey key, forger;
    FeedServer server;
    const QByteArray feed = R"({"version":"1.5.0","notes":"Nhanh hơn","download":"https://velmora.example/1.5.0"})";
    server.files["/feed.json"] = feed;
    // The signature is served as base64 text, while verify() takes the raw 64 bytes.
    server.files["/feed.json.sig"] = forger.sign(feed).toBase64();
    Updates updates(dependencies({server.url("/feed.json"), key.publicBase64()}));
    ASSERT_TRUE(updates.canCheck());

    QSignalSpy finished(&updates, &Updates::checkFinished);
    updates.checkForUpdates();
    // The reply needs the event loop, which has not run since the call, so the check is certainly
    // still under way here.
    EXPECT_FALSE(updates.canCheck()) << "no second check while one runs";
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(finished[0][0].toString().isEmpty());
    EXPECT_FALSE(updates.available()) << "nothing from a feed signed by another key";
    EXPECT_TRUE(updates.canCheck());

    server.files["/feed.json.sig"] = key.sign(feed).toBase64();
    // The same object checks again, which shows that a rejected feed does not block a later good
    // one. Its result is the spy's second entry.
    updates.checkForUpdates();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(finished[1][0].toString(), "");
    ASSERT_TRUE(updates.available());
    EXPECT_EQ(updates.available()->version, "1.5.0");
    EXPECT_EQ(updates.availableVersion(), "1.5.0");
}

TEST(UpdatesTest, AFeedOrSignatureBeyondItsCapIsNotRead) {
    SigningKey key;
    const QByteArray feed = R"({"version":"1.5.0"})";
    // 2 << 20 is 2,097,152 spaces. As the signature covers them too, size is the only ground for
    // refusing this feed.
    const QByteArray padded = feed + QByteArray(2 << 20, ' ');  // valid JSON, still signed
    const struct {
        QByteArray feed;
        QByteArray signature;
        const char* why;
    } cases[] = {
        {padded, key.sign(padded).toBase64(), "a feed of 2 MB"},
        {feed, key.sign(feed).toBase64() + QByteArray(64 << 10, '\n'), "a signature of 64 kB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FeedServer server;
        server.files["/feed.json"] = c.feed;
        server.files["/feed.json.sig"] = c.signature;
        Updates updates(dependencies({server.url("/feed.json"), key.publicBase64()}));
        QSignalSpy finished(&updates, &Updates::checkFinished);
        updates.checkForUpdates();
        ASSERT_TRUE(finished.wait(30000));
        EXPECT_EQ(finished[0][0].toString(), "The update feed could not be read");
        EXPECT_FALSE(updates.available());
    }
}

// A signed feed of the wrong shape fails the check with a reason, and the updater can check again;
// a key of another type once threw inside the check and left the menu item off for good.
TEST(UpdatesTest, ASignedFeedOfTheWrongShapeFailsItsCheckOnly) {
    // An absent or null notes or download reads as empty, but a value of another type rejects the
    // whole feed. The version has to be a string, so the number 16 is refused.
    const struct {
        const char* feed;
        std::optional<Updates::Release> read;
    } cases[] = {
        {R"({"version":"1.6","notes":"N","download":"https://d.example/1.6"})",
         Updates::Release{"1.6", "N", "https://d.example/1.6"}},
        {R"({"version":"1.6"})", Updates::Release{"1.6", "", ""}},
        {R"({"version":"1.6","notes":null})", Updates::Release{"1.6", "", ""}},
        {R"({"version":"1.6","notes":5})", std::nullopt},
        {R"({"version":"1.6","download":["https://d.example"]})", std::nullopt},
        {R"({"version":16})", std::nullopt},
        {R"(["1.6"])", std::nullopt},
        {"", std::nullopt},
    };
    SigningKey key;
    FeedServer server;
    // One updater serves all rows, so a row that left it stuck would fail the canCheck() of the
    // next.
    Updates updates(dependencies({server.url("/feed.json"), key.publicBase64()}));
    QSignalSpy finished(&updates, &Updates::checkFinished);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feed);
        // The parser is tried directly first, then the same bytes go through a full signed check,
        // and both must agree.
        EXPECT_EQ(readUpdateFeed(c.feed), c.read);
        server.files["/feed.json"] = c.feed;
        server.files["/feed.json.sig"] = key.sign(c.feed).toBase64();
        ASSERT_TRUE(updates.canCheck());
        const auto before = finished.size();
        updates.checkForUpdates();
        ASSERT_TRUE(finished.wait(30000));
        // Exactly one checkFinished for each check, on failure as well as on success.
        ASSERT_EQ(finished.size(), before + 1);
        EXPECT_EQ(finished.back()[0].toString().isEmpty(), c.read.has_value())
            << finished.back()[0].toString().toStdString();
        EXPECT_TRUE(updates.canCheck());
    }
}

}  // namespace
}  // namespace velmora

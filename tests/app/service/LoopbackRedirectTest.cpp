/*
 * Checks the sign-in callback on two levels: redirectCallback is given raw request heads as text,
 * and a listening LoopbackRedirect is reached through real TCP sockets. The socket test first lets
 * one client stall, then sends a complete request to the same port, so both must meet one and the
 * same listener.
 */
#include "WaitFor.h"
#include "service/LoopbackRedirect.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace velmora {
namespace {

TEST(LoopbackRedirect, OnlyAGetOfTheRedirectPathIsACallback) {
    const struct {
        QByteArray head;
        bool callback;
        const char* why;
    } cases[] = {
        {"GET /oauth2redirect?code=a&state=s HTTP/1.1\r\nHost: x\r\n\r\n", true, "the browser's request"},
        {"POST /oauth2redirect?code=a HTTP/1.1\r\n\r\n", false, "another method"},
        {"GET /other?code=a HTTP/1.1\r\n\r\n", false, "another path"},
        {"GET http://evil.test/oauth2redirect HTTP/1.1\r\n\r\n", false, "an absolute target"},
        {"GET //evil.test/oauth2redirect HTTP/1.1\r\n\r\n", false, "a target naming another host"},
        {"GET /oauth2redirect\r\n\r\n", false, "no protocol"},
        {"", false, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto callback = redirectCallback(c.head, 4242);
        EXPECT_EQ(callback.has_value(), c.callback);
        if (callback) {
            EXPECT_EQ(callback->host(), "127.0.0.1");
        }
    }
}

TEST(LoopbackRedirect, AConnectionThatNeverFinishesItsHeadIsClosed) {
    LoopbackRedirect listener("state-1");
    listener.setHeadTimeout(std::chrono::milliseconds(50));
    ASSERT_TRUE(listener.listen());
    const QUrl uri(listener.redirectURI());
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, quint16(uri.port()));
    ASSERT_TRUE(slow.waitForConnected(5000));
    // Path, state and code are all right here; what is missing is the blank line that ends a head.
    slow.write("GET /oauth2redirect?state=state-1&code=x HTTP/1.1\r\nHost: 127");  // and nothing more
    ASSERT_TRUE(test::waitFor([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 10000));

    // The listener still waits for its own callback.
    QSignalSpy received(&listener, &LoopbackRedirect::received);
    QTcpSocket browser;
    browser.connectToHost(QHostAddress::LocalHost, quint16(uri.port()));
    ASSERT_TRUE(browser.waitForConnected(5000));
    browser.write("GET /oauth2redirect?state=state-1&code=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Client and listener share this thread, so the request is sent and read only while wait()
    // runs the event loop.
    ASSERT_TRUE(received.wait(10000));
    EXPECT_EQ(received.count(), 1);
}

}  // namespace
}  // namespace velmora

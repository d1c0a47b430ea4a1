// A reply that drips a byte now and then keeps the idle timer happy for ever: only the whole-call
// deadline ends it.
#include "WaitFor.h"
#include "delivery/UploadCalls.h"
#include "service/Api.h"

#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velmora {
namespace {

// Answers every request on 127.0.0.1 with a long body, one byte every 50 ms.
class DrippingServer {
public:
    // The headers promise 1,000,000 bytes, which at one byte every 50 ms would take about 50,000
    // seconds. No test can therefore see the reply finish by itself.
    DrippingServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // One request may arrive in several pieces, each with its own readyRead. The
                // property makes sure that a connection gets one set of headers and one timer.
                if (socket->property("answering").toBool()) return;
                socket->setProperty("answering", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n[");
                // The timer is a child of the socket, so the drip stops when the socket is deleted
                // after the disconnect.
                auto* drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                drip->start(50);
            });
        });
    }
    QUrl url() const { return QUrl("http://127.0.0.1:" + QString::number(m_server.serverPort()) + "/slow"); }

private:
    QTcpServer m_server;
};

// The result is written through the pointer only once the exchange has ended, so the caller's
// optional must still exist then. The request comes by value, so the coroutine owns it while
// suspended.
QCoro::Task<> exchangeInto(API::Outgoing outgoing, std::optional<API::Reply<API::RawReply>>* result) {
    auto exchange = API::exchange(std::move(outgoing));
    *result = co_await exchange;
}

TEST(ApiDeadline, EndsACallWhoseReplyNeverFinishes) {
    DrippingServer server;
    // The idle time-outs are far longer than the 50 ms between bytes, so they never run out. The
    // first two rows should end after 0.4 s and the last after 3 × 200 ms = 0.6 s.
    const struct {
        QByteArray method;
        QByteArray body;
        int idleMs;
        double deadline;
        const char* why;
    } cases[] = {
        {"GET", {}, 2000, 0.4, "a GET with its own deadline"},
        {"POST", R"({"items":[]})", 2000, 0.4, "a POST with a body"},
        {"GET", {}, 200, 0, "no deadline named: three times the idle time-out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        API::Outgoing outgoing{QNetworkRequest(server.url()), c.method, c.body, API::kMaxJSONReply, c.deadline};
        outgoing.request.setTransferTimeout(c.idleMs);
        std::optional<API::Reply<API::RawReply>> result;
        [[maybe_unused]] auto task = exchangeInto(std::move(outgoing), &result);
        // The 10 s limit only keeps a missing deadline from hanging the test run; the expected
        // ends come well before it.
        ASSERT_TRUE(test::waitFor([&] { return result.has_value(); }, 10000)) << "still waiting for the reply";
        ASSERT_FALSE(*result);
        const auto* transport = std::get_if<API::TransportError>(&result->error());
        ASSERT_TRUE(transport);
        EXPECT_EQ(transport->code, int(QNetworkReply::TimeoutError));
    }
}

TEST(ApiDeadline, EveryKindOfCallHasOne) {
    // Idle time-outs are set in milliseconds but deadlines come back in seconds: 20000 ms times
    // three is 60. A time-out of 0 has nothing to multiply and takes the default, and a deadline
    // named by the request wins over both.
    QNetworkRequest idle20;
    idle20.setTransferTimeout(20000);
    QNetworkRequest none;
    none.setTransferTimeout(0);
    EXPECT_EQ(API::deadlineOf({idle20, "GET", {}}), 60) << "JSON calls";
    EXPECT_EQ(API::deadlineOf({none, "GET", {}}), API::kDefaultDeadline) << "a request without an idle time-out";
    EXPECT_EQ(API::deadlineOf({idle20, "GET", {}, API::kMaxJSONReply, 5}), 5) << "the request's own";
    EXPECT_EQ(upload::deadlineFor(upload::kCallTimeout), 60) << "add, done, parts";
    EXPECT_EQ(upload::deadlineFor(upload::kCopyTimeout), 180) << "thumbnail and view copies";
    EXPECT_EQ(upload::deadlineFor(upload::kLargeTimeout), upload::kLargeDeadline) << "full-size copies, video parts";
}

}  // namespace
}  // namespace velmora

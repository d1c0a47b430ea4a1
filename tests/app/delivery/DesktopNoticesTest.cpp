/*
 * Runs DesktopNotices against a pretend notification service on a message bus started for the
 * test, so both the calls it sends and the clicks it gets can be checked. SetUp starts the daemon,
 * reads its address and registers the fake under the standard service name; a test then connects
 * the app's side to the same address. A Notify call goes through the daemon into the fake's list,
 * and click() sends a signal the other way. Both directions pass through another process, so the
 * tests wait for an effect before they look at it.
 */
#include "WaitFor.h"
#include "delivery/DesktopNotices.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// The desktop's notification service as far as notices go: it keeps each Notify call and answers
// with an id, the one it replaces when asked to.
class FakeNotificationServer : public QDBusVirtualObject {
public:
    // The arguments of one Notify call that the tests look at; the app name, icon and timeout are
    // dropped.
    struct Shown {
        uint replaces = 0;
        QString summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    std::vector<Shown> shown;
    // Without "body-markup" this is a server that shows bodies as plain text; a test that wants
    // markup adds it before DesktopNotices is made.
    QStringList capabilities{QStringLiteral("actions")};
    // Raised before use, so the first notice gets 42 and the next new one 43. The ids the tests
    // click on rest on this.
    uint nextId = 41;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the call unhandled, and Qt then answers it with a D-Bus error.
        if (message.interface() != "org.freedesktop.Notifications") return false;
        if (message.member() == "GetCapabilities") {
            connection.send(message.createReply(capabilities));
            return true;
        }
        if (message.member() != "Notify") return false;
        const QList<QVariant> args = message.arguments();
        if (args.size() != 8) return false;
        // Positions follow the Notify signature: 1 is the id to replace, 3 the summary, 4 the
        // body, 5 the actions. The hints at 6 arrive still marshalled, hence the cast.
        shown.push_back({args[1].toUInt(), args[3].toString(), args[4].toString(), args[5].toStringList(),
                         qdbus_cast<QVariantMap>(args[6])});
        const uint id = shown.back().replaces ? shown.back().replaces : ++nextId;
        connection.send(message.createReply(QVariant::fromValue(id)));
        return true;
    }
};

// A private message bus of the test's own, so nothing reaches the desktop.
class DesktopNoticesTest : public testing::Test {
protected:
    void SetUp() override {
        // With --nofork the daemon stays this process's child, so TearDown's kill reaches it;
        // --print-address puts the address on its output.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is needed for this test";
        ASSERT_TRUE(test::waitFor([&] { return daemon.canReadLine(); }, 10000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        server = QDBusConnection::connectToBus(address, "notification-server");
        ASSERT_TRUE(server.registerService("org.freedesktop.Notifications"));
        ASSERT_TRUE(server.registerVirtualObject("/org/freedesktop/Notifications", &fake));
    }
    void TearDown() override {
        // Qt keeps connections by name. Without this the next test would get the old connection
        // back instead of one to its own daemon.
        QDBusConnection::disconnectFromBus("notification-server");
        QDBusConnection::disconnectFromBus("app");
        daemon.kill();
        daemon.waitForFinished();
    }
    void click(uint id, const char* action) {
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         "org.freedesktop.Notifications", "ActionInvoked");
        signal << id << QString::fromLatin1(action);
        server.send(signal);
    }

    QProcess daemon;
    QString address;
    // Names a connection that was never opened, so it is unconnected until SetUp assigns the real
    // one.
    QDBusConnection server{QStringLiteral("none")};
    FakeNotificationServer fake;
};

TEST_F(DesktopNoticesTest, ANoticeOfTheSameAlbumReplacesTheOlderAndAClickOpensIt) {
    DesktopNotices notices(QDBusConnection::connectToBus(address, "app"));
    ASSERT_TRUE(notices.available());
    notices.post({.identifier = "sel-g1", .title = "Khách đã chọn ảnh ♥", .body = "Cưới <An>: 2 ảnh", .gallery = "g1"});
    ASSERT_TRUE(test::waitFor([&] { return fake.shown.size() == 1; }, 10000));
    EXPECT_EQ(fake.shown[0].summary, QStringLiteral("Khách đã chọn ảnh ♥"));
    EXPECT_EQ(fake.shown[0].body, QStringLiteral("Cưới <An>: 2 ảnh")) << "a server without markup shows it as typed";
    EXPECT_EQ(fake.shown[0].replaces, 0u);
    EXPECT_EQ(fake.shown[0].actions.value(0), QStringLiteral("default"));
    EXPECT_EQ(fake.shown[0].hints.value("desktop-entry").toString(), QStringLiteral("velmora"));

    QSignalSpy activated(&notices, &NoticeCenter::activated);
    click(42, "default");
    ASSERT_TRUE(activated.wait(10000));
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("g1"));

    notices.post({.identifier = "sel-g1", .title = "t", .body = "Cưới An: 3 ảnh", .gallery = "g1"});
    ASSERT_TRUE(test::waitFor([&] { return fake.shown.size() == 2; }, 10000));
    EXPECT_EQ(fake.shown[1].replaces, 42u);
    notices.post({.identifier = "sel-g2", .title = "t", .body = "b", .gallery = "g2"});
    ASSERT_TRUE(test::waitFor([&] { return fake.shown.size() == 3; }, 10000));
    EXPECT_EQ(fake.shown[2].replaces, 0u) << "another album's notice is its own";

    // 99 was never given out and "other" is not the default action. The valid click goes last on
    // the same connection, so once it arrives the two before it have been handled.
    click(99, "default");
    click(43, "other");
    click(43, "default");
    ASSERT_TRUE(activated.wait(10000));
    ASSERT_EQ(activated.count(), 2) << "unknown notices and other actions open nothing";
    EXPECT_EQ(activated.at(1).at(0).toString(), QStringLiteral("g2"));
}

TEST_F(DesktopNoticesTest, AServerThatReadsMarkupGetsTheBodyEscaped) {
    fake.capabilities << QStringLiteral("body-markup");
    DesktopNotices notices(QDBusConnection::connectToBus(address, "app"));
    notices.post({.identifier = "sel-g1", .title = "t", .body = "<b>An</b> & Bình", .gallery = "g1"});
    ASSERT_TRUE(test::waitFor([&] { return fake.shown.size() == 1; }, 10000));
    EXPECT_EQ(fake.shown[0].body, QStringLiteral("&lt;b&gt;An&lt;/b&gt; &amp; Bình"));
}

// The post at the end has nothing to check but that it returns without a bus.
TEST(DesktopNoticesWithoutABus, StaySilent) {
    DesktopNotices notices(QDBusConnection(QStringLiteral("not connected")));
    EXPECT_FALSE(notices.available());
    notices.post({.identifier = "sel-g1", .title = "t", .body = "b", .gallery = "g1"});
}

}  // namespace
}  // namespace velmora

#include "shell/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <array>
#include <memory>
#include <vector>

namespace velmora {
namespace {

// The login manager as far as idle locks go: each lock is the write end of a pipe whose read
// end stays here, so a lock given back shows as the end of the pipe.
class FakeLoginManager : public QDBusVirtualObject {
public:
    struct Asked {
        QString what, who, why, mode;
    };
    std::vector<Asked> asked;
    std::vector<int> readEnds;

    ~FakeLoginManager() override {
        for (int fd : readEnds) ::close(fd);
    }
    // True while the n-th lock is held by someone.
    bool held(std::size_t n) const {
        char byte;
        return ::read(readEnds.at(n), &byte, 1) < 0 && errno == EAGAIN;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.login1.Manager" || message.member() != "Inhibit") return false;
        const QList<QVariant> args = message.arguments();
        if (args.size() != 4) return false;
        asked.push_back({args[0].toString(), args[1].toString(), args[2].toString(), args[3].toString()});
        std::array<int, 2> ends{};
        if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
        ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
        readEnds.push_back(ends[0]);
        {
            const QDBusUnixFileDescriptor lock(ends[1]);  // a duplicate travels in the reply
            connection.send(message.createReply(QVariant::fromValue(lock)));
        }
        ::close(ends[1]);
        return true;
    }
};

// A private message bus of the test's own, so nothing reaches the real login manager.
class SleepInhibitorTest : public testing::Test {
protected:
    void SetUp() override {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is needed for this test";
        ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.canReadLine(); }, 10000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    void TearDown() override {
        for (const QString& name : connections) QDBusConnection::disconnectFromBus(name);
        daemon.kill();
        daemon.waitForFinished();
    }
    QDBusConnection connect(const QString& name) {
        connections.push_back(name);
        return QDBusConnection::connectToBus(address, name);
    }
    void serveLoginManager() {
        QDBusConnection bus = connect("login-manager");
        ASSERT_TRUE(bus.registerService("org.freedesktop.login1"));
        ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/login1", &manager));
    }

    QProcess daemon;
    QString address;
    std::vector<QString> connections;
    FakeLoginManager manager;
};

TEST_F(SleepInhibitorTest, HoldsAnIdleLockUntilReleased) {
    serveLoginManager();
    SleepInhibitor inhibitor(connect("app"));
    inhibitor.hold(true, "Xuất ảnh");
    inhibitor.hold(true, "Xuất ảnh");
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.locked(); }, 30000));
    ASSERT_EQ(manager.asked.size(), 1u) << "one lock however often it is asked for while held";
    EXPECT_EQ(manager.asked[0].what, "idle") << "idle actions wait; a sleep the user asks for does not";
    EXPECT_EQ(manager.asked[0].who, "Velmora Photo");
    EXPECT_EQ(manager.asked[0].why, "Xuất ảnh");
    EXPECT_EQ(manager.asked[0].mode, "block");
    EXPECT_TRUE(manager.held(0));

    inhibitor.hold(false, "Xuất ảnh");
    EXPECT_FALSE(inhibitor.locked());
    // The bus library lets go of its copy of the answer once it has been dealt with.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.held(0); }, 30000)) << "the lock ends when it is given back";
}

TEST_F(SleepInhibitorTest, ALockArrivingAfterItsReleaseIsGivenBackAtOnce) {
    serveLoginManager();
    SleepInhibitor inhibitor(connect("app"));
    inhibitor.hold(true, "Xuất ảnh");
    inhibitor.hold(false, "Xuất ảnh");  // before the answer arrives
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.readEnds.size() == 1 && !manager.held(0); }, 30000));
    EXPECT_FALSE(inhibitor.locked());
}

TEST_F(SleepInhibitorTest, WithoutALoginManagerNothingIsHeldAndNothingBreaks) {
    SleepInhibitor inhibitor(connect("app"));
    QSignalSpy refused(&inhibitor, &SleepInhibitor::refused);
    inhibitor.hold(true, "Xuất ảnh");
    ASSERT_TRUE(refused.wait(30000)) << "the bus answers with an error, which leaves no lock";
    EXPECT_FALSE(inhibitor.locked());
    EXPECT_TRUE(inhibitor.held());
    inhibitor.hold(false, "Xuất ảnh");
}

}  // namespace
}  // namespace velmora

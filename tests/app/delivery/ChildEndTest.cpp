// A driver killed in the middle of a run (a test's time limit, kill -9 of the bench) leaves none
// of the children it started running on: neither an app life it forked nor the test service.
#include "../library/ChildProcess.h"
#include "LiveRoadSoak.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace velmora {
namespace {

// Runs in the driver: starts the child and writes its pid to `out`.
using Start = std::function<void(int out)>;

void writePid(int out, pid_t pid) { (void)!::write(out, &pid, sizeof pid); }

// Whether the process ends within `ms`; it need not be a child of this one.
bool endsWithin(int pidfd, int ms) {
    pollfd ended{pidfd, POLLIN, 0};
    return ::poll(&ended, 1, ms) > 0;
}

struct KilledDriver : ::testing::Test {
    // The children a killed driver leaves come to this process, which can then wait for them.
    void SetUp() override { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    void TearDown() override { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }

    // Starts a driver that starts a child, kills the driver with SIGKILL, and tells whether the
    // child ended within a few seconds of it.
    bool childEndsWithDriver(const Start& start) {
        int pipe[2];
        if (::pipe(pipe) != 0) return false;
        const pid_t driver = ::fork();
        if (driver == 0) {
            ::close(pipe[0]);
            start(pipe[1]);
            for (;;) ::pause();  // until the kill
        }
        ::close(pipe[1]);
        pid_t child = -1;
        pollfd said{pipe[0], POLLIN, 0};
        if (::poll(&said, 1, 20'000) > 0) (void)!::read(pipe[0], &child, sizeof child);
        ::close(pipe[0]);
        const int pidfd = child > 0 ? int(::syscall(SYS_pidfd_open, child, 0)) : -1;
        ::kill(driver, SIGKILL);
        ::waitpid(driver, nullptr, 0);
        if (pidfd < 0) {
            ADD_FAILURE() << "the driver named no child that runs";
            return false;
        }
        const bool ended = endsWithin(pidfd, 10'000);
        if (!ended) ::kill(child, SIGKILL);
        ::close(pidfd);
        ::waitpid(child, nullptr, 0);
        return ended;
    }
};

TEST_F(KilledDriver, TakesItsChildrenWithIt) {
    const struct {
        const char* what;
        Start start;
    } cases[] = {
        {"an app life in a forked child",
         [](int out) {
             test::runInChild(
                 [out] {
                     writePid(out, ::getpid());
                     for (;;) ::pause();
                     return 0;
                 },
                 120'000, std::nullopt);
         }},
        {"a program started as the test service is",
         [](int out) {
             QProcess process;
             process.setProgram(QStringLiteral("sleep"));
             process.setArguments({QStringLiteral("120")});
             soak::endWithDriver(process);
             process.start();
             if (process.waitForStarted(10'000)) writePid(out, pid_t(process.processId()));
             for (;;) ::pause();
         }},
    };
    for (const auto& c : cases) EXPECT_TRUE(childEndsWithDriver(c.start)) << c.what;
}

}  // namespace
}  // namespace velmora

#include "ChildProcess.h"

#include "util/BackgroundThreads.h"

#include <oneapi/tbb/global_control.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace velmora::test {

namespace {

// A forked child has none of the parent's threads but keeps the task scheduler's belief in its
// workers, and a lock one of them held; work the child hands the scheduler can then wait forever.
// The parent lets its workers go first, and the child starts a scheduler of its own.
void releaseSchedulerWorkers() {
    oneapi::tbb::task_scheduler_handle handle{oneapi::tbb::attach{}};
    (void)oneapi::tbb::finalize(handle, std::nothrow);
}

constexpr int kChildLimitMs = 60'000;

}  // namespace

ChildEnd runInChild(const std::function<int()>& body) { return runInChild(body, kChildLimitMs, std::nullopt); }

ChildEnd runInChild(const std::function<int()>& body, int limitMs, std::optional<int> killAfterMs) {
    const pid_t parent = ::getpid();
    // The background threads let go with no queue's thread starting them again until the fork: the
    // test's own library keeps working beside it.
    const pid_t child = forkWithoutBackgroundThreads(releaseSchedulerWorkers);
    if (child < 0) return {};
    if (child == 0) {
        endWithParent(parent);
        int code = 100;
        try {
            code = body();
        } catch (...) {
            code = 101;
        }
        ::_exit(code);  // no static destructors, no gtest report from the child
    }
    // A child that hangs fails its test within its limit instead of holding the whole run.
    if (const int handle = int(::syscall(SYS_pidfd_open, child, 0)); handle >= 0) {
        pollfd ended{handle, POLLIN, 0};
        if (killAfterMs && *killAfterMs < limitMs && ::poll(&ended, 1, *killAfterMs) == 0) {
            ::kill(child, SIGKILL);  // the driver's kill -9
            ::close(handle);
            int status = 0;
            while (::waitpid(child, &status, 0) < 0) {}
            return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
        }
        const bool endedInTime = ::poll(&ended, 1, limitMs) > 0;
        ::close(handle);
        if (!endedInTime) {
            std::fprintf(stderr, "the child process did not end within %d s; killing it\n", limitMs / 1000);
            ::kill(child, SIGKILL);
            while (::waitpid(child, nullptr, 0) < 0) {}
            return {false, kHung};
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {}
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGKILL, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void endWithParent(int parent) {
    // Async-signal-safe calls only, as a child about to exec may make no others. The starter may
    // have ended before the signal was asked for: then the child was handed to another parent.
    (void)::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(103);
}

void killSelf() {
    ::raise(SIGKILL);
    ::_exit(102);  // not reached
}

}  // namespace velmora::test

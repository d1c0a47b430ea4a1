#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace velmora::test {

ChildEnd runInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
            code = 101;
        }
        ::_exit(code);  // no static destructors, no gtest report from the child
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {}
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGKILL, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void killSelf() {
    ::raise(SIGKILL);
    ::_exit(102);  // not reached
}

}  // namespace velmora::test

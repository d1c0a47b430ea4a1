#pragma once

#include <functional>
#include <optional>

namespace velmora::test {

// How a forked child ended.
struct ChildEnd {
    bool killed = false;  // by SIGKILL
    int exitCode = -1;    // when it exited; kHung when it had to be killed for not ending
};

inline constexpr int kHung = -2;

// Runs `body` in a forked child, which exits with its result (or is killed inside it), and
// waits for it. The child inherits the test process but none of its threads.
ChildEnd runInChild(const std::function<int()>& body);
// The same with a limit of its own (milliseconds), and a driver's SIGKILL `killAfterMs` after the
// start when the child still runs then.
ChildEnd runInChild(const std::function<int()>& body, int limitMs, std::optional<int> killAfterMs);

// Called first thing in a child the test process starts (after its fork, before any exec): the
// child gets SIGKILL once the thread that started it ends, so a driver that is killed or times out
// leaves no app life or service running on. `parent` is the starter's pid, read before the fork;
// a child whose starter ended before the call ends at once.
void endWithParent(int parent);

// The child's way to die at a chosen point, as a power cut or kill -9 would end it.
[[noreturn]] void killSelf();

}  // namespace velmora::test

#pragma once

#include <functional>

namespace velmora {

// The parallel work of a background DispatchQueue (its loops' bands) runs on threads of its own at
// the queue's lowered priority, never on the task scheduler's shared workers, which serve the GUI
// thread and the deliveries at normal priority (util/Dispatch.cpp). This lets those threads end,
// as a process must before it forks; the next background item starts them again.
void releaseBackgroundThreads();
// Lets them end as releaseBackgroundThreads does, runs `beforeFork`, and forks, with no background
// item able to start them again in between: a child forked while a queue's thread was starting
// them would inherit their lock held by a thread it does not have, and wait on it for ever. The
// result is fork's.
int forkWithoutBackgroundThreads(const std::function<void()>& beforeFork);

}  // namespace velmora

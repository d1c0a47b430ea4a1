#pragma once

namespace velmora {

// The parallel work of a background DispatchQueue (its loops' bands) runs on threads of its own at
// the queue's lowered priority, never on the task scheduler's shared workers, which serve the GUI
// thread and the deliveries at normal priority (util/Dispatch.cpp). This lets those threads end,
// as a process must before it forks; the next background item starts them again.
void releaseBackgroundThreads();

}  // namespace velmora

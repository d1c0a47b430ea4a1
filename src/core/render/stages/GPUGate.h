#pragma once

#include <cstdint>

namespace velmora {

// A process-wide gate in front of render work. While closed (the application in the background)
// every thread that reaches it waits; each closing is counted, and the count (the epoch) lets a
// long render find out afterwards that it was interrupted.
namespace GPUGate {

// Waits while the gate is closed; returns the epoch at the moment the caller was let through.
std::int64_t waitForeground();
std::int64_t epoch();
bool isBackground();
// Closing an open gate raises the epoch by one; every waiter is woken whatever the change.
void setBackground(bool background);

}  // namespace GPUGate

}  // namespace velmora

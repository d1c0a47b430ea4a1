#pragma once

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <functional>

namespace velmora {

// Polls `condition` every `every` on the main thread until it holds or `limit` has passed; true
// when it held. The library's own main-thread work goes on between the polls.
QCoro::Task<bool> waitUntil(std::function<bool()> condition, std::chrono::milliseconds limit,
                            std::chrono::milliseconds every = std::chrono::milliseconds(50));

}  // namespace velmora

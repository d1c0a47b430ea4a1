#pragma once

#include <QThreadPool>

#include <chrono>

namespace velmora {

// How long a process that is ending waits for work on Qt's shared thread pool: long enough for a
// thumbnail decode or a small file read to finish, short enough that a task stuck on a slow disk
// does not hold the quit.
inline constexpr std::chrono::milliseconds kSharedPoolEndBound{2000};

// Waits, up to `bound`, for the tasks on Qt's shared thread pool. Such tasks post their answers to
// the application object and read objects that live beside it; the application's own destructor
// waits for the pool only after it has let go of itself, so an ending process calls this while the
// application and what it owns are still whole. True when the pool was idle in time.
inline bool waitForSharedPool(std::chrono::milliseconds bound = kSharedPoolEndBound) {
    return QThreadPool::globalInstance()->waitForDone(int(bound.count()));
}

}  // namespace velmora

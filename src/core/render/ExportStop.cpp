/*
 * A mutex-guarded flag that any thread may set, found by the working thread through a thread-local
 * pointer.
 */
#include "render/ExportStop.h"

namespace velmora {

namespace {
// The thread's entry "velmora.exportStop".
thread_local std::shared_ptr<ExportStop> t_current;
}  // namespace

void ExportStop::stop() {
    std::lock_guard lock(m_lock);
    m_stopped = true;
}

bool ExportStop::isStopped() const {
    std::lock_guard lock(m_lock);
    return m_stopped;
}

// Hands out shared ownership, so a token the caller keeps outlives the scope.
std::shared_ptr<ExportStop> ExportStop::current() { return t_current; }

ExportStop::CurrentScope::CurrentScope(std::shared_ptr<ExportStop> token) { t_current = std::move(token); }

ExportStop::CurrentScope::~CurrentScope() { t_current.reset(); }

}  // namespace velmora

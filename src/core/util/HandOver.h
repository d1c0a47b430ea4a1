#pragma once

// What one thread hands another through a thread pool's own queues, told to ThreadSanitizer: the
// pool (TBB) is not built with it, so the writes before a task is handed over and the reads inside
// it, or the task's writes and the reads after it is waited for, look unordered to it. Nothing in
// any other build.

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace velmora {

// Before handing `token` (the state a task and its caller share) to the other side.
inline void handingOver(void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#else
    (void)token;
#endif
}

// On taking it over: what the other side wrote before handingOver is seen.
inline void takingOver(void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#else
    (void)token;
#endif
}

}  // namespace velmora

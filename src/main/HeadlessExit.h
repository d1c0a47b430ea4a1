#pragma once

namespace velmora {

// Ends a headless mode with its exit code: flushes standard output and error, then ends the
// process at once. Static destructors do not run, so worker threads that are still alive (render
// bands, network queues) never meet objects destroyed under them.
[[noreturn]] void exitProcess(int code);

}  // namespace velmora

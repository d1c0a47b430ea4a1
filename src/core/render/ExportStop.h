#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace velmora {

// The cancellation token of one render or export. The thread running the work holds it as its
// current token for the duration of `run`, so code deep in the render engine can ask whether its
// work was stopped; any thread may stop it. Work handed to other threads does not see it.
class ExportStop {
public:
    ExportStop() = default;
    ExportStop(const ExportStop&) = delete;
    ExportStop& operator=(const ExportStop&) = delete;

    // Once stopped, a token stays stopped.
    void stop();
    bool isStopped() const;

    // The current thread's token, or none outside `run`.
    static std::shared_ptr<ExportStop> current();

    // Runs body on this thread with `token` as the current token (none removes it), then removes
    // it, also when body throws. An outer token is not restored.
    template <class Body>
    static auto run(std::shared_ptr<ExportStop> token, Body&& body) {
        const CurrentScope scope(std::move(token));
        return std::forward<Body>(body)();
    }

private:
    struct CurrentScope {
        explicit CurrentScope(std::shared_ptr<ExportStop> token);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
    };

    mutable std::mutex m_lock;
    bool m_stopped = false;
};

}  // namespace velmora

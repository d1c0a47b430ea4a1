#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// What an upload client (the Nimbra upload engine, the Google Drive client) tells the activity
// indicators: its queue, whether it is sending, its last failure, and how to retry. The client
// publishes every change of its queue here.
class UploadStatus : public QObject {
    Q_OBJECT

public:
    struct State {
        int queued = 0;                        // jobs waiting or being sent
        bool running = false;                  // a job is being sent
        int sent = 0;                          // photos sent so far
        bool connected = false;                // Drive: holds the account's tokens
        std::optional<std::string> lastError;  // the user-facing text of the last failure
        std::optional<std::string> activity;   // the step under way
        std::optional<std::string> account;    // the connected account's address
        friend bool operator==(const State&, const State&) = default;
    };

    using QObject::QObject;

    const State& state() const { return m_state; }
    void setState(State state);
    // Clears the failure state and restarts the queue; the client installs it.
    void setRetry(std::function<void()> retry) { m_retry = std::move(retry); }
    void retry();

Q_SIGNALS:
    void changed();

private:
    State m_state;
    std::function<void()> m_retry;
};

}  // namespace velmora

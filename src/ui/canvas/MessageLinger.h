#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace velmora::ui {

// How long the canvas's message stays: each new text its own 2.5 s, after which the message is
// cleared if it is still that text. Setting the same text again keeps the running wait, so a
// newer message is never cleared by the wait of an older one.
class MessageLinger {
public:
    // Called with the text whose wait ended; clears the message if it still reads so.
    using Expire = std::function<void(const QString& text)>;
    static constexpr std::chrono::milliseconds kLinger{2500};

    explicit MessageLinger(Expire expire);
    MessageLinger(const MessageLinger&) = delete;
    MessageLinger& operator=(const MessageLinger&) = delete;

    // The message now shown; empty when none, which ends the wait.
    void show(const QString& text);
    // The text being waited on; empty when no wait runs.
    QString waitingFor() const { return m_timer.isActive() ? m_text : QString(); }
    // Waits started so far.
    int starts() const { return m_starts; }
    // Ends the running wait now, as its timer would.
    void expireNow();

private:
    Expire m_expire;
    QTimer m_timer;
    QString m_text;
    int m_starts = 0;
};

}  // namespace velmora::ui

#pragma once

#include "presets/PresetMerge.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class MainLoop;
class PresetUse;

// Keeps the user presets in step with the signed-in account, both ways: new and changed presets
// go up, those changed elsewhere come down, deletions travel as tombstones ("presetTombstones" in
// the store the user presets live in) until the account confirms them, and the later change (ms
// since 1970) wins. A successful run ends with the LUT file sync. One run at a time: a request
// while one runs is served by one follow-up run. A run keeps the tombstones it did not settle,
// however the list changed meanwhile. Lives on the main thread, a child of the preset use it
// syncs, so a view that shows the presets reaches it without the whole library.
class PresetSync : public QObject {
    Q_OBJECT
    // True while a run with a token is under way.
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged)
    // The last run's note: success time or failure text; empty after a run while signed out.
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)

public:
    using TokenSource = std::function<std::optional<std::string>()>;

    struct Options {
        std::chrono::milliseconds debounce{800};  // after the last change of a user preset
        MainLoop* loop = nullptr;                 // times the debounce; none: the Qt event loop
    };

    // The presets' sync, made on first use.
    static PresetSync& of(PresetUse& presets);
    PresetSync(PresetUse& presets, Options options);
    ~PresetSync() override;

    // The session token of the next run; none (the initial source) means signed out.
    void setToken(TokenSource source) { m_token = std::move(source); }
    bool syncing() const { return m_syncing; }
    const std::optional<std::string>& note() const { return m_note; }

    // One run, or the follow-up of the run under way: true when it reached its successful end
    // (the LUT step never fails it), false when signed out or a request failed.
    QCoro::Task<bool> syncPresets();
    // A run `debounce` after the last of a burst of calls.
    void schedule();

Q_SIGNALS:
    void syncingChanged();
    void noteChanged();

private:
    class RunEnd;

    QCoro::Task<> drive();
    QCoro::Task<bool> run();
    QCoro::Task<bool> sendAll(const std::string& token, PresetMergeOutcome& outcome, PresetTombstones& settled);
    bool fail(const std::string& text);
    void finishSettled(const PresetTombstones& settled);
    PresetTombstones tombstones() const;
    void setSyncing(bool syncing);
    void setNote(std::optional<std::string> note);
    QString noteText() const { return m_note ? QString::fromStdString(*m_note) : QString(); }

    PresetUse& m_presets;
    Options m_options;
    std::unique_ptr<MainLoop> m_ownLoop;
    TokenSource m_token;
    bool m_syncing = false;
    std::optional<std::string> m_note;
    bool m_driving = false;
    std::shared_ptr<RunEnd> m_next;  // the end of the run that serves the requests waiting now
    std::uint64_t m_scheduled = 0;   // debounce generation
};

}  // namespace velmora

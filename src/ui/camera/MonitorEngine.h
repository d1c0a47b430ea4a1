#pragma once

#include "camera/MonitorTools.h"
#include "canvas/CanvasPicture.h"
#include "render/MonitorRenderer.h"
#include "tethering/LiveViewFeed.h"
#include "util/Dispatch.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::ui {

// The waveform and vectorscope of a recent frame, ready to draw (8-bit premultiplied RGBA).
struct ScopePictures {
    std::shared_ptr<const Bitmap> waveform;
    std::shared_ptr<const Bitmap> vectorscope;
};

// Turns the live view frames of a feed into what the monitor shows: the picture with its aids
// (at most 24 a second) and the scope pictures (at most 10 a second), each with one computation in
// flight; frames that arrive meanwhile are skipped, never queued. The work runs off the main thread
// and comes back queued. It owns the current tools and stores every change of them. Each `start` and
// `stop` begins a new run: a result of an older run is dropped, so a stopped engine never shows it.
class MonitorEngine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::MonitorTools tools READ tools WRITE setTools NOTIFY toolsChanged)
    Q_PROPERTY(velmora::ui::PictureRef picture READ pictureRef NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(velmora::ui::PictureRef waveform READ waveformRef NOTIFY scopesChanged)
    Q_PROPERTY(velmora::ui::PictureRef vectorscope READ vectorscopeRef NOTIFY scopesChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::duration<double> kAidsInterval{1.0 / 24};
    static constexpr std::chrono::milliseconds kScopesInterval{100};

    // Where the image work runs: a job to run off the main thread. Tests run the jobs by hand.
    using Launch = std::function<void(std::function<void()> job)>;

    explicit MonitorEngine(QObject* parent = nullptr);
    ~MonitorEngine() override;

    void setClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }
    void setLaunch(Launch launch) { m_launch = std::move(launch); }

    void start(LiveViewFeed* feed, CameraUse::RemoteUse use);
    Q_INVOKABLE void start(velmora::LiveViewFeed* feed, bool trial) {
        start(feed, trial ? CameraUse::RemoteUse::Trial : CameraUse::RemoteUse::Control);
    }
    Q_INVOKABLE void stop();
    bool running() const { return m_feed != nullptr; }

    const MonitorTools& tools() const { return m_tools; }
    void setTools(const MonitorTools& tools);

    const std::shared_ptr<const Bitmap>& picture() const { return m_picture; }
    bool hasPicture() const { return m_picture != nullptr; }
    const std::optional<ScopePictures>& scopes() const { return m_scopes; }

    // For tests: computations of each kind started so far, and whether one runs now.
    int aidsStarted() const { return m_aidsStarted; }
    int scopesStarted() const { return m_scopesStarted; }
    bool aidsBusy() const { return m_aidsBusy; }
    bool scopesBusy() const { return m_scopesBusy; }

Q_SIGNALS:
    void toolsChanged();
    void pictureChanged();
    void scopesChanged();
    void runningChanged();

private:
    void take(const std::shared_ptr<const RgbImage>& frame);
    void startAids(std::shared_ptr<const RgbImage> frame);
    void startScopes(std::shared_ptr<const RgbImage> frame);
    void aidsDone(std::uint64_t run, std::shared_ptr<const Bitmap> picture, const MonitorAids& madeFor);
    void scopesDone(std::uint64_t run, std::optional<ScopePictures> scopes);
    void setPicture(std::shared_ptr<const Bitmap> picture);
    void setScopes(std::optional<ScopePictures> scopes);
    PictureRef pictureRef() const;
    PictureRef waveformRef() const;
    PictureRef vectorscopeRef() const;

    MonitorTools m_tools;
    CameraUse::RemoteUse m_use = CameraUse::RemoteUse::Control;
    QPointer<LiveViewFeed> m_feed;
    QMetaObject::Connection m_frames;
    std::shared_ptr<const Bitmap> m_picture;
    std::optional<ScopePictures> m_scopes;
    std::uint64_t m_run = 0;  // moves on with every start and stop
    bool m_aidsBusy = false;
    bool m_scopesBusy = false;
    std::optional<Clock::time_point> m_aidsAt;  // none: the distant past
    std::optional<Clock::time_point> m_scopesAt;
    int m_aidsStarted = 0;
    int m_scopesStarted = 0;
    std::function<Clock::time_point()> m_now = Clock::now;
    // One renderer per kind: each runs one computation at a time and keeps its tables and scratch.
    std::shared_ptr<MonitorRenderer> m_aidsRenderer = std::make_shared<MonitorRenderer>();
    std::shared_ptr<MonitorRenderer> m_scopeRenderer = std::make_shared<MonitorRenderer>();
    Launch m_launch;
    DispatchQueue m_work{"velmora.monitor", DispatchQueue::Kind::Concurrent, 2};  // last: waits for its jobs first
};

}  // namespace velmora::ui

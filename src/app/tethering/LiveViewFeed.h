#pragma once

#include "analysis/LiveScopes.h"
#include "camera/LiveViewRun.h"
#include "util/Dispatch.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace velmora {

// The live picture of the connected camera: producers offer JPEG frames; each is decoded off the
// main thread, one at a time (frames offered meanwhile are dropped, so the picture stays close to
// real time), and published with a frame rate and, at most four times a second, a histogram.
// Main thread only, except the decode.
class LiveViewFeed : public QObject, public LiveViewRun {
    Q_OBJECT
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)

public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kHistogramEvery{250};

    // `now` is the clock; tests move their own.
    explicit LiveViewFeed(std::function<Clock::time_point()> now = Clock::now, QObject* parent = nullptr);
    ~LiveViewFeed() override;

    // Starts a new run: what an older run still decodes is dropped.
    void reset() override;
    void show(std::span<const std::uint8_t> jpeg) override;

    bool on() const override { return m_on; }
    void setOn(bool on) override;
    std::uint64_t generation() const override { return m_generation; }
    // Shared with the views; never changed once published.
    const std::shared_ptr<const RgbImage>& frame() const { return m_frame; }
    const std::optional<QString>& problem() const { return m_problem; }
    void setProblem(std::optional<QString> problem);
    void setProblem(std::optional<std::string> text) override;
    int fps() const { return m_fps; }
    const std::optional<LiveHistogram>& histogram() const { return m_histogram; }
    std::optional<int> meterThirds() const override { return m_meterThirds; }
    void setMeterThirds(std::optional<int> thirds) override;
    bool decoding() const { return m_decoding; }
    // Waits until the decode in flight has handed its result to the main thread (tests, quitting).
    void waitUntilIdle() { m_decoder.waitUntilIdle(); }

Q_SIGNALS:
    void onChanged();
    void frameChanged();
    void problemChanged();
    void fpsChanged();
    void histogramChanged();
    void meterThirdsChanged();

private:
    void publish(std::uint64_t generation, std::shared_ptr<const RgbImage> image,
                 std::optional<LiveHistogram> histogram);
    void counted();
    QString problemText() const { return m_problem.value_or(QString()); }

    std::function<Clock::time_point()> m_now;
    bool m_on = false;
    std::shared_ptr<const RgbImage> m_frame;
    std::optional<QString> m_problem;
    int m_fps = 0;
    std::optional<LiveHistogram> m_histogram;
    std::optional<int> m_meterThirds;
    std::uint64_t m_generation = 0;
    int m_framesThisSecond = 0;
    Clock::time_point m_secondStart;
    std::optional<Clock::time_point> m_histogramAt;  // absent: never, so the first frame gets one
    bool m_decoding = false;
    DispatchQueue m_decoder{"velmora.liveview.decode"};  // last: its work ends before the rest goes
};

}  // namespace velmora

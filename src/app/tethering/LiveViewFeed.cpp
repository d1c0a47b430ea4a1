/*
 * Turns offered JPEG frames into the current live picture, frame rate and histogram. show() copies
 * the bytes on the main thread and queues a decode; the worker posts its result back, and
 * publish() alone hands it to the views. m_decoding is the gate between the two: show() closes it
 * and publish() opens it again. The generation number travels with each decode, so a result from
 * before a reset() is recognised and dropped.
 */
#include "tethering/LiveViewFeed.h"

#include "io/Jpeg.h"

#include <QMetaObject>
#include <QPointer>

namespace velmora {

LiveViewFeed::LiveViewFeed(std::function<Clock::time_point()> now, QObject* parent)
    : QObject(parent), m_now(std::move(now)), m_secondStart(m_now()) {}

LiveViewFeed::~LiveViewFeed() { m_decoder.waitUntilIdle(); }

void LiveViewFeed::reset() {
    // A decode in flight carries the old number, so publish() discards its picture. m_decoding
    // stays set until that result arrives, and show() refuses frames until then.
    ++m_generation;
    if (m_on) setOn(false);
    m_frame.reset();
    Q_EMIT frameChanged();
    m_histogram.reset();
    Q_EMIT histogramChanged();
    setMeterThirds(std::nullopt);
    clearRunState();
}

void LiveViewFeed::setOn(bool on) {
    m_on = on;
    Q_EMIT onChanged();
}

void LiveViewFeed::setProblem(std::optional<QString> problem) {
    m_problem = std::move(problem);
    Q_EMIT problemChanged();
}

void LiveViewFeed::setProblem(std::optional<std::string> text) {
    setProblem(text ? std::optional(QString::fromStdString(*text)) : std::nullopt);
}

void LiveViewFeed::setMeterThirds(std::optional<int> thirds) {
    m_meterThirds = thirds;
    Q_EMIT meterThirdsChanged();
}

void LiveViewFeed::show(std::span<const std::uint8_t> jpeg) {
    if (!m_on || m_decoding) return;
    m_decoding = true;
    const std::uint64_t generation = m_generation;
    // Decided here because m_histogramAt belongs to the main thread. A frame exactly 250 ms after
    // the last histogram gets none; the comparison is strict.
    const bool wantHistogram = !m_histogramAt || m_now() - *m_histogramAt > kHistogramEvery;
    m_decoder.async([self = QPointer<LiveViewFeed>(this), generation, wantHistogram,
                     bytes = std::vector<std::uint8_t>(jpeg.begin(), jpeg.end())] {
        std::shared_ptr<const RgbImage> image;
        std::optional<LiveHistogram> histogram;
        if (auto decoded = jpeg::decode(bytes)) {
            if (wantHistogram) histogram = LiveHistogram::of(*decoded);
            image = std::make_shared<const RgbImage>(std::move(*decoded));
        }
        // The feed waits for this task before it goes, so it is still there to post to.
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, image = std::move(image), histogram = std::move(histogram)]() mutable {
                if (self) self->publish(generation, std::move(image), std::move(histogram));
            },
            Qt::QueuedConnection);
    });
}

void LiveViewFeed::publish(std::uint64_t generation, std::shared_ptr<const RgbImage> image,
                           std::optional<LiveHistogram> histogram) {
    // Cleared before the checks, so a failed or outdated decode also lets the next frame in.
    m_decoding = false;
    if (generation != m_generation || !image || !m_on) return;
    m_frame = std::move(image);
    Q_EMIT frameChanged();
    if (histogram) {
        m_histogram = std::move(histogram);
        m_histogramAt = m_now();
        Q_EMIT histogramChanged();
    }
    // The typed empty optional picks the QString overload; a bare std::nullopt would fit both.
    if (m_problem) setProblem(std::optional<QString>());
    counted();
}

void LiveViewFeed::counted() {
    ++m_framesThisSecond;
    const auto now = m_now();
    // The rate is a plain count over a window of at least one second. With frames every 40 ms, the
    // one at 1000 ms is the 25th and closes the window with 25.
    if (now - m_secondStart < std::chrono::seconds(1)) return;
    m_fps = m_framesThisSecond;
    Q_EMIT fpsChanged();
    m_framesThisSecond = 0;
    m_secondStart = now;
}

}  // namespace velmora

/*
 * Draws histogram series as translucent polygons. A histogram arrives through setHistogram, which
 * repaints only when the value differs; paint then picks the series by channel and has area turn
 * each one into a closed outline. Without a histogram nothing is painted.
 */
#include "inspector/HistogramView.h"

#include "library/Library.h"
#include "library/Rendering.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace velmora::ui {

HistogramView::HistogramView(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

// The outline starts at the bottom left, visits one point per bin and ends at the bottom right.
// For bins 0, 1 and 0.5 in 200×100 the middle points are (0, 100), (100, 5) and (200, 52.5).
QPolygonF HistogramView::area(std::span<const float> bins, double width, double height) {
    // With a single bin, last would be 0 and the x position a division by zero.
    if (bins.size() < 2) return {};
    QPolygonF polygon;
    polygon.reserve(qsizetype(bins.size()) + 2);
    polygon.append({0, height});
    const double last = double(bins.size() - 1);
    for (std::size_t j = 0; j < bins.size(); ++j) {
        // An infinite or NaN bin would give the polygon an unusable coordinate, so it is drawn as
        // 0.
        const double bin = std::isfinite(bins[j]) ? bins[j] : 0;
        polygon.append({double(j) / last * width, (1 - 0.95 * bin) * height});
    }
    polygon.append({width, height});
    return polygon;
}

Library* HistogramView::library() const { return m_library; }

void HistogramView::setLibrary(Library* library) {
    Library* typed = library;
    if (typed == m_library) return;
    if (m_library) disconnect(m_library->rendering(), nullptr, this, nullptr);
    m_library.hold(typed);
    if (m_library) {
        connect(m_library->rendering(), &Rendering::histogramChanged, this,
                [this] { setHistogram(m_library->rendering()->histogram()); });
        setHistogram(m_library->rendering()->histogram());
    } else {
        setHistogram(std::nullopt);
    }
    Q_EMIT libraryChanged();
}

void HistogramView::setChannel(int channel) {
    if (channel == m_channel) return;
    m_channel = channel;
    Q_EMIT channelChanged();
    update();
}

void HistogramView::setHistogram(std::optional<Histogram> histogram) {
    // Equal bins cause neither a signal nor a repaint.
    if (histogram == m_histogram) return;
    m_histogram = std::move(histogram);
    Q_EMIT histogramChanged();
    update();
}

void HistogramView::paint(QPainter* painter) {
    if (!m_histogram) return;
    const std::array<std::span<const float>, 4> series{m_histogram->r, m_histogram->g, m_histogram->b, m_histogram->l};
    const std::array<QColor, 4> colours{QColor::fromRgbF(1, 0, 0), QColor::fromRgbF(0, 1, 0),
                                        QColor::fromRgbF(0.25f, 0.5f, 1.0f), QColor::fromRgbF(0.85f, 0.85f, 0.85f)};
    // A channel outside 0 to 3, such as the default -1, means the combined view.
    const bool all = m_channel < 0 || m_channel > 3;
    painter->setPen(Qt::NoPen);
    painter->setCompositionMode(QPainter::CompositionMode_Plus);  // overlapping series add up
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The combined view leaves out luminance, at index 3. Otherwise only the series whose
        // index equals the channel is drawn, so the order of both arrays must match the channel
        // numbers.
        if (all ? i == 3 : int(i) != m_channel) continue;
        QColor fill = colours[i];
        fill.setAlphaF(all ? 0.45f : 0.30f);
        painter->setBrush(fill);
        painter->drawPolygon(area(series[i], width(), height()));
    }
}

}  // namespace velmora::ui

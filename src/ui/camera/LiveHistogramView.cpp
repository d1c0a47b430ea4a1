/*
 * Copies the feed's histogram into the form the base view draws, once when a feed is set and again
 * at each histogramChanged. Without a feed or a histogram it hands the base view nullopt.
 */
#include "camera/LiveHistogramView.h"

#include <algorithm>

namespace velmora::ui {

// The copies in histogramOf check no bounds, so they rely on equal bin counts.
static_assert(LiveHistogram::bins == Histogram::kBins, "the live bins are drawn one to one");

LiveHistogramView::LiveHistogramView(QQuickItem* parent) : HistogramView(parent) {}

void LiveHistogramView::setFeed(LiveViewFeed* feed) {
    if (feed == m_feed) return;
    disconnect(m_connection);
    m_feed = feed;
    if (feed) m_connection = connect(feed, &LiveViewFeed::histogramChanged, this, &LiveHistogramView::follow);
    // Shows what the feed already holds, without waiting for its next signal.
    follow();
    Q_EMIT feedChanged();
}

void LiveHistogramView::follow() {
    const auto& live = m_feed ? m_feed->histogram() : std::nullopt;
    setHistogram(live ? std::optional(histogramOf(*live)) : std::nullopt);
}

Histogram LiveHistogramView::histogramOf(const LiveHistogram& live) {
    Histogram histogram;
    std::copy(live.r.begin(), live.r.end(), histogram.r.begin());
    std::copy(live.g.begin(), live.g.end(), histogram.g.begin());
    std::copy(live.b.begin(), live.b.end(), histogram.b.begin());
    std::copy(live.l.begin(), live.l.end(), histogram.l.begin());
    return histogram;
}

}  // namespace velmora::ui

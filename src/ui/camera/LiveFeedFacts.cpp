/*
 * Funnels several signals of one feed into a single changed, on which QML reads all the facts
 * again from the feed; nothing is cached here.
 */
#include "camera/LiveFeedFacts.h"

#include "camera/RemoteSettingRow.h"

namespace velmora::ui {

LiveFeedFacts::LiveFeedFacts(QObject* parent) : QObject(parent) {}

void LiveFeedFacts::setFeed(LiveViewFeed* feed) {
    if (feed == m_feed) return;
    // The earlier feed may live on, and its signals would otherwise keep raising changed here.
    for (const auto& connection : m_connections) disconnect(connection);
    m_connections.clear();
    m_feed = feed;
    if (feed)
        for (const auto signal :
             {&LiveViewFeed::onChanged, &LiveViewFeed::frameChanged, &LiveViewFeed::problemChanged,
              &LiveViewFeed::fpsChanged, &LiveViewFeed::histogramChanged, &LiveViewFeed::meterThirdsChanged})
            m_connections.push_back(connect(feed, signal, this, &LiveFeedFacts::changed));
    Q_EMIT feedChanged();
    Q_EMIT changed();
}

QString LiveFeedFacts::problem() const { return m_feed && m_feed->problem() ? *m_feed->problem() : QString(); }

// No feed and a feed without a reading both end as an empty text.
QString LiveFeedFacts::meterText() const {
    const auto thirds = m_feed ? m_feed->meterThirds() : std::nullopt;
    return thirds ? QString::fromStdString(thirdsText(*thirds)) : QString();
}

}  // namespace velmora::ui

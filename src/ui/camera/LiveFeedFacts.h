#pragma once

#include "tethering/LiveViewFeed.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora::ui {

// What the camera views read of a live view feed, as QML properties: whether it runs, whether a
// frame, a histogram or a meter reading is there, the frame rate and the problem line.
class LiveFeedFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::LiveViewFeed* feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY changed)
    Q_PROPERTY(bool hasHistogram READ hasHistogram NOTIFY changed)
    Q_PROPERTY(int fps READ fps NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)  // empty while frames arrive
    Q_PROPERTY(bool hasMeter READ hasMeter NOTIFY changed)
    Q_PROPERTY(QString meterText READ meterText NOTIFY changed)  // "+1⅓"; empty without a reading

public:
    explicit LiveFeedFacts(QObject* parent = nullptr);

    LiveViewFeed* feed() const { return m_feed; }
    void setFeed(LiveViewFeed* feed);
    bool on() const { return m_feed && m_feed->on(); }
    bool hasFrame() const { return m_feed && m_feed->frame(); }
    bool hasHistogram() const { return m_feed && m_feed->histogram(); }
    int fps() const { return m_feed ? m_feed->fps() : 0; }
    QString problem() const;
    bool hasMeter() const { return m_feed && m_feed->meterThirds(); }
    QString meterText() const;

Q_SIGNALS:
    void feedChanged();
    void changed();

private:
    QPointer<LiveViewFeed> m_feed;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui

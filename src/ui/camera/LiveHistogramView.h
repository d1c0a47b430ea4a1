#pragma once

#include "inspector/HistogramView.h"
#include "tethering/LiveViewFeed.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QPointer>

namespace velmora::ui {

// The histogram drawing of the editor, fed by the live view feed's histogram instead of the
// preview's; with no feed it draws the library's, as the editor's does.
class LiveHistogramView : public velmora::ui::HistogramView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::LiveViewFeed* feed READ feed WRITE setFeed NOTIFY feedChanged)

public:
    explicit LiveHistogramView(QQuickItem* parent = nullptr);

    LiveViewFeed* feed() const { return m_feed; }
    void setFeed(LiveViewFeed* feed);

    static Histogram histogramOf(const LiveHistogram& live);

Q_SIGNALS:
    void feedChanged();

private:
    void follow();

    QPointer<LiveViewFeed> m_feed;
    QMetaObject::Connection m_connection;
};

}  // namespace velmora::ui

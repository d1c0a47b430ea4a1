#pragma once

#include "kit/RoundedPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// A picture the service names by address (a trashed album's or photo's thumbnail): a rounded fill
// of `fill` until it arrives, and for good when it cannot be loaded. Fetched without the bearer
// token, bounded in size, decoded off the main thread, kept in memory only (no disk cache).
class RemoteThumb : public velmora::ui::RoundedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // Points of blur (with saturation raised by a third), done on the decoding thread: the
    // software renderer has no shader effects. 0: sharp.
    Q_PROPERTY(qreal blur MEMBER m_blur)
    // Milliseconds an address must stay before it is fetched: a grid cell scrolled past asks nothing.
    Q_PROPERTY(int settle MEMBER m_settle)

public:
    static constexpr qint64 kMaxBytes = 8LL << 20;

    explicit RemoteThumb(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);

Q_SIGNALS:
    void sourceChanged();
    // A load ended, with a picture or without.
    void finished();

protected:
    void componentComplete() override;

private:
    QCoro::Task<> load(quint64 generation, QUrl source);

    QUrl m_source;
    qreal m_blur = 0;
    int m_settle = 0;
};

}  // namespace velmora::ui

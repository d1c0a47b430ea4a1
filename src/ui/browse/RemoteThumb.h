#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// A picture the service names by address (a trashed album's or photo's thumbnail): a rounded fill
// of `fill` until it arrives, and for good when it cannot be loaded. Fetched without the bearer
// token, bounded in size, decoded off the main thread, kept in memory only (no disk cache).
class RemoteThumb : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)

public:
    static constexpr qint64 kMaxBytes = 8LL << 20;

    explicit RemoteThumb(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool loaded() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void loadedChanged();
    void lookChanged();
    // A load ended, with a picture or without.
    void finished();

protected:
    void componentComplete() override;

private:
    QCoro::Task<> load(quint64 generation, QUrl source);

    QUrl m_source;
    QImage m_image;
    QColor m_fill;
    qreal m_radius = 0;
    quint64 m_generation = 0;  // a newer source makes the answers of older loads stale
};

}  // namespace velmora::ui

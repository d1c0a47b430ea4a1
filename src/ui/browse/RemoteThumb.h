#pragma once

#include "kit/RoundedPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// A picture the service names by address (a trashed album's or photo's thumbnail): a rounded fill
// of `fill` until it arrives, and for good when it cannot be loaded. Fetched without the bearer
// token, bounded in size, decoded off the main thread, kept in memory only (no disk cache).
class RemoteThumb : public RoundedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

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
};

}  // namespace velmora::ui

#pragma once

#include "kit/RoundedPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

namespace velmora::ui {

// A local file's thumbnail in a pick row: decoded off the GUI thread at twice its size in points
// times the screen's scale, kept in a process-wide cache bounded by its pixels' bytes.
class OriginalThumb : public velmora::ui::RoundedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    static constexpr qint64 kCacheBytes = 64LL << 20;
    static constexpr int kRequestWidth = 108;  // points: twice the 54 × 40 frame
    static constexpr int kRequestHeight = 80;

    explicit OriginalThumb(QQuickItem* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);

    // The shared cache's cost (width × height × 4 bytes of every image held).
    static qint64 cachedBytes();
    static void clearCache();

Q_SIGNALS:
    void pathChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QString m_path;
};

}  // namespace velmora::ui

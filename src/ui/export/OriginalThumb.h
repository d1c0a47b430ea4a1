#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

namespace velmora::ui {

// A local file's thumbnail in a pick row: decoded off the GUI thread at twice its size in points
// times the screen's scale, kept in a process-wide cache bounded by its pixels' bytes.
class OriginalThumb : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)

public:
    static constexpr qint64 kCacheBytes = 64LL << 20;
    static constexpr int kRequestWidth = 108;  // points: twice the 54 × 40 frame
    static constexpr int kRequestHeight = 80;

    explicit OriginalThumb(QQuickItem* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    bool loaded() const { return !m_image.isNull(); }
    void paint(QPainter* painter) override;

    // The shared cache's cost (width × height × 4 bytes of every image held).
    static qint64 cachedBytes();
    static void clearCache();

Q_SIGNALS:
    void pathChanged();
    void loadedChanged();
    void lookChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QString m_path;
    QImage m_image;
    QColor m_fill;
    qreal m_radius = 5;
    quint64 m_generation = 0;
};

}  // namespace velmora::ui

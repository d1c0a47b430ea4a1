#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include <optional>

namespace velmora::ui {

// A QR code of `text` on a white rounded tile (6 points of margin), square and centred in the
// item, its modules drawn without smoothing; a grey rounded placeholder when no code can be made.
class QRImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY textChanged)

public:
    explicit QRImage(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool placeholder() const { return !m_code.has_value(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    std::optional<QImage> m_code;  // made once per text
};

}  // namespace velmora::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QLinearGradient>
#include <QQuickPaintedItem>

namespace velmora::ui {

// The picture of delivery through Nimbra: a printed QR card on the party table, an arrow, and a
// guest's phone showing the album's sample photos (read once per run, shared). Static: no input.
class NimbraIntroScene : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbolFamily MEMBER m_symbolFamily NOTIFY styleChanged)
    Q_PROPERTY(QString qrGlyph MEMBER m_qrGlyph NOTIFY styleChanged)
    Q_PROPERTY(QString arrowGlyph MEMBER m_arrowGlyph NOTIFY styleChanged)
    Q_PROPERTY(QString textFamily MEMBER m_textFamily NOTIFY styleChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY styleChanged)
    Q_PROPERTY(QColor accent2 MEMBER m_accent2 NOTIFY styleChanged)
    Q_PROPERTY(QColor danger MEMBER m_danger NOTIFY styleChanged)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY photosChanged)

public:
    static constexpr QSizeF kCard{84, 112};
    static constexpr QSizeF kPhone{100, 132};
    static constexpr double kSpacing = 12;
    static constexpr double kArrowWidth = 18;

    explicit NimbraIntroScene(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    int photoCount() const;

    // The photo cells of the phone's two-column grid inside a content box `width` wide.
    static QRectF cell(int index, double width);

Q_SIGNALS:
    void styleChanged();
    void photosChanged();

private:
    void paintCard(QPainter& painter, QPointF centre) const;
    void paintPhone(QPainter& painter, QRectF frame) const;
    QLinearGradient accentGradient(QRectF over) const;

    QString m_symbolFamily, m_qrGlyph, m_arrowGlyph, m_textFamily;
    QColor m_accent, m_accent2, m_danger;
};

}  // namespace velmora::ui

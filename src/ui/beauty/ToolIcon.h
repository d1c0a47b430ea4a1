#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

namespace velmora::ui {

class BeautyIcons;

// A tool tile's icon: with `beauty` set, the tool's own icon from BeautyIcons by `title`,
// tinted with `color` and stretched over a square of side `size` × 1.55; otherwise, or without
// such an icon, the system symbol `symbol` at `size` points.
class ToolIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(qreal size READ pointSize WRITE setPointSize NOTIFY sizeChanged)  // points
    Q_PROPERTY(bool beauty READ beauty WRITE setBeauty NOTIFY beautyChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool showsIcon READ showsIcon NOTIFY showsIconChanged)

public:
    static constexpr qreal kIconScale = 1.55;  // the icon's square against the symbol's size

    explicit ToolIcon(QQuickItem* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    qreal pointSize() const { return m_size; }
    void setPointSize(qreal size);
    bool beauty() const { return m_beauty; }
    void setBeauty(bool beauty);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool showsIcon() const { return !m_icon.isNull(); }

    // Where the icons come from: BeautyIcons::shared() unless a test gives its own.
    void setIcons(BeautyIcons* icons);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void titleChanged();
    void symbolChanged();
    void sizeChanged();
    void beautyChanged();
    void colorChanged();
    void showsIconChanged();

private:
    void lookUp();
    void tint();
    void updateImplicitSize();

    QString m_title;
    QString m_symbol;
    qreal m_size = 13;
    bool m_beauty = false;
    QColor m_color = Qt::white;
    BeautyIcons* m_icons;
    QImage m_icon;    // the template, alpha only
    QImage m_tinted;  // the template in m_color, made when either changes, not on every paint
};

}  // namespace velmora::ui

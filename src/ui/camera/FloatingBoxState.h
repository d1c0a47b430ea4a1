#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace velmora::ui {

// Where a movable, zoomable box over a picture sits and how large it is: its centre as fractions
// of the area and its scale, stored under "<key>X", "<key>Y" and "<key>Scale" (−1, −1: never
// placed, drawn in its start corner), and the gesture running now. The box stays inside the
// area with a 10-point margin, less when it nearly fills the area.
class FloatingBoxState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(QSizeF base READ base WRITE setBase NOTIFY baseChanged)
    Q_PROPERTY(QPointF start READ start WRITE setStart NOTIFY startChanged)  // (0, 0) top-left … (1, 1) bottom-right
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(double defaultScale READ defaultScale WRITE setDefaultScale NOTIFY keyChanged)
    Q_PROPERTY(double scale READ scale NOTIFY placeChanged)
    Q_PROPERTY(QPointF place READ place NOTIFY placeChanged)  // the stored fractions
    Q_PROPERTY(double liveScale READ liveScale NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF boxSize READ boxSize NOTIFY geometryChanged)
    Q_PROPERTY(QPointF centre READ centre NOTIFY geometryChanged)  // where it is drawn

public:
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 4;
    static constexpr double kMargin = 10;

    explicit FloatingBoxState(QObject* parent = nullptr);

    QSizeF area() const { return m_area; }
    void setArea(QSizeF area);
    QSizeF base() const { return m_base; }
    void setBase(QSizeF base);
    QPointF start() const { return m_start; }
    void setStart(QPointF start);
    QString key() const { return m_key; }
    void setKey(const QString& key);
    double defaultScale() const { return m_defaultScale; }
    void setDefaultScale(double scale);

    double scale() const { return m_scale; }
    QPointF place() const { return {m_x, m_y}; }
    double liveScale() const;
    QSizeF boxSize() const;
    QPointF centre() const;

    // A move of the whole box, in points since it began; its end stores the new place.
    Q_INVOKABLE void move(QPointF translation);
    Q_INVOKABLE void endMove(QPointF translation);
    // A pinch's magnification, and a drag on the corner handle in points.
    Q_INVOKABLE void pinch(double magnification);
    Q_INVOKABLE void endPinch(double magnification);
    Q_INVOKABLE void dragCorner(QPointF translation);
    Q_INVOKABLE void endCorner(QPointF translation);
    // Ctrl and the wheel: each notch (120 eighths of a degree) grows the box by a tenth.
    Q_INVOKABLE void wheel(double angleDelta);

    // A centre pulled inside the area for a box of that size.
    static QPointF clamped(QPointF centre, QSizeF box, QSizeF area);
    // Where a box of that size sits before it was ever placed.
    static QPointF startCentre(QPointF start, QSizeF box, QSizeF area);
    static double clampScale(double scale);

Q_SIGNALS:
    void areaChanged();
    void baseChanged();
    void startChanged();
    void keyChanged();
    void placeChanged();
    void geometryChanged();

private:
    void load();
    void store();
    QPointF home(QSizeF box) const;

    QSizeF m_area;
    QSizeF m_base{100, 100};
    QPointF m_start;
    QString m_key;
    double m_defaultScale = 1;
    double m_x = -1;
    double m_y = -1;
    double m_scale = 1;
    QPointF m_drag;
    double m_pinch = 1;
    double m_corner = 0;
};

}  // namespace velmora::ui

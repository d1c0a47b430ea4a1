#pragma once

#include "basic/CurveEditing.h"
#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <functional>

namespace velmora::ui {

// The tone curve editor's view state for QML: it reads the bound list in `points` ({x, y} maps)
// and asks for every change through `edited`, whose receiver writes the binding.
class CurveEditorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(bool overPhoto READ overPhoto WRITE setOverPhoto NOTIFY overPhotoChanged)
    Q_PROPERTY(int active READ active NOTIFY stateChanged)  // -1: none
    Q_PROPERTY(bool removing READ removing NOTIFY stateChanged)
    // The active point on a 0…255 scale, "64 → 128"; empty while none is active.
    Q_PROPERTY(QString readout READ readout NOTIFY stateChanged)
    // The box's side in points, and what is drawn in it: the curve through 97 samples and the
    // points in list order, in box coordinates.
    Q_PROPERTY(double side READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(QVariantList polyline READ polyline NOTIFY drawingChanged)
    // Role point, a row per place.
    Q_PROPERTY(velmora::ui::RowsModel* handles READ handleRows CONSTANT)

public:
    explicit CurveEditorState(QObject* parent = nullptr);

    static Curve toCurve(const QVariantList& points);
    static QVariantList toList(const Curve& points);

    QVariant points() const { return m_list; }
    // A list of {x, y} maps as the edit binding gives it; anything else reads as no points.
    void setPoints(const QVariant& points);
    bool overPhoto() const { return m_editing.overPhoto(); }
    void setOverPhoto(bool overPhoto);
    int active() const { return m_editing.active().value_or(-1); }
    bool removing() const { return m_editing.removing(); }
    QString readout() const;
    // Seconds on a steady clock; tests hand in their own.
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }

    double side() const { return m_side; }
    void setSide(double side);
    QVariantList polyline() const;
    QVariantList handles() const;
    RowsModel* handleRows() { return &m_handles; }

    // A change of the press at (x, y) in the box, having travelled (dx, dy) since the press.
    Q_INVOKABLE void change(double x, double y, double dx, double dy);
    Q_INVOKABLE void end();

Q_SIGNALS:
    void pointsChanged();
    void overPhotoChanged();
    void stateChanged();
    void sideChanged();
    void drawingChanged();
    void edited(const QVariantList& points);

private:
    void write(const std::optional<Curve>& points);

    CurveEditing m_editing;
    QVariantList m_list;
    Curve m_points;
    double m_side = 0;
    std::function<double()> m_clock;
    RowsModel m_handles{{"point"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui

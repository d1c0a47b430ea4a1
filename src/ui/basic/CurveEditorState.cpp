/*
 * Connects the curve's pointer rules to QML. Points come in through setPoints(), are kept both as
 * the given list and as a parsed curve, and are drawn from the latter. Pointer steps go to
 * CurveEditing, and a resulting list leaves through edited() without being stored here; it takes
 * effect when the receiver sets the points again.
 */
#include "basic/CurveEditorState.h"

#include <QJSValue>
#include <QPointF>
#include <QVariantMap>

#include <chrono>
#include <cmath>

namespace velmora::ui {

CurveEditorState::CurveEditorState(QObject* parent)
    : QObject(parent), m_clock([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {
    // The handle rows follow each change of points or side, as both emit drawingChanged().
    connect(this, &CurveEditorState::drawingChanged, this,
            [this] { m_handles.setRows(RowsModel::placed(handles(), QStringLiteral("point"))); });
}

Curve CurveEditorState::toCurve(const QVariantList& points) {
    Curve curve;
    curve.reserve(std::size_t(points.size()));
    for (const QVariant& entry : points) {
        const QVariantMap point = entry.toMap();
        bool okX = false, okY = false;
        const double x = point.value(QStringLiteral("x")).toDouble(&okX);
        const double y = point.value(QStringLiteral("y")).toDouble(&okY);
        // An entry with a missing, non-numeric or infinite coordinate is skipped by itself; the
        // others keep their order.
        if (okX && okY && std::isfinite(x) && std::isfinite(y)) curve.push_back({x, y});
    }
    return curve;
}

QVariantList CurveEditorState::toList(const Curve& points) {
    QVariantList list;
    list.reserve(qsizetype(points.size()));
    for (const CurvePoint& p : points) list.append(QVariantMap{{QStringLiteral("x"), p.x}, {QStringLiteral("y"), p.y}});
    return list;
}

void CurveEditorState::setPoints(const QVariant& given) {
    // An array from QML script can arrive wrapped in a QJSValue, whose toVariant() yields the
    // plain list.
    const QVariant value = given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    const QVariantList points = value.toList();
    if (points == m_list) return;
    m_list = points;
    m_points = toCurve(points);
    Q_EMIT pointsChanged();
    Q_EMIT drawingChanged();
}

void CurveEditorState::setSide(double side) {
    if (side == m_side) return;
    m_side = side;
    Q_EMIT sideChanged();
    Q_EMIT drawingChanged();
}

void CurveEditorState::setOverPhoto(bool overPhoto) {
    if (overPhoto == m_editing.overPhoto()) return;
    m_editing.setOverPhoto(overPhoto);
    Q_EMIT overPhotoChanged();
}

QString CurveEditorState::readout() const {
    const auto index = m_editing.active();
    // The active index may lie beyond the points, for example after a shorter list was set during
    // a press.
    if (!index || std::size_t(*index) >= m_points.size()) return {};
    const CurvePoint& p = m_points[std::size_t(*index)];
    // Rounded, not cut: levels 0.25 and 0.5 are 63.75 and 127.5, shown as 64 and 128.
    return QString::number(std::lround(p.x * 255)) + QStringLiteral(" → ") + QString::number(std::lround(p.y * 255));
}

void CurveEditorState::write(const std::optional<Curve>& points) {
    // Sent before stateChanged(), so a receiver that sets the points at once has them in place
    // when the readout is read again. The state signal follows even without a list, since a
    // release can end the active point and write nothing.
    if (points) Q_EMIT edited(toList(*points));
    Q_EMIT stateChanged();
}

void CurveEditorState::change(double x, double y, double dx, double dy) {
    write(m_editing.change(m_points, {x, y}, {dx, dy}, {m_side, m_side}));
}

void CurveEditorState::end() { write(m_editing.end(m_points, m_clock())); }

QVariantList CurveEditorState::polyline() const {
    constexpr int kSamples = 96;
    QVariantList polyline;
    polyline.reserve(kSamples + 1);
    // The end is included, so both 0 and 1 are sampled.
    for (int i = 0; i <= kSamples; ++i) {
        const double x = double(i) / kSamples;
        polyline.append(CurveEditing::toBox({x, ToneCurve::evaluate(m_points, x)}, {m_side, m_side}));
    }
    return polyline;
}

QVariantList CurveEditorState::handles() const {
    QVariantList points;
    for (const CurvePoint& p : m_points) points.append(CurveEditing::toBox(p, {m_side, m_side}));
    return points;
}

}  // namespace velmora::ui

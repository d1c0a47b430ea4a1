/*
 * Turns gestures, stored values and the area into the size and centre at which a box is drawn.
 * While a gesture runs, only its temporary value changes (drag, pinch or corner), and boxSize and
 * centre combine it with the stored place and scale when read. The end of a gesture folds that
 * value into the stored fields, resets it and writes them out through store. Setting a new key or
 * default scale goes through load, which drops any running gesture.
 */
#include "camera/FloatingBoxState.h"

#include "util/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// Keeps a centre at least half a box plus the margin from both ends. Area 400 and box 100 give 60
// to 340; box 395 leaves a margin of only 2.5, so low and high meet at 200 and the box stays
// centred.
double clampAxis(double p, double box, double area) {
    const double e = std::min(area, box);  // a box larger than the area counts as area-sized
    const double m = std::min((area - e) / 2, FloatingBoxState::kMargin);
    const double low = e / 2 + m;
    const double high = area - e / 2 - m;
    return std::min(high, std::max(p, low));
}

}  // namespace

FloatingBoxState::FloatingBoxState(QObject* parent) : QObject(parent) {}

void FloatingBoxState::setArea(QSizeF area) {
    if (area == m_area) return;
    m_area = area;
    Q_EMIT areaChanged();
    Q_EMIT geometryChanged();
}

void FloatingBoxState::setBase(QSizeF base) {
    if (base == m_base) return;
    m_base = base;
    Q_EMIT baseChanged();
    Q_EMIT geometryChanged();
}

void FloatingBoxState::setStart(QPointF start) {
    if (start == m_start) return;
    m_start = start;
    Q_EMIT startChanged();
    Q_EMIT geometryChanged();
}

void FloatingBoxState::setKey(const QString& key) {
    if (key == m_key) return;
    m_key = key;
    load();
    Q_EMIT keyChanged();
}

void FloatingBoxState::setDefaultScale(double scale) {
    if (scale == m_defaultScale) return;
    m_defaultScale = scale;
    load();
    Q_EMIT keyChanged();
}

// Without a key nothing is read: the place becomes −1, −1 and the scale the default. A stored
// scale wins over the default and is clamped too.
void FloatingBoxState::load() {
    const std::string prefix = m_key.toStdString();
    auto& defaults = UserDefaults::shared();
    m_x = prefix.empty() ? -1 : defaults.real(prefix + "X", -1);
    m_y = prefix.empty() ? -1 : defaults.real(prefix + "Y", -1);
    m_scale = clampScale(prefix.empty() ? m_defaultScale : defaults.real(prefix + "Scale", m_defaultScale));
    m_drag = {};
    m_pinch = 1;
    m_corner = 0;
    Q_EMIT placeChanged();
    Q_EMIT geometryChanged();
}

// A box without a key keeps its place in memory only, yet the signals still go out so that
// bindings update.
void FloatingBoxState::store() {
    if (!m_key.isEmpty()) {
        const std::string prefix = m_key.toStdString();
        auto& defaults = UserDefaults::shared();
        defaults.setReal(prefix + "X", m_x);
        defaults.setReal(prefix + "Y", m_y);
        defaults.setReal(prefix + "Scale", m_scale);
    }
    Q_EMIT placeChanged();
    Q_EMIT geometryChanged();
}

double FloatingBoxState::clampScale(double scale) {
    // std::clamp would let NaN through, and every later product would then be NaN.
    if (!std::isfinite(scale)) return 1;
    return std::clamp(scale, kMinScale, kMaxScale);
}

double FloatingBoxState::liveScale() const {
    const double width = m_base.width() * m_scale;
    // The corner drag is measured against the width at the stored scale: base 100 at scale 2 is
    // 200 wide, so a drag of 50 gives 1.25 and a live scale of 2.5.
    const double corner = width > 0 ? 1 + m_corner / width : 1;
    return clampScale(m_scale * m_pinch * corner);
}

QSizeF FloatingBoxState::boxSize() const { return m_base * liveScale(); }

QPointF FloatingBoxState::startCentre(QPointF start, QSizeF box, QSizeF area) {
    // The start picks a point in the room left between the margins: area 400, box 100 and start 1
    // give 280 + 50 + 10 = 340, the furthest centre clampAxis allows.
    return {(area.width() - box.width() - 2 * kMargin) * start.x() + box.width() / 2 + kMargin,
            (area.height() - box.height() - 2 * kMargin) * start.y() + box.height() / 2 + kMargin};
}

QPointF FloatingBoxState::home(QSizeF box) const {
    if (m_x >= 0 && m_y >= 0) return {m_x * m_area.width(), m_y * m_area.height()};
    return startCentre(m_start, box, m_area);
}

QPointF FloatingBoxState::clamped(QPointF centre, QSizeF box, QSizeF area) {
    return {clampAxis(centre.x(), box.width(), area.width()), clampAxis(centre.y(), box.height(), area.height())};
}

QPointF FloatingBoxState::centre() const {
    const QSizeF box = boxSize();
    // Clamping happens on reading, so a shrunken area moves the drawn box but leaves the stored
    // fractions alone.
    return clamped(home(box) + m_drag, box, m_area);
}

void FloatingBoxState::move(QPointF translation) {
    m_drag = translation;
    Q_EMIT geometryChanged();
}

void FloatingBoxState::endMove(QPointF translation) {
    const QSizeF box = boxSize();
    const QPointF c = clamped(home(box) + translation, box, m_area);
    // The clamped centre is stored, not the raw drag; the floor of 1 avoids dividing by zero while
    // the area is empty.
    m_x = c.x() / std::max(m_area.width(), 1.0);
    m_y = c.y() / std::max(m_area.height(), 1.0);
    m_drag = {};
    store();
}

void FloatingBoxState::pinch(double magnification) {
    m_pinch = std::isfinite(magnification) && magnification > 0 ? magnification : 1;
    Q_EMIT geometryChanged();
}

void FloatingBoxState::endPinch(double magnification) {
    // Reset before store signals, or liveScale would apply the pinch on top of the new scale.
    m_pinch = 1;
    if (std::isfinite(magnification) && magnification > 0) m_scale = clampScale(m_scale * magnification);
    store();
}

void FloatingBoxState::dragCorner(QPointF translation) {
    m_corner = (translation.x() + translation.y()) / 2;
    Q_EMIT geometryChanged();
}

void FloatingBoxState::endCorner(QPointF translation) {
    const double d = (translation.x() + translation.y()) / 2;
    m_corner = 0;
    const double width = m_base.width() * m_scale;
    if (width > 0) m_scale = clampScale((d / width + 1) * m_scale);
    store();
}

void FloatingBoxState::wheel(double angleDelta) {
    if (!std::isfinite(angleDelta) || angleDelta == 0) return;
    // Powers make notches reversible within the limits: 240 multiplies by 1.21, and −240 divides
    // by the same.
    m_scale = clampScale(m_scale * std::pow(1.1, angleDelta / 120));
    store();
}

}  // namespace velmora::ui

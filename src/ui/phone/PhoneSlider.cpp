/*
 * Connects QML to one held slider spec: values are read from and written to the spec, and a single
 * changed() makes QML read the properties again. A drag takes its grab offset at the press and
 * hands it back to dragTo(), which ends in setValue().
 */
#include "phone/PhoneSlider.h"

#include <QCoreApplication>

namespace velmora::ui {

QString PhoneSlider::title() const { return QCoreApplication::translate("PhoneTiles", m_title.toUtf8().constData()); }

void PhoneSlider::show(QString title, std::optional<SliderSpec> spec, bool compact) {
    m_title = std::move(title);
    m_spec = std::move(spec);
    m_compact = compact;
    Q_EMIT changed();
}

void PhoneSlider::refresh() { Q_EMIT changed(); }

void PhoneSlider::setValue(double value) {
    // With no slider shown, a late drag or reset is dropped without a signal.
    if (!m_spec) return;
    m_spec->set(value);
    Q_EMIT changed();
}

QList<QColor> PhoneSlider::track() const {
    if (!m_spec) return {};
    return {m_spec->track.begin(), m_spec->track.end()};
}

double PhoneSlider::knobX(double width) const { return bigslider::knobX(value(), from(), to(), width); }

double PhoneSlider::grabOffset(double startX, double width) const {
    return bigslider::grabOffset(startX, knobX(width));
}

void PhoneSlider::dragTo(double pointerX, double grabOffset, double width) {
    setValue(bigslider::value(pointerX, grabOffset, width, from(), to(), step()));
}

}  // namespace velmora::ui

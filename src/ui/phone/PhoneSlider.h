#pragma once

#include "phone/EditRules.h"
#include "phone/EditTile.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>

#include <optional>

namespace velmora::ui {

// The big touch slider's model: one slider spec as QML draws it. The drag arithmetic stays here
// (bigslider::value), the view keeps only its press state.
class PhoneSlider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the edit screen's state shows its sliders")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double from READ from NOTIFY changed)
    Q_PROPERTY(double to READ to NOTIFY changed)
    Q_PROPERTY(double step READ step NOTIFY changed)
    Q_PROPERTY(double defaultValue READ defaultValue NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool modified READ modified NOTIFY changed)
    Q_PROPERTY(QList<QColor> track READ track NOTIFY changed)

public:
    using QObject::QObject;

    // Shows that slider (or none); reread whenever the photo's settings change.
    void show(QString title, std::optional<SliderSpec> spec, bool compact);
    void refresh();

    bool shown() const { return m_spec.has_value(); }
    // The tile titles are translation keys; shown translated.
    QString title() const;
    bool compact() const { return m_compact; }
    double value() const { return m_spec ? m_spec->value() : 0; }
    void setValue(double value);
    double from() const { return m_spec ? m_spec->from : 0; }
    double to() const { return m_spec ? m_spec->to : 1; }
    double step() const { return m_spec ? m_spec->step : 1; }
    double defaultValue() const { return m_spec ? m_spec->defaultValue : 0; }
    QString text() const { return m_spec ? m_spec->text(value()) : QString(); }
    bool modified() const { return m_spec && m_spec->modified(); }
    QList<QColor> track() const;

    // The press handling of the view, in track points.
    Q_INVOKABLE double knobX(double width) const;
    Q_INVOKABLE double grabOffset(double startX, double width) const;
    Q_INVOKABLE void dragTo(double pointerX, double grabOffset, double width);
    Q_INVOKABLE static bool isTap(double dx, double dy) { return bigslider::isTapMove(dx, dy); }
    Q_INVOKABLE void reset() { setValue(defaultValue()); }

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    std::optional<SliderSpec> m_spec;
    bool m_compact = false;
};

}  // namespace velmora::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

namespace velmora::ui {

// The number rules of the value slider, kept apart from its view so they are tested as a table.
class SliderMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SliderMath(QObject* parent = nullptr) : QObject(parent) {}

    // A whole multiple of step (halves away from zero), clamped to lower…upper.
    Q_INVOKABLE static double snap(double raw, double step, double lower, double upper);
    // The pointer's place along a strip of the given width, 0…1; a strip of 1 point or less counts as 1.
    Q_INVOKABLE static double fraction(double x, double width);
    // The value text of sliders that give no format: no decimals, as printf's "%.0f".
    Q_INVOKABLE static QString format(double value);
    // Typed text with "," read as ".", "−" as "-", and everything but digits, "." and "-" dropped.
    Q_INVOKABLE static QString cleanTyped(const QString& typed);
    // The value a typed entry writes, or undefined when the cleaned text is not a number.
    Q_INVOKABLE static QVariant parseTyped(const QString& typed, double step, double lower, double upper);
};

}  // namespace velmora::ui

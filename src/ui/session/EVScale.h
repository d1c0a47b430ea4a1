#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The exposure ruler's scale: where the marker of `thirds` sits across −3 … +3 stops (0 to 1).
class EVScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double thirds READ thirds WRITE setThirds NOTIFY thirdsChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY thirdsChanged)
    Q_PROPERTY(int ticks READ ticks CONSTANT)

public:
    using QObject::QObject;

    double thirds() const { return m_thirds; }
    void setThirds(double thirds);
    double fraction() const;
    static int ticks();

Q_SIGNALS:
    void thirdsChanged();

private:
    double m_thirds = 0;
};

}  // namespace velmora::ui

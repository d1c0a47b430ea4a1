#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// One photo's estimated progress bar: `since` and `now` in milliseconds since the epoch (the
// view's timer moves `now`), `expected` in seconds (negative: none).
class PhotoBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double since READ since WRITE setSince NOTIFY changed)
    Q_PROPERTY(double expected READ expected WRITE setExpected NOTIFY changed)
    Q_PROPERTY(double now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)

public:
    using QObject::QObject;

    double since() const { return m_since; }
    void setSince(double since);
    double expected() const { return m_expected; }
    void setExpected(double expected);
    double now() const { return m_now; }
    void setNow(double now);
    double fraction() const;
    QString elapsedText() const;  // whole seconds, "12 s"

Q_SIGNALS:
    void changed();

private:
    double elapsed() const;

    double m_since = 0;
    double m_expected = -1;
    double m_now = 0;
};

}  // namespace velmora::ui

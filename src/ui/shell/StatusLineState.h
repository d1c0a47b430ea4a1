#pragma once

#include "canvas/MessageLinger.h"
#include "library/Navigation.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::ui {

// The library's status line where the canvas, which shows its own, is not on screen: the home
// screen, the photo grid and the Nimbra screen. Each text stays its 2.5 s, as on the canvas.
class StatusLineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY navigationChanged)
    // Empty while nothing is to be said here.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit StatusLineState(QObject* parent = nullptr);

    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    QString message() const;
    MessageLinger& linger() { return m_linger; }

Q_SIGNALS:
    void navigationChanged();
    void changed();

private:
    void refresh();

    QPointer<Navigation> m_navigation;
    MessageLinger m_linger;
};

}  // namespace velmora::ui

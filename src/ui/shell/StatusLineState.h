#pragma once

#include "canvas/MessageLinger.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The library's status line where the canvas, which shows its own, is not on screen: the home
// screen, the photo grid and the Nimbra screen. Each text stays its 2.5 s, as on the canvas.
class StatusLineState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    // Empty while nothing is to be said here.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit StatusLineState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    QString message() const;
    MessageLinger& linger() { return m_linger; }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    MessageLinger m_linger;
};

}  // namespace velmora::ui

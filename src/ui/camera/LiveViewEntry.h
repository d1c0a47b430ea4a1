#pragma once

#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The ways into the camera remote from outside it (the live view button, card and pill): opens it
// for what the camera serves now, and tells whether there is anything to open it for.
class LiveViewEntry : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LiveViewEntry(QObject* parent = nullptr);

    // Control use while a session receives shots, test shots otherwise; nothing while the remote
    // is open. With `replacesWizard`, a session made of this visit's test shots reports
    // `createRequested` instead of opening the session wizard (which opens after all when this
    // entry is gone by then).
    Q_INVOKABLE void open(bool replacesWizard = false);

Q_SIGNALS:
    void createRequested();

private:
};

}  // namespace velmora::ui

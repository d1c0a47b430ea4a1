#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The main window's notifications without an object ("velmora.showExport", "velmora.showGuide",
// "VelmoraOpenLiveView"): a view posts one by name and the main window handles it. Views of the
// screens below the shell take this much of the menu commands; a view shown alone (a snapshot, a
// test) makes its own, heard by nobody or by itself.
class WindowNotifications : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void post(const QString& name) { Q_EMIT posted(name); }

Q_SIGNALS:
    void posted(const QString& name);
};

}  // namespace velmora::ui

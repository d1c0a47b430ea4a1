#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include "kit/LibraryView.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the project bar shows of the browsed source: its title, its photo, edited and exported
// counts, and whether it is a project (which gets the session pill). Derived anew whenever the
// library announces a change.
class ProjectBarState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(int editedCount READ editedCount NOTIFY changed)
    Q_PROPERTY(int exportedCount READ exportedCount NOTIFY changed)
    Q_PROPERTY(bool isProject READ isProject NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    QString title() const { return m_title; }
    int photoCount() const { return m_photoCount; }
    int editedCount() const { return m_editedCount; }
    int exportedCount() const { return m_exportedCount; }
    bool isProject() const { return m_isProject; }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QString m_title;
    int m_photoCount = 0;
    int m_editedCount = 0;
    int m_exportedCount = 0;
    bool m_isProject = false;
};

}  // namespace velmora::ui

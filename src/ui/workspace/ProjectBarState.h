#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// What the project bar shows of the browsed source: its title, its photo, edited and exported
// counts, and whether it is a project (which gets the session pill). Derived anew whenever one of
// its parts announces a change.
class ProjectBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The browsed source; the catalog that holds its photos and albums; the edits and the exports
    // that change the counts.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(int editedCount READ editedCount NOTIFY changed)
    Q_PROPERTY(int exportedCount READ exportedCount NOTIFY changed)
    Q_PROPERTY(bool isProject READ isProject NOTIFY changed)

public:
    using QObject::QObject;

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);

    QString title() const { return m_title; }
    int photoCount() const { return m_photoCount; }
    int editedCount() const { return m_editedCount; }
    int exportedCount() const { return m_exportedCount; }
    bool isProject() const { return m_isProject; }

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    void partMoved();
    void refresh();

    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Editing> m_editing;
    HeldPart<Exports> m_exports;

    QString m_title;
    int m_photoCount = 0;
    int m_editedCount = 0;
    int m_exportedCount = 0;
    bool m_isProject = false;
};

}  // namespace velmora::ui

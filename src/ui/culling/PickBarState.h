#pragma once

#include "culling/CullingMenu.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace velmora::ui {

// The action bar of pick mode: the selection's size, select all or none, and the ways to take
// the selected photos away (out of the browsed album, out of the library, with their files).
class PickBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // What is selected; what is browsed and shown; the catalog whose albums it names; the projects
    // that take photos out of an album; the trash bin of the other two ways.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    // Every visible photo is selected (and at least one is visible): the toggle clears.
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)

public:
    using QObject::QObject;

    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin);

    int selectedCount() const;
    bool allSelected() const;

    // "Chọn tất cả" or "Bỏ chọn", as the toggle showed.
    Q_INVOKABLE void toggleAll(bool clear);
    MenuSections deleteSections();
    Q_INVOKABLE QVariantList deleteMenu() { return m_menu.build(deleteSections()); }
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    HeldPart<SelectionState> m_selectionState;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Projects> m_projects;
    HeldPart<TrashBin> m_trashBin;
    BuiltMenu m_menu;
};

}  // namespace velmora::ui

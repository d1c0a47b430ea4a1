#pragma once

#include "culling/CullingMenu.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "library/VirtualCopies.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The right-click menu of one photo in the grid and the filmstrip, built when it opens so that
// titles, counts, check marks and conditions are those of that moment. Most actions first make
// the photo the only selection unless it is selected, then act on the selection's targets.
class PhotoMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The photos it finds and the albums it offers; what is selected and browsed; where the
    // window is; and the parts its entries act through.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Culling* culling READ culling WRITE setCulling NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(velmora::VirtualCopies* virtualCopies READ virtualCopies WRITE setVirtualCopies NOTIFY partsChanged)

public:
    using QObject::QObject;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog) { hold(m_catalog, catalog); }
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState) { hold(m_selectionState, selectionState); }
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing) { hold(m_browsing, browsing); }
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation) { hold(m_navigation, navigation); }
    Culling* culling() const { return m_culling; }
    void setCulling(Culling* culling) { hold(m_culling, culling); }
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects) { hold(m_projects, projects); }
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports) { hold(m_exports, exports); }
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* windowRequests) { hold(m_windowRequests, windowRequests); }
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse) { hold(m_presetUse, presetUse); }
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing) { hold(m_editing, editing); }
    EditOperations* editOperations() const { return m_editOperations; }
    void setEditOperations(EditOperations* editOperations) { hold(m_editOperations, editOperations); }
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin) { hold(m_trashBin, trashBin); }
    VirtualCopies* virtualCopies() const { return m_virtualCopies; }
    void setVirtualCopies(VirtualCopies* virtualCopies) { hold(m_virtualCopies, virtualCopies); }

    // The menu of the photo; none for no photo or while a part is missing.
    MenuSections sections(const PhotoRef& photo) const;
    // The menu of the photo with this id, for QML; `runMenu` runs one of its entries.
    Q_INVOKABLE QVariantList menu(const QString& photoId);
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    void partsChanged();

private:
    template <class Part>
    void hold(HeldPart<Part>& held, Part* part) {
        if (held.hold(part)) Q_EMIT partsChanged();
    }

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Navigation> m_navigation;
    HeldPart<Culling> m_culling;
    HeldPart<Projects> m_projects;
    HeldPart<Exports> m_exports;
    HeldPart<MainWindowRequests> m_windowRequests;
    HeldPart<PresetUse> m_presetUse;
    HeldPart<Editing> m_editing;
    HeldPart<EditOperations> m_editOperations;
    HeldPart<TrashBin> m_trashBin;
    HeldPart<VirtualCopies> m_virtualCopies;
    BuiltMenu m_menu;
};

}  // namespace velmora::ui

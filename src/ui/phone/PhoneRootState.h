#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora::ui {

// The phone root's state: the grid screen's multi-select mode and its labels, the view-mode
// switch, and the project whose change ends multi-select. The session panel's sheet flag follows
// the panel request while the root is up.
class PhoneRootState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The browsed project and the catalog that holds it; the session panel's request and sheet;
    // the selection that multi-select picks into; the view mode the switch changes.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(bool multiSelect READ multiSelect NOTIFY changed)
    Q_PROPERTY(QString selectLabel READ selectLabel NOTIFY changed)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY changed)
    Q_PROPERTY(bool sessionPillShown READ sessionPillShown NOTIFY changed)

public:
    using QObject::QObject;
    ~PhoneRootState() override;

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);

    bool multiSelect() const { return m_multiSelect; }
    QString selectLabel() const;
    bool exportEnabled() const;
    bool sessionPillShown() const;

    Q_INVOKABLE void toggleMultiSelect();
    // The view-mode switch: the editor goes through enterEdit so the current photo loads.
    Q_INVOKABLE void chooseEdit();
    Q_INVOKABLE void chooseGrid();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // Another part is held: the browsed project is the one multi-select starts from.
    void partMoved();
    void follow();
    std::optional<Uuid> browsedAlbum() const;

    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<SelectionState> m_selection;
    HeldPart<Navigation> m_navigation;
    bool m_multiSelect = false;
    std::optional<Uuid> m_album;
};

}  // namespace velmora::ui

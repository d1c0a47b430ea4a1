#pragma once

#include "culling/CullingMenu.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The bar above the grid: the source's title and counts, the controls that decide which photos
// show and how (search, stars, flag, colour label, edit state, burst stacking, sort, cell size)
// and the one-click rejection of blurry photos. Every value lives in the library.
class FilterBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // What is browsed and how; what is selected; where the rejection's message goes; the catalog
    // whose albums give the source's title and that the rejection saves.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(QString ratingLabel READ ratingLabel NOTIFY changed)
    Q_PROPERTY(QString flagLabel READ flagLabel NOTIFY changed)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY changed)
    // The colour label the filter asks for: 1 red … 5 purple, 0 for any.
    Q_PROPERTY(int labelFilter READ labelFilter NOTIFY changed)
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    // The state filter is "Ảnh mờ" and photos are in view: their rejection is offered.
    Q_PROPERTY(bool offersBlurryReject READ offersBlurryReject NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(double thumbSize READ thumbSize WRITE setThumbSize NOTIFY changed)

public:
    static constexpr double kMinThumbSize = 100;
    static constexpr double kMaxThumbSize = 340;

    using QObject::QObject;

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);

    QString title() const;
    int visibleCount() const;
    int selectedCount() const;
    QString searchText() const;
    void setSearchText(const QString& text);
    QString ratingLabel() const;
    QString flagLabel() const;
    QString stateLabel() const;
    int labelFilter() const;
    bool filtered() const;
    bool offersBlurryReject() const;
    QString sortLabel() const;
    bool sortAscending() const;
    double thumbSize() const;
    void setThumbSize(double size);

    // A click on a colour dot: filter by that label, or by none when it is the one chosen.
    Q_INVOKABLE void toggleLabel(int label);
    Q_INVOKABLE void clearFilter();
    // The selection chip's button: the current photo alone.
    Q_INVOKABLE void selectCurrentOnly();
    // Flags every blurry photo in view that is not rejected yet as rejected, and says how many.
    Q_INVOKABLE int rejectBlurry();

    // The menus, built when they open; `runMenu` runs an entry of the last one built.
    Q_INVOKABLE QVariantList ratingMenu();
    Q_INVOKABLE QVariantList flagMenu();
    Q_INVOKABLE QVariantList stateMenu();
    Q_INVOKABLE QVariantList sortMenu();
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

    MenuSections stateSections();
    MenuSections sortSections();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    HeldPart<BrowsingState> m_browsing;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<Navigation> m_navigation;
    HeldPart<PhotoCatalog> m_catalog;
    BuiltMenu m_menu;
};

}  // namespace velmora::ui

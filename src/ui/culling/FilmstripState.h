#pragma once

#include "culling/CullingMenu.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <optional>

namespace velmora::ui {

// The filmstrip's clicks and filter menus, and when it follows the current photo: a change to
// the photo last clicked in this strip leaves the strip where it is; any other change (arrow
// keys, the grid, a culling key) asks to centre the new current photo.
class FilmstripState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The photos its thumbs name; what is selected and current; what is browsed, which the filter
    // menus change.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)

public:
    using QObject::QObject;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);

    Q_INVOKABLE void click(const QString& photoId, bool command, bool shift);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE QString dragText(const QString& photoId) const;
    Q_INVOKABLE QVariantList allFiltersMenu();
    Q_INVOKABLE QVariantList ratingMenu();
    Q_INVOKABLE QVariantList flagMenu();
    Q_INVOKABLE QVariantList stateMenu();
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    void partsChanged();
    // Centre the thumb of this photo.
    void follow(const QString& photoId);

private:
    PhotoRef photoOf(const QString& photoId) const;
    void currentChanged();

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<BrowsingState> m_browsing;
    std::optional<Uuid> m_clickedID;
    BuiltMenu m_menu;
};

}  // namespace velmora::ui

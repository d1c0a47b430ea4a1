#pragma once

#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <QObject>

#include <optional>
#include <set>
#include <vector>

namespace velmora {

class BrowsingState;
class Navigation;
class PhotoCatalog;

// The keys held on a click in the grid or filmstrip.
struct SelectionClick {
    bool extend = false;  // the command key: toggles the photo in the selection
    bool range = false;   // the shift key: from the current photo to the clicked one
};

// The current photo, the selection with its anchor, and pick mode: what the grid's and the
// filmstrip's clicks and keys choose, and the photos an action applies to. Each assignment is
// announced (also of an equal value); leaving a photo sets off its follow-up in the library.
class SelectionState : public QObject {
    Q_OBJECT

public:
    // Finds photos in `catalog`, steps through what `browsing` shows and reads the view mode of
    // `navigation`; all outlive it.
    SelectionState(const PhotoCatalog& catalog, const BrowsingState& browsing, const Navigation& navigation);

    const std::optional<Uuid>& currentID() const { return m_currentID; }
    void setCurrentID(std::optional<Uuid> id);
    // The current photo; none when currentID names no registered photo.
    PhotoRef current() const;
    const std::set<Uuid>& selection() const { return m_selection; }
    // Replaces the selection; the anchor stays when still selected, else becomes the first
    // selected photo of the visible list (none when no selected photo is visible).
    void setSelection(std::set<Uuid> selection);
    bool picking() const { return m_picking; }
    void setPicking(bool picking);
    const std::optional<Uuid>& selectionAnchor() const { return m_selectionAnchor; }
    void setSelectionAnchor(std::optional<Uuid> anchor);

    // The grid's and filmstrip's click with the keys held; menus and the phone layout click plain.
    void select(const PhotoRef& item, SelectionClick click = {});
    void selectAll();
    // Moves the current photo by `offset` places in the visible list, stopping at either end.
    void step(int offset);
    // The visible photos that are selected, in visible order.
    std::vector<PhotoRef> selectedItems() const;
    // What an action applies to: the selection when it holds several photos, else the current one.
    std::vector<PhotoRef> targets() const;
    // The photo a settings sync copies from: the selected anchor, else the current photo.
    PhotoRef syncSource() const;
    // The grid's Delete: out of the browsed project or manual album, else (asking) to the trash.
    void removeSelection();

Q_SIGNALS:
    void currentIDChanged();
    // What `current` returns may be another photo: its id changed or the catalog's photos did
    // (the library wires both in, after its own parts have heard them).
    void currentPhotoChanged();
    void selectionChanged();
    void pickingChanged();
    void selectionAnchorChanged();
    // The current photo became another one; `previous` is the one left, if any.
    void currentSwitched(std::optional<velmora::Uuid> previous);
    // The user asked to take the photos out of the browsed project or manual album, or out of
    // the library.
    void removalFromAlbumAsked(std::set<velmora::Uuid> ids, velmora::Uuid album);
    void removalFromLibraryAsked(std::set<velmora::Uuid> ids);

private:
    // The library narrows the selection to a new visible list without moving the anchor.
    friend class Library;
    friend class VisibleRefresh;
    friend class CameraUse;
    friend class CatalogKeeper;
    friend class NavigationFlows;

    void assignSelection(std::set<Uuid> selection);
    void currentIDChangedEffect(const std::optional<Uuid>& old);
    void pickingChangedEffect();

    const PhotoCatalog& m_catalog;
    const BrowsingState& m_browsing;
    const Navigation& m_navigation;
    std::optional<Uuid> m_currentID;
    std::set<Uuid> m_selection;
    bool m_picking = false;
    std::optional<Uuid> m_selectionAnchor;
};

}  // namespace velmora

/*
 * Turns Navigation's signals into ordered changes across the selection, loading, rendering, import
 * and upload parts. Opening a photo first makes it current, then enters the edit view, whose
 * handler loads whatever photo is current and renders its preview once the load completes. Leaving
 * the edit view passes the current photo to the uploads. The object keeps only references to the
 * parts, so they must outlive it.
 */
#include "library/orchestration/NavigationFlows.h"

#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"

#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

NavigationFlows::NavigationFlows(Parts parts) : m_parts(parts) {
    Navigation* navigation = &m_parts.navigation;
    connect(navigation, &Navigation::openWanted, this, &NavigationFlows::open);
    connect(navigation, &Navigation::editEntered, this, &NavigationFlows::enterEdit);
    connect(navigation, &Navigation::projectWanted, this, &NavigationFlows::openProject);
    connect(navigation, &Navigation::nimbraWanted, this, &NavigationFlows::openNimbra);
    connect(navigation, &Navigation::editLeft, this, &NavigationFlows::leftEdit);
}

void NavigationFlows::open(const PhotoRef& item) {
    SelectionState& selection = m_parts.selection;
    // The selection comes before the edit view: enterEdit() reads the current photo from it and
    // would otherwise load the previous one, or none.
    selection.setCurrentID(item->id);
    selection.assignSelection({item->id});
    selection.setSelectionAnchor(item->id);
    m_parts.navigation.setScreen(Screen::Project);
    m_parts.navigation.enterEdit();
}

// The edit view is already shown; the current photo's load follows.
void NavigationFlows::enterEdit() {
    const PhotoRef photo = m_parts.selection.current();
    if (!photo) return;
    QPointer<NavigationFlows> self = this;
    EditToolState& editTools = m_parts.editTools;
    // The portrait panel has nothing to do without a face: the editor opens on colour instead,
    // unless a tab was chosen (even the portrait one) or another photo meanwhile.
    const bool onPortrait = editTools.editTab() == EditModule::Portrait;
    // Shared, because the tab watcher and the load's completion both use it after this function
    // may have returned.
    auto tabChosen = std::make_shared<bool>(false);
    auto watch = std::make_shared<QMetaObject::Connection>(
        connect(&editTools, &EditToolState::editTabChanged, this, [tabChosen] { *tabChosen = true; }));
    m_parts.loading.ensureLoaded(photo, true, [self, photo, onPortrait, tabChosen, watch] {
        // Comes before the check of self, so the watcher ends with its first completion on either
        // path.
        QObject::disconnect(*watch);
        if (!self) return;
        const Parts& parts = self->m_parts;
        const bool stillOpening =
            !*tabChosen && parts.navigation.viewMode() == ViewMode::Edit && parts.selection.current() == photo;
        // A photo without an analysis keeps the portrait tab; only an analysis that lists no faces
        // moves it to colour.
        if (onPortrait && stillOpening && photo->analysis && photo->analysis->faces.empty())
            parts.editTools.setEditTab(EditModule::Color);
        // Outside the tab check, so the preview renders even when the user picked a tab meanwhile.
        parts.rendering.renderPreview();
    });
}

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void NavigationFlows::openProject(const Uuid& id) {
    // A refused project leaves source, view and screen untouched.
    if (m_parts.upkeep.refuseMissing(id)) return;
    m_parts.importer.setPendingPickToEdit(false);
    m_parts.browsing.setSource(LibrarySource::album(id));
    m_parts.navigation.setViewMode(ViewMode::Grid);
    m_parts.navigation.setScreen(Screen::Project);
}

void NavigationFlows::openNimbra(std::optional<std::string> album) {
    // Without an album the earlier choice stays.
    if (album) m_parts.uploads.setNimbraSelected(std::move(album));
    m_parts.exports.setShowExportJobs(false);
    m_parts.navigation.setScreen(Screen::Nimbra);
}

void NavigationFlows::leftEdit() {
    const std::optional<Uuid>& current = m_parts.selection.currentID();
    // With no current photo the recheck gets an empty list, and the sending below still runs.
    m_parts.uploads.recheckStaleUploads(current ? std::vector<Uuid>{*current} : std::vector<Uuid>{});
    m_parts.uploads.sendStaleAuto();
}

}  // namespace velmora

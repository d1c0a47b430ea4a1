#pragma once

#include "library/Album.h"
#include "library/AlbumLink.h"
#include "library/Browsing.h"
#include "library/CloudAITask.h"
#include "library/Desktop.h"
#include "library/LibraryAlert.h"
#include "library/LibraryOptions.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/PhotoListModel.h"
#include "library/StandardDefaults.h"
#include "tethering/QtMainLoop.h"
#include "util/Dispatch.h"
#include "util/Geometry.h"
#include "util/Json.h"
#include "util/UserDefaults.h"
#include "util/Uuid.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class BrowsingState;
class CameraUse;
class CatalogKeeper;
class Culling;
class EditOperations;
class EditToolState;
class Editing;
class EditRenderer;
class Importer;
class ImportSettingsStore;
class PhotoSnapshots;
class Exports;
class PhotoLoading;
class PresetUse;
class Projects;
class Questions;
class MainWindowRequests;
class MemoryTrim;
class Navigation;
class NavigationFlows;
class Rendering;
class SelectionState;
struct SectionReset;
class ShotArrivals;
class TrashBin;
class Uploads;
class Upkeep;
class VirtualCopies;
class VisibleRefresh;

// The one application model: the photos, albums and trash of the open catalog, what the grid
// browses and what is selected, the import settings and the user's status line. Lives on the
// main thread. Every assignment to a published field emits its signal (also for an equal value);
// several run a change effect afterwards.
class Library : public QObject {
    Q_OBJECT
    Q_PROPERTY(int photoCount READ photoCount NOTIFY itemsChanged)
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools CONSTANT)
    Q_PROPERTY(velmora::Editing* editing READ editing CONSTANT)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations CONSTANT)
    Q_PROPERTY(velmora::PhotoListModel* photos READ photoList CONSTANT)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation CONSTANT)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing CONSTANT)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse CONSTANT)
    Q_PROPERTY(velmora::MainWindowRequests* windowRequests READ windowRequests CONSTANT)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering CONSTANT)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin CONSTANT)
    Q_PROPERTY(velmora::Importer* importer READ importer CONSTANT)
    Q_PROPERTY(velmora::Exports* exports READ exports CONSTANT)
    Q_PROPERTY(velmora::CatalogKeeper* catalogKeeper READ catalogKeeper CONSTANT)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState CONSTANT)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads CONSTANT)
    Q_PROPERTY(velmora::Upkeep* upkeep READ upkeep CONSTANT)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse CONSTANT)
    Q_PROPERTY(velmora::Questions* questions READ questions CONSTANT)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ photoCatalog CONSTANT)
    Q_PROPERTY(velmora::Projects* projects READ projects CONSTANT)
    Q_PROPERTY(velmora::PhotoSnapshots* snapshots READ snapshots CONSTANT)
    Q_PROPERTY(velmora::Culling* culling READ culling CONSTANT)
    Q_PROPERTY(velmora::VirtualCopies* virtualCopies READ virtualCopies CONSTANT)
    Q_MOC_INCLUDE("library/BrowsingState.h")
    Q_MOC_INCLUDE("library/CameraUse.h")
    Q_MOC_INCLUDE("library/CatalogKeeper.h")
    Q_MOC_INCLUDE("library/Culling.h")
    Q_MOC_INCLUDE("library/EditToolState.h")
    Q_MOC_INCLUDE("library/Editing.h")
    Q_MOC_INCLUDE("library/EditOperations.h")
    Q_MOC_INCLUDE("library/Importer.h")
    Q_MOC_INCLUDE("library/Exports.h")
    Q_MOC_INCLUDE("library/MainWindowRequests.h")
    Q_MOC_INCLUDE("library/Navigation.h")
    Q_MOC_INCLUDE("library/PhotoSnapshots.h")
    Q_MOC_INCLUDE("library/PresetUse.h")
    Q_MOC_INCLUDE("library/Projects.h")
    Q_MOC_INCLUDE("library/Questions.h")
    Q_MOC_INCLUDE("library/Rendering.h")
    Q_MOC_INCLUDE("library/SelectionState.h")
    Q_MOC_INCLUDE("library/TrashBin.h")
    Q_MOC_INCLUDE("library/Uploads.h")
    Q_MOC_INCLUDE("library/Upkeep.h")
    Q_MOC_INCLUDE("library/VirtualCopies.h")

public:
    using Options = LibraryOptions;

    Library();
    explicit Library(Options options, QObject* parent = nullptr);
    ~Library() override;

    // The settings store (VELMORA_DEFAULTS suite, else the standard one) and the standard defaults.
    static UserDefaults& defaults();
    static UserDefaults& standardDefaults();
    // A JSON value of the settings store; none when absent or it does not decode.
    template <class T>
    static std::optional<T> load(const std::string& key, const UserDefaults& store = defaults()) {
        return loadStored<T>(key, store);
    }
    // Stores a value as JSON in the settings store; nothing is stored when it cannot be encoded.
    template <class T>
    static bool save(const T& value, const std::string& key, UserDefaults& store = defaults()) {
        return saveStored(value, key, store);
    }
    // Where this library keeps its user presets ("userPresets", "presetTombstones").
    UserDefaults& settingsStore() const { return m_options.defaults ? *m_options.defaults : defaults(); }
    // The library's clock (tests step their own).
    Date now() const { return m_options.clock(); }

    // The catalog file: which owner's is open, reading, the lock, writing (CatalogKeeper.h).
    CatalogKeeper* catalogKeeper() { return m_catalogKeeper.get(); }
    const CatalogKeeper* catalogKeeper() const { return m_catalogKeeper.get(); }
    // Writes the catalog once, `saveDelay` after the last of a burst of calls, in the background.
    void scheduleSave() { m_catalog.scheduleSave(); }
    bool savePending() const { return m_catalog.savePending(); }
    // The photos, albums and trash of the open catalog; the accessors below forward to it.
    PhotoCatalog& catalog() { return m_catalog; }
    const PhotoCatalog& catalog() const { return m_catalog; }
    // The same, for the views that show it.
    PhotoCatalog* photoCatalog() { return &m_catalog; }

    // Photos -----------------------------------------------------------------------------------
    const std::vector<PhotoRef>& items() const { return m_catalog.items(); }
    PhotoRef photo(const Uuid& id) const { return m_catalog.photo(id); }
    PhotoRef photoAtPath(const std::string& path) const { return m_catalog.photoAtPath(path); }
    // The only way a photo enters the list and its indexes; neither saves nor refreshes.
    void registerPhoto(PhotoRef photo) { m_catalog.registerPhoto(std::move(photo)); }
    int photoCount() const { return int(m_catalog.items().size()); }

    // Catalog contents ----------------------------------------------------------------------------
    const std::vector<TrashEntry>& trash() const { return m_catalog.trash(); }
    void setTrash(std::vector<TrashEntry> trash) { m_catalog.setTrash(std::move(trash)); }
    const std::vector<Album>& albums() const { return m_catalog.albums(); }
    void setAlbums(std::vector<Album> albums) { m_catalog.setAlbums(std::move(albums)); }
    const std::vector<AlbumFolder>& albumFolders() const { return m_catalog.albumFolders(); }
    void setAlbumFolders(std::vector<AlbumFolder> folders) { m_catalog.setAlbumFolders(std::move(folders)); }
    const std::optional<Uuid>& activeSessionID() const { return m_catalog.activeSessionID(); }
    void setActiveSessionID(std::optional<Uuid> id);
    const std::optional<Uuid>& lastImportBatch() const { return m_catalog.lastImportBatch(); }
    void setLastImportBatch(std::optional<Uuid> batch) { m_catalog.setLastImportBatch(batch); }

    // Where the main window is, the grid or the edit view, and the status line (Navigation.h).
    Navigation* navigation() { return m_navigation.get(); }
    const Navigation* navigation() const { return m_navigation.get(); }

    // Browsing ------------------------------------------------------------------------------------
    // What the grid browses and how: source, filter, sort, cell size and columns, and the visible
    // list they make (BrowsingState.h).
    BrowsingState* browsing() { return m_browsing.get(); }
    const BrowsingState* browsing() const { return m_browsing.get(); }
    // The browsed photos as a list model, ordered in the background; made on first use.
    PhotoListModel* photoList();
    const Album* album(const Uuid& id) const;
    // Gives each photo the comma-separated words of the text (trimmed, empty ones dropped).
    void setKeywords(std::string_view text, const std::vector<PhotoRef>& photos);

    // The current photo, the selection and pick mode (SelectionState.h).
    SelectionState* selectionState() { return m_selectionState.get(); }
    const SelectionState* selectionState() const { return m_selectionState.get(); }

    // The culling marks, the bursts folded into stacks and the sharpness scores (Culling.h).
    Culling* culling() { return m_culling.get(); }
    const Culling* culling() const { return m_culling.get(); }

    // Photo loads, the decoded photos kept and the engine's warm-up (PhotoLoading.h).
    PhotoLoading* loading() { return m_loading.get(); }
    const PhotoLoading* loading() const { return m_loading.get(); }

    // What the edit canvas shows, and the edited thumbnails (Rendering.h).
    Rendering* rendering() { return m_rendering.get(); }
    const Rendering* rendering() const { return m_rendering.get(); }
    // Lets go of working memory when the app rests or a project closes (MemoryTrim.h).
    MemoryTrim* memoryTrim() { return m_memoryTrim.get(); }

    // Virtual copies of the current photo (VirtualCopies.h).
    VirtualCopies* virtualCopies() { return m_virtualCopies.get(); }
    void createVirtualCopy();

    // Links to client albums opened from the system (LibraryAlbumLinks.cpp) -----------------------------
    using AlbumLink = velmora::AlbumLink;
    // "velmora-photo://album/ID" or "https://<webHost>/albums/ID", optionally with "?step=...".
    static std::optional<AlbumLink> albumLink(const QUrl& url, const std::string& webHost);

    // The queue of the edited thumbnails.
    DispatchQueue& thumbnailQueue() { return m_thumbnailQueue; }

    // Album membership (LibraryMembership.cpp) ------------------------------------------------------
    // Takes photos out of one project or manual album; smart albums are left alone.
    void remove(const std::set<Uuid>& ids, const Uuid& fromAlbum);
    // remove, with an undo offer that puts the photos back in their places (and, in a project
    // with its live album on, back in that album).
    void removeOffering(const std::set<Uuid>& ids, const Uuid& fromAlbum);

    // Edit-tool modes: the open tab, comparison, retouch tool, zoom and pan, masks and brushes.
    EditToolState* editTools() { return m_editTools.get(); }
    const EditToolState* editTools() const { return m_editTools.get(); }

    // Editing with undo: undo and redo, resets, the per-face entries (Editing.h).
    Editing* editing() { return m_editing.get(); }
    const Editing* editing() const { return m_editing.get(); }
    // Auto level, masks, retouch areas, overlays, the colour picker and match, the AI retouch
    // (EditOperations.h).
    EditOperations* editOperations() { return m_editOperations.get(); }
    const EditOperations* editOperations() const { return m_editOperations.get(); }
    // Stores a photo's new document through the undo history (Editing::setSettings).
    void setSettings(const EditSettings& settings, const PhotoRef& item, bool recordUndo = true);

    // The presets, applying them to photos, and the copy, paste and sync of settings (PresetUse.h).
    PresetUse* presetUse() { return m_presetUse.get(); }
    const PresetUse* presetUse() const { return m_presetUse.get(); }

    // Snapshots of the current photo (PhotoSnapshots.h).
    PhotoSnapshots* snapshots() { return m_snapshots.get(); }

    // The modal question the main window shows, and its answers (Questions.h).
    using Alert = LibraryAlert;
    Questions* questions() { return m_questions.get(); }
    const Questions* questions() const { return m_questions.get(); }

    // The projects and albums the main window makes, opens, renames, deletes and reveals (Projects.h).
    Projects* projects() { return m_projects.get(); }
    const Projects* projects() const { return m_projects.get(); }
    // The file chooser for photos and folders; `done` gets none when the user cancelled or chose
    // nothing. Returns at once.
    void pickPhotosOrFolders(const std::string& prompt, bool videos, std::function<void(Desktop::Chosen)> done);
    // Desktop services (file chooser, file manager); tests install their own.
    Desktop& desktop() const { return *m_desktop; }
    void setDesktop(std::shared_ptr<Desktop> desktop);

    // Import settings, imports from disk and files opened from the system (Importer.h).
    Importer* importer() { return m_importer.get(); }
    const Importer* importer() const { return m_importer.get(); }

    // Trash: trashing, the undo offer, restoring and purging (TrashBin.h).
    TrashBin* trashBin() { return m_trashBin.get(); }
    const TrashBin* trashBin() const { return m_trashBin.get(); }
    // Takes photos out of the library and every album; their files stay. keepCloud keeps their
    // cloud copies and thumbnails, so that a restore finds them.
    void removeFromLibrary(const std::set<Uuid>& ids, bool keepCloud);
    // Appends the photos that are held and not yet members; smart albums have no member list.
    void add(const std::vector<Uuid>& ids, const Uuid& album);
    // The projects and manual albums that list the photo, in album order.
    std::vector<Album> albumsContaining(const PhotoItem& photo) const;

    // The sheets, panels and consent the main window presents (MainWindowRequests.h).
    MainWindowRequests* windowRequests() { return m_windowRequests.get(); }
    const MainWindowRequests* windowRequests() const { return m_windowRequests.get(); }
    using CloudAITask = velmora::CloudAITask;

    // The camera, its shots and test shots, the session panel, the camera remote and the session
    // wizard (CameraUse.h).
    CameraUse* cameraUse() { return m_cameraUse.get(); }
    const CameraUse* cameraUse() const { return m_cameraUse.get(); }

    // Export jobs, their history and settings, and the hand-off of their files (Exports.h).
    Exports* exports() { return m_exports.get(); }
    const Exports* exports() const { return m_exports.get(); }

    // The cloud albums, their live delivery and the copies sent again (Uploads.h).
    Uploads* uploads() { return m_uploads.get(); }
    const Uploads* uploads() const { return m_uploads.get(); }

    // The start-up, the photos and projects gone from disk, the earlier product's sessions (Upkeep.h).
    Upkeep* upkeep() { return m_upkeep.get(); }
    const Upkeep* upkeep() const { return m_upkeep.get(); }

Q_SIGNALS:
    void itemsChanged();

private:
    void putBack(const std::set<Uuid>& ids, const std::vector<Uuid>& order, const Uuid& albumID);

    // The parts that work on the library's catalog and queues.
    friend class SelectionState;

    // Hooks into the operations of the other library parts (visible list, navigation, projects,
    // trash, bursts, uploads, camera, editing). Each is called where the library's flow needs it;
    // those parts fill them.
    void sessionChanged();
    void currentChanged();
    void openAlbumLink(const AlbumLink& link);

    void passStep(std::string_view step) const;

    // Runs `work` on the loop after `delay`, unless the library has gone by then.
    void later(std::chrono::milliseconds delay, std::function<void()> work);

    Options m_options;
    QtMainLoop m_qtLoop{this};
    MainLoop& m_loop = m_options.loop ? *m_options.loop : m_qtLoop;

    PhotoCatalog m_catalog{m_loop, m_options.saveDelay};
    // Asked to stop at quit; background passes check it before each file.
    std::stop_source m_stopWork;
    // Before the other parts, which set the status line until they have gone.
    std::unique_ptr<Navigation> m_navigation;
    // Before the queues, whose background scans hand their results to it until they have stopped.
    std::unique_ptr<Upkeep> m_upkeep;

    std::unique_ptr<BrowsingState> m_browsing;
    std::unique_ptr<SelectionState> m_selectionState;
    std::unique_ptr<Culling> m_culling;
    std::unique_ptr<VirtualCopies> m_virtualCopies;
    // Remakes the visible list each time browsing asks for it.
    std::unique_ptr<VisibleRefresh> m_visibleRefresh;
    // Before the parts that ask through it.
    std::unique_ptr<Questions> m_questions;
    // Before the parts that read and change the import settings.
    std::unique_ptr<ImportSettingsStore> m_importSettings;

    std::unique_ptr<EditToolState> m_editTools;
    std::unique_ptr<Editing> m_editing;
    std::unique_ptr<PhotoSnapshots> m_snapshots;
    std::unique_ptr<Projects> m_projects;
    std::unique_ptr<PresetUse> m_presetUse;

    std::unique_ptr<MainWindowRequests> m_windowRequests;

    std::shared_ptr<Desktop> m_desktop;

    std::unique_ptr<PhotoListModel> m_photoList;

    // Holds the camera, whose new shots it adds to the catalog.
    std::unique_ptr<CameraUse> m_cameraUse;

    // Declared before the queues, whose running work uses them until the queues have stopped.
    std::unique_ptr<EditRenderer> m_renderer;
    std::unique_ptr<Rendering> m_rendering;
    std::unique_ptr<PhotoLoading> m_loading;  // its load queues stop with it
    // Goes before the loading and rendering parts, on whose queue its background work runs.
    std::unique_ptr<EditOperations> m_editOperations;
    DispatchQueue m_thumbnailQueue{"velmora.thumbnails", DispatchQueue::Kind::Serial, 0,
                                   DispatchQueue::Priority::Background};
    std::unique_ptr<TrashBin> m_trashBin;  // its worker moves files; it stops with it
    // Its worker registers imported photos through the library; it stops with it.
    std::unique_ptr<Importer> m_importer;
    // Before the export queue, whose jobs hand their files to it until the queue has gone.
    std::unique_ptr<Uploads> m_uploads;
    // The export queue goes before the rest of the library, while everything its jobs use is there.
    std::unique_ptr<Exports> m_exports;
    // Answers the navigation's requests that reach the other parts.
    std::unique_ptr<NavigationFlows> m_navigationFlows;
    // Lets go of working memory when the app rests or a project closes.
    std::unique_ptr<MemoryTrim> m_memoryTrim;
    // Takes the camera's shots in; its sends wait for the catalog writes the keeper still makes.
    std::unique_ptr<ShotArrivals> m_shotArrivals;
    // Last: it is the first to go, writing what is still waiting while the rest is intact.
    std::unique_ptr<CatalogKeeper> m_catalogKeeper;
};

}  // namespace velmora

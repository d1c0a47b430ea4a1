#include "library/Library.h"

#include <QCoreApplication>

#include <utility>

namespace velmora {
namespace {

// A temporary folder left behind by a test run must never become the projects folder.
constexpr std::string_view kTestRunFolderMark = "/T/velmora-";

}  // namespace

Library::Library() : Library(Options{}) {}

Library::Library(Options options, QObject* parent)
    : QObject(parent), m_options(options), m_desktop(Desktop::headless()) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(m_options.saveDelay);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { saveCatalogNow(); });
    m_brushPreviewHide.setSingleShot(true);
    m_brushPreviewHide.setInterval(m_options.brushPreviewLinger);
    connect(&m_brushPreviewHide, &QTimer::timeout, this, [this] {
        m_brushPreview.reset();
        Q_EMIT brushPreviewChanged();
    });
    connect(&m_clipboard, &EditClipboard::changed, this, &Library::clipboardChanged);
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { saveCatalogNow(); });
    startUp();
}

// A change still waiting for its debounced save is written rather than lost.
Library::~Library() {
    if (m_saveTimer.isActive()) saveCatalogNow();
}

UserDefaults& Library::defaults() { return UserDefaults::shared(); }

UserDefaults& Library::standardDefaults() {
    static UserDefaults standard("Velmora Photo");
    return standard;
}

void Library::startUp() {
    if (const auto owner = standardDefaults().string("catalogOwner")) m_catalogOwner = *owner;
    restoreImportSettings();
    restorePresets();
    restoreEditTab();
    startWarmUp();
    resetImportPresetOnce();
    loadCatalog();
    checkMissingProjects();
    sessionChanged();
    applyCameraImportTypes(m_importSettings.cameraFileTypes);
    refreshVisible(false);
}

void Library::restoreImportSettings() {
    m_importSettings = load<ImportSettings>("importSettings").value_or(ImportSettings{});
    if (m_importSettings.rootFolder.find(kTestRunFolderMark) != std::string::npos)
        m_importSettings.rootFolder = ImportSettings::defaultRootFolder();
}

void Library::restorePresets() {
    m_presets = Preset::builtIns();
    if (const auto stored = load<std::vector<Preset>>("userPresets"))
        m_presets.insert(m_presets.end(), stored->begin(), stored->end());
}

void Library::resetImportPresetOnce() {
    if (standardDefaults().boolean("autoPresetOff")) return;
    ImportSettings settings = m_importSettings;
    settings.presetID.reset();
    setImportSettings(std::move(settings));
    standardDefaults().setBoolean("autoPresetOff", true);
}

PhotoRef Library::photo(const Uuid& id) const {
    const auto found = m_byID.find(id);
    return found == m_byID.end() ? nullptr : found->second;
}

PhotoRef Library::photoAtPath(const std::string& path) const {
    const auto found = m_byPath.find(path);
    return found == m_byPath.end() ? nullptr : found->second;
}

void Library::registerPhoto(PhotoRef photo) {
    m_items.push_back(photo);
    Q_EMIT itemsChanged();
    // Virtual copies share their master's file; the path keeps naming the master.
    if (!photo->copyOf) m_byPath[photo->url.string()] = photo;
    m_byID[photo->id] = std::move(photo);
}

void Library::setTrash(std::vector<TrashEntry> trash) {
    m_trash = std::move(trash);
    Q_EMIT trashChanged();
}

void Library::setAlbums(std::vector<Album> albums) {
    m_albums = std::move(albums);
    Q_EMIT albumsChanged();
}

void Library::setAlbumFolders(std::vector<AlbumFolder> folders) {
    m_albumFolders = std::move(folders);
    Q_EMIT albumFoldersChanged();
}

void Library::setActiveSessionID(std::optional<Uuid> id) {
    m_activeSessionID = id;
    Q_EMIT activeSessionIDChanged();
    sessionChanged();
}

void Library::setLastImportBatch(std::optional<Uuid> batch) {
    m_lastImportBatch = batch;
    Q_EMIT lastImportBatchChanged();
}

void Library::setScreen(Screen screen) {
    m_screen = screen;
    Q_EMIT screenChanged();
}

void Library::setViewMode(ViewMode mode) {
    const ViewMode old = std::exchange(m_viewMode, mode);
    Q_EMIT viewModeChanged();
    viewModeChangedEffect(old);
}

void Library::setSource(LibrarySource source) {
    const bool differs = source != m_source;
    m_source = std::move(source);
    Q_EMIT sourceChanged();
    if (differs) refreshVisible(false);
}

void Library::setFilter(LibraryFilter filter) {
    const bool differs = filter != m_filter;
    m_filter = std::move(filter);
    Q_EMIT filterChanged();
    if (differs) refreshVisible(true);
}

void Library::setSortKey(SortKey key) {
    m_sortKey = key;
    Q_EMIT sortChanged();
    refreshVisible(true);
}

void Library::setSortAscending(bool ascending) {
    m_sortAscending = ascending;
    Q_EMIT sortChanged();
    refreshVisible(true);
}

void Library::setCurrentID(std::optional<Uuid> id) {
    const std::optional<Uuid> old = std::exchange(m_currentID, id);
    Q_EMIT currentIDChanged();
    currentIDChangedEffect(old);
}

void Library::assignSelection(std::set<Uuid> selection) {
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

void Library::setPicking(bool picking) {
    m_picking = picking;
    Q_EMIT pickingChanged();
    pickingChangedEffect();
}

void Library::setSelectionAnchor(std::optional<Uuid> anchor) {
    m_selectionAnchor = anchor;
    Q_EMIT selectionAnchorChanged();
}

void Library::setImportSettings(ImportSettings settings) {
    m_importSettings = std::move(settings);
    Q_EMIT importSettingsChanged();
    save(m_importSettings, "importSettings");
    applyCameraImportTypes(m_importSettings.cameraFileTypes);
}

void Library::setLastMessage(std::optional<std::string> message) {
    m_lastMessage = std::move(message);
    Q_EMIT lastMessageChanged();
}

void Library::applicationBecameActive() { checkMissingProjects(); }

}  // namespace velmora

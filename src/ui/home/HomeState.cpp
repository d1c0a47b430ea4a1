/*
 * Gathers the library's parts, derives the home screen's lists from them and turns clicks into
 * picks or navigation. The parts arrive one by one through setters, and refresh() does nothing
 * until both the catalog and the browsing are there. From then on a catalog change, a new search
 * or a new sort rebuilds the id lists, the two card models and the summary fields together, then
 * announces them with one signal. Picks live apart from the lists as a set of ids plus an anchor,
 * and change only through setPicked().
 */
#include "home/HomeState.h"

#include "home/AlbumIds.h"

#include "library/SearchText.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

// The window would otherwise keep a Delete callback whose screen is gone and which does nothing.
HomeState::~HomeState() { releaseListKeys(); }

// A list that registered after the home screen keeps its Delete key.
void HomeState::releaseListKeys() {
    if (m_windowRequests && m_windowRequests->listKeys() && m_windowRequests->listKeys()->owner == kKeysOwner)
        m_windowRequests->setListKeys(std::nullopt);
}

void HomeState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged, &PhotoCatalog::trashChanged,
                      &PhotoCatalog::activeSessionIDChanged},
                     this, &HomeState::refresh);
    // A pick must not outlive its album, or the pick count and a later deletion would include ids
    // the catalog no longer has.
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &HomeState::keepPicksValid);
    m_projectCards.setCatalog(catalog);
    m_albumCards.setCatalog(catalog);
    Q_EMIT partsChanged();
    // The card models empty themselves when given another part, so each setter that passes one on
    // must end with a refresh to hand them their albums again.
    refresh();
}

void HomeState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_projectCards.setBrowsing(browsing);
    m_albumCards.setBrowsing(browsing);
    Q_EMIT partsChanged();
    refresh();
}

void HomeState::setNavigation(Navigation* navigation) {
    // No list is built from the navigation; it is read only when something is opened, so no
    // refresh is needed.
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void HomeState::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    m_projectCards.setProjects(projects);
    m_albumCards.setProjects(projects);
    Q_EMIT partsChanged();
    refresh();
}

void HomeState::setCameraUse(CameraUse* cameraUse) {
    if (m_cameraUse.hold(cameraUse)) Q_EMIT partsChanged();
}

void HomeState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

void HomeState::setQuestions(Questions* questions) {
    if (m_questions.hold(questions)) Q_EMIT partsChanged();
}

void HomeState::setUpkeep(Upkeep* upkeep) {
    if (!m_upkeep.hold(upkeep)) return;
    m_projectCards.setUpkeep(upkeep);
    m_albumCards.setUpkeep(upkeep);
    Q_EMIT partsChanged();
    refresh();
}

void HomeState::setWindowRequests(MainWindowRequests* windowRequests) {
    if (windowRequests == m_windowRequests.get()) return;
    // Must come before the new requests are held, because it works on m_windowRequests and would
    // otherwise leave the key registered with the old window. shown() registers it with the new
    // one.
    releaseListKeys();
    m_windowRequests.hold(windowRequests);
    Q_EMIT partsChanged();
}

void HomeState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    m_projectCards.setEditing(editing);
    m_albumCards.setEditing(editing);
    Q_EMIT partsChanged();
    refresh();
}

void HomeState::setSearch(const QString& search) {
    if (search == m_search) return;
    m_search = search;
    Q_EMIT searchChanged();
    refresh();
}

void HomeState::setSort(int sort) {
    // QML passes a plain int, so it is checked against the table before the cast; a value out of
    // range or already chosen changes and stores nothing.
    if (sort < 0 || sort >= int(kHomeSortTexts.size()) || HomeSort(sort) == m_sort) return;
    m_sort = HomeSort(sort);
    storeHomeSort(m_sort);
    Q_EMIT sortChanged();
    refresh();
}

QStringList HomeState::sortTitles() {
    QStringList titles;
    for (const auto& [sort, text] : kHomeSortTexts)
        titles.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return titles;
}

std::vector<Album> HomeState::shownProjects() const {
    if (!ready()) return {};
    // A local copy, so the search removes projects from this result only.
    std::vector<Album> projects = m_browsing->sessions();
    if (!m_search.isEmpty()) {
        const std::string query = m_search.toStdString();
        std::erase_if(projects, [&](const Album& project) { return !searchMatches(project.name, query); });
    }
    return orderProjects(*m_browsing, std::move(projects), m_sort);
}

void HomeState::refresh() {
    if (!ready()) return;
    std::vector<Uuid> projects;
    for (const Album& project : shownProjects()) projects.push_back(project.id);
    std::vector<Uuid> albums;
    for (const Album& album : m_catalog->albums())
        if (!album.kind.isSession()) albums.push_back(album.id);
    // The id texts are set before the models, so code that runs on a model's signal already reads
    // the new order.
    m_projectIds = idTexts(projects);
    m_albumIds = idTexts(albums);
    m_projectCards.setAlbums(projects);
    m_albumCards.setAlbums(albums);
    // The search narrows only the projects and hides the unfiled photos; the other albums stay
    // listed in full. While a search is typed, the unfiled photos are not even looked up.
    m_showUnfiled =
        m_search.isEmpty() && !m_browsing->photos(LibrarySource::fixed(LibrarySource::Kind::Unfiled)).empty();
    m_trashCount = int(m_catalog->trash().size());
    const Album* active = m_browsing->activeSession();
    m_activeProjectId = active ? idText(active->id) : QString();
    m_activeProjectName = active ? QString::fromStdString(active->name) : QString();
    Q_EMIT listsChanged();
}

QStringList HomeState::picked() const { return idTexts(m_picked); }

QString HomeState::anchor() const { return m_anchor ? idText(*m_anchor) : QString(); }

// Always signals, even for equal picks. togglePicking() and keepPicksValid() rely on that: they
// change m_picking first and let this signal announce it.
void HomeState::setPicked(std::set<Uuid> picked, std::optional<Uuid> anchor) {
    m_picked = std::move(picked);
    m_anchor = anchor;
    Q_EMIT pickedChanged();
}

void HomeState::togglePick(const Uuid& id) {
    std::set<Uuid> picked = m_picked;
    // erase() returns 0 when the id was not picked, and then it is inserted. The id becomes the
    // anchor even when it was just unpicked.
    if (!picked.erase(id)) picked.insert(id);
    setPicked(std::move(picked), id);
}

void HomeState::keepPicksValid() {
    if (!m_catalog) return;
    std::set<Uuid> present;
    for (const Album& album : m_catalog->albums()) present.insert(album.id);
    std::set<Uuid> kept;
    // Needs both ranges sorted, which std::set guarantees.
    std::ranges::set_intersection(m_picked, present, std::inserter(kept, kept.end()));
    // Pick mode ends once the catalog has no albums at all. This has to be announced even if
    // nothing was picked, so it also bypasses the early return below.
    const bool pickingOff = present.empty() && m_picking;
    if (kept == m_picked && !pickingOff) return;
    if (pickingOff) m_picking = false;
    setPicked(std::move(kept), m_anchor);
}

void HomeState::click(const QString& text, bool shift, bool command) {
    const auto id = parseId(text);
    if (!id || !ready()) return;
    if (shift) {
        std::set<Uuid> picked = m_picked;
        // An anchor that is an album, was deleted or is hidden by the search is not among the
        // shown projects and gives -1; the click then adds just its own project.
        const auto from = m_anchor ? m_projectIds.indexOf(idText(*m_anchor)) : -1;
        const auto to = m_projectIds.indexOf(idText(*id));
        if (from >= 0 && to >= 0) {
            // Picks the whole span in either direction and keeps earlier picks. With A, B, C, D
            // shown and the anchor on D, Shift-clicking B gives from = 3 and to = 1, adds B, C and
            // D, and moves the anchor to B.
            for (auto i = std::min(from, to); i <= std::max(from, to); ++i) picked.insert(*parseId(m_projectIds[i]));
        } else {
            picked.insert(*id);
        }
        setPicked(std::move(picked), id);
    } else if (!m_picking && !command) {
        // A plain click empties the picks before opening the project, but leaves the anchor where
        // it was.
        setPicked({}, m_anchor);
        if (m_navigation) m_navigation->openProject(*id);
    } else {
        togglePick(*id);
    }
}

void HomeState::clickAlbum(const QString& text, bool shift, bool command) {
    const auto id = parseId(text);
    if (!id || !ready()) return;
    // Albums have no range picking: Shift toggles the one album, just as Command does.
    if (!m_picking && !command && !shift) {
        setPicked({}, m_anchor);
        if (m_projects) m_projects->openAlbum(*id);
    } else {
        togglePick(*id);
    }
}

void HomeState::togglePicking() {
    m_picking = !m_picking;
    setPicked({}, m_anchor);
}

void HomeState::clearPicked() { setPicked({}, m_anchor); }

void HomeState::setNewProject(bool shown) {
    if (shown == m_newProject) return;
    m_newProject = shown;
    Q_EMIT sheetsChanged();
}

void HomeState::startRenaming(const QString& text) {
    const auto id = parseId(text);
    const Album* album = id && m_catalog ? m_catalog->album(*id) : nullptr;
    if (!album) return;
    // Taken from the album found, not from the caller's text, so it has the same form as the other
    // ids given to QML. An unknown id leaves the current renaming as it is.
    m_renamingId = idText(album->id);
    m_renamingName = QString::fromStdString(album->name);
    Q_EMIT sheetsChanged();
}

void HomeState::endRenaming() {
    if (m_renamingId.isEmpty()) return;
    m_renamingId.clear();
    m_renamingName.clear();
    Q_EMIT sheetsChanged();
}

void HomeState::setShowTrash(bool shown) {
    if (shown == m_showTrash) return;
    m_showTrash = shown;
    Q_EMIT sheetsChanged();
}

void HomeState::setCommunity(const CommunityStart& start) {
    if (start == m_community) return;
    m_community = start;
    Q_EMIT sheetsChanged();
}

void HomeState::openTarget(const QString& target) {
    // Only the first non-empty part decides: "community:x" and ":community" both open the sheet,
    // while "communityx" does nothing.
    const QStringList parts = target.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first() == QStringLiteral("community")) browseCommunity();
}

// A list that was set wins even when it is empty, since the optional then holds a value.
QStringList HomeState::launchArguments() const { return m_launchArguments.value_or(QCoreApplication::arguments()); }

void HomeState::setLaunchArguments(const QStringList& arguments) {
    m_launchArguments = arguments;
    Q_EMIT launchArgumentsChanged();
}

void HomeState::shown() {
    if (m_windowRequests) {
        QPointer<HomeState> self(this);
        // The callback is kept by the window and can outlive this screen, hence the guarded
        // pointer. It reads the picks when the key is pressed, not when it is registered.
        m_windowRequests->setListKeys(MainWindowRequests::ListKeys{kKeysOwner, [self] {
                                                                       if (self && !self->m_picked.empty())
                                                                           self->deletePicked(self->picked());
                                                                   }});
    }
    if (launchArguments().contains(QString::fromLatin1(kNewProjectFlag))) setNewProject(true);
}

void HomeState::openNimbra(const QString& gallery) {
    if (m_navigation && !gallery.isEmpty()) m_navigation->openNimbra(gallery.toStdString());
}

void HomeState::openCameraPanel() {
    // The panel belongs to a session, so without an active one nothing opens.
    if (m_catalog && m_cameraUse && m_catalog->activeSessionID())
        m_cameraUse->openSessionPanel(CameraUse::SessionTab::Camera, m_catalog->activeSessionID());
}

void HomeState::openLiveView() {
    if (m_cameraUse) m_cameraUse->openLiveView({});
}

}  // namespace velmora::ui

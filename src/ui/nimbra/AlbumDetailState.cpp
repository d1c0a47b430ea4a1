/*
 * Holds the state behind one cloud album's screen and turns it into the texts, counts, links and
 * flags the view binds to. The album's record comes from the client selection's gallery list: each
 * change of that list leads to refreshAlbum, which stores the record, hands it to the helper parts
 * and announces it. Collaborators arrive through setters in any order, and makeParts rebuilds the
 * adding, clash, zip and web parts when the uploads or the selection behind them change. User
 * actions such as tabs and picking change the members first, then call showRows for the grid, then
 * emit changed. Switching the album clears its state and raises the load number before the new
 * record is looked up.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GalleryDates.h"
#include "delivery/LiveShare.h"
#include "kit/AlbumKinds.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "nimbra/ConflictCompareState.h"
#include "nimbra/LinkActions.h"
#include "nimbra/NimbraManagerState.h"
#include "service/Studio.h"
#include "util/Localized.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <QTimer>

namespace velmora::ui {

namespace {

// The uploads' engine, read when asked (the uploads may change under the view).
class EngineUploads final : public DetailUploads {
public:
    // Takes a function rather than a pointer, so that each call below asks again and may get null
    // while no uploads are set.
    explicit EngineUploads(std::function<LiveShare*()> engine) : m_engine(std::move(engine)) {}
    int pending(const std::string& gallery) override {
        LiveShare* engine = m_engine();
        return engine ? engine->pending(gallery) : 0;
    }
    std::int64_t sent(const std::string& gallery) override {
        LiveShare* engine = m_engine();
        if (!engine) return 0;
        // Looked up with find, so asking about a gallery that has sent nothing adds no entry and
        // reads as 0.
        const auto found = engine->sent().find(gallery);
        return found == engine->sent().end() ? 0 : found->second;
    }
    // No engine and no entry both give nullopt, which is different from a pair such as 0 of 10:
    // the first hides the preview line, the second shows it.
    std::optional<std::pair<int, int>> previews(const std::string& gallery) override {
        LiveShare* engine = m_engine();
        if (!engine) return std::nullopt;
        const auto found = engine->previewMaking().find(gallery);
        if (found == engine->previewMaking().end()) return std::nullopt;
        return std::pair{found->second.done, found->second.total};
    }
    void makePreviews(const std::string& gallery) override {
        if (LiveShare* engine = m_engine()) engine->makePreviews(gallery, true);
    }

private:
    std::function<LiveShare*()> m_engine;
};

// Keeps two kinds of time apart: now() counts seconds from this object's construction and is not
// moved by changes to the system clock, while date() is the wall clock in UTC. A now() value means
// nothing outside this instance.
class SteadyDetailClock final : public DetailClock {
public:
    explicit SteadyDetailClock(QObject* context) : m_context(context) { m_started.start(); }
    // Nanoseconds to seconds, so 2,500,000,000 reads as 2.5.
    double now() override { return double(m_started.nsecsElapsed()) / 1e9; }
    QDateTime date() override { return QDateTime::currentDateTimeUtc(); }
    // The wait is cut to whole milliseconds, so 0.0019 s becomes 1 ms. With m_context as the
    // timer's context, a wake still waiting when that object is destroyed is dropped instead of
    // running on a dead screen.
    void after(double seconds, std::function<void()> wake) override {
        QTimer::singleShot(int(seconds * 1000), m_context, std::move(wake));
    }

private:
    QObject* m_context;
    QElapsedTimer m_started;
};

}  // namespace

AlbumDetailState::AlbumDetailState(QObject* parent) : QObject(parent) {
    // Reads selection() and m_id at the time of the call, so this one function, given to all three
    // row models, stays right after another album or another host is set.
    const auto thumb = [this](const gallery::AlbumPhoto& photo) { return selection().thumbURL(m_id, photo); };
    m_rows.setThumbAddress(thumb);
    m_requestRows.setThumbAddress(thumb);
    m_linkRows.setThumbAddress(thumb);
}

// The QObject base would drop these connections only after the members are gone, so they are cut
// here while everything their handlers touch still exists.
AlbumDetailState::~AlbumDetailState() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

void AlbumDetailState::setDependencies(Dependencies dependencies) {
    m_deps = std::move(dependencies);
    watchSelection();
    // Forced, because the parts copy pickPhotos, reveal and openLink when they are built and
    // makeParts compares only the uploads and the selection. Without it, parts made earlier would
    // keep the former callbacks.
    makeParts(true);
}

// Replaces only the selection and leaves the other dependencies as they were; a null host changes
// nothing. watchSelection then moves the connections and rebuilds the parts if the selection is a
// different one.
void AlbumDetailState::setHost(NimbraManagerState* host) {
    if (!host) return;
    m_deps.selection = &host->clientAlbums();
    watchSelection();
}

// Resolved on each call, so no caller here needs to know whether a selection was given. After
// m_deps.selection changes, watchSelection has to run, or the signals would still come from the
// former one.
ClientSelection& AlbumDetailState::selection() const {
    return m_deps.selection ? *m_deps.selection : ClientSelection::shared();
}

Studio& AlbumDetailState::studio() const { return m_deps.studio ? *m_deps.studio : Studio::shared(); }

// A given object wins. The own adapter is made on first use and kept, even across setUploads,
// because its function looks at m_uploads on each call.
DetailUploads& AlbumDetailState::sending() {
    if (m_deps.uploads) return *m_deps.uploads;
    if (!m_ownUploads)
        m_ownUploads = std::make_unique<EngineUploads>(
            [this]() -> LiveShare* { return m_uploads ? &m_uploads->liveShare() : nullptr; });
    return *m_ownUploads;
}

// The own clock is made once and kept: now() counts from its construction, so a second one would
// make earlier readings such as m_lastReload incomparable.
DetailClock& AlbumDetailState::clock() {
    if (m_deps.clock) return *m_deps.clock;
    if (!m_ownClock) m_ownClock = std::make_unique<SteadyDetailClock>(this);
    return *m_ownClock;
}

void AlbumDetailState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::pendingRawCopyChanged}, this, [this] {
        if (m_onScreen) takePendingRawCopy();
        Q_EMIT albumChanged();
    });
    // Skipped when a DetailUploads was given: the figures then come from that object, and the
    // engine's signals would not speak for it.
    if (m_uploads && !m_deps.uploads) {
        LiveShare& engine = m_uploads->liveShare();
        // uploadsProgressed runs before the signal, so it has already seen the new sent count when
        // the view reads its texts again.
        m_uploads.keep(connect(&engine, &LiveShare::sentChanged, this, [this] {
            uploadsProgressed();
            Q_EMIT uploadsChanged();
        }));
        m_uploads.keep(connect(&engine, &LiveShare::queueChanged, this, &AlbumDetailState::uploadsChanged));
        m_uploads.keep(connect(&engine, &LiveShare::passProgressChanged, this, &AlbumDetailState::uploadsChanged));
    }
    makeParts();  // announces the parts
    if (m_onScreen) takePendingRawCopy();
    Q_EMIT albumChanged();
}

// Does not rebuild the parts, since none of them is built from the catalog. liveProject and
// project search it, so a new catalog is also announced as a change of the album.
void AlbumDetailState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, [this] {
        if (m_onScreen) takePendingRawCopy();
        Q_EMIT albumChanged();
    });
    Q_EMIT partsChanged();
    Q_EMIT albumChanged();
}

// No rebuild is needed here or in setExports: the parts' callbacks read m_navigation and m_exports
// through the screen when they are called.
void AlbumDetailState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void AlbumDetailState::setQuestions(Questions* questions) {
    if (m_questions.hold(questions)) Q_EMIT partsChanged();
}

void AlbumDetailState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

void AlbumDetailState::setBrowsing(BrowsingState* browsing) {
    if (m_browsing.hold(browsing)) Q_EMIT partsChanged();
}

void AlbumDetailState::setExports(Exports* exports) {
    if (m_exports.hold(exports)) Q_EMIT partsChanged();
}

void AlbumDetailState::setImporter(Importer* importer) {
    if (m_importer.hold(importer)) Q_EMIT partsChanged();
}

void AlbumDetailState::makeParts(bool fresh) {
    // What the parts are built on. A new collaborator that they capture directly belongs in this
    // pair too, or changing it would leave the old parts in place.
    const std::pair<Uploads*, ClientSelection*> inputs{m_uploads.get(), &selection()};
    if (!fresh && inputs == m_partsFor) return;
    m_partsFor = inputs;
    // The view hears of the new ones first, and lets go of the old before they go.
    std::vector<std::unique_ptr<QObject>> old;
    // Moving leaves the four members null, so if there are no uploads the view is told of no parts
    // rather than of the old ones.
    old.emplace_back(std::move(m_adder));
    old.emplace_back(std::move(m_conflicts));
    old.emplace_back(std::move(m_zip));
    old.emplace_back(std::move(m_web));
    // Runs when the function returns, after partsChanged has been emitted. release() keeps the
    // unique_ptr from deleting at once, and deleteLater puts the deletion off to the event loop,
    // so bindings or a call still inside an old part can finish. The guard is declared after `old`
    // and therefore runs before that vector is destroyed.
    const auto retire = qScopeGuard([&old] {
        for (auto& part : old)
            if (part) part.release()->deleteLater();
    });
    if (m_uploads) {
        // The status line and the exports' folder reveal are read when used: they may come later.
        QPointer<AlbumDetailState> self(this);
        // The callbacks below can be called after the screen or the uploads are gone, so they hold
        // QPointers, which turn null, and test them before use.
        QPointer<Uploads> uploads = m_uploads.get();
        auto pick = m_deps.pickPhotos;
        if (!pick)
            pick = [uploads](std::string prompt, std::function<void(AlbumAddState::Picked)> done) {
                if (uploads) uploads->chooseAlbumFiles(prompt, std::move(done));
            };
        m_adder = std::make_unique<AlbumAddState>(
            AlbumAddState::Dependencies{.uploads = m_uploads->cloudUploads(),
                                        .albums = selection(),
                                        .tell =
                                            [self](std::optional<std::string> text) {
                                                if (self && self->m_navigation)
                                                    self->m_navigation->setLastMessage(std::move(text));
                                            },
                                        .pick = std::move(pick)});
        m_adder->setAlbum(m_album);
        m_conflicts = std::make_unique<AlbumConflictRows>(*m_uploads);
        // Given only when the record is known; otherwise refreshAlbum passes it on once the list
        // has the album. An unset `full` counts as false.
        if (m_album) m_conflicts->setAlbum(m_album->id, m_album->full.value_or(false));
        QPointer<LiveShare> engine = &m_uploads->liveShare();
        // Asked on each call instead of stored, so the zip and web parts get the engine's present
        // token, or none once the engine is gone.
        const auto token = [engine]() -> std::optional<std::string> { return engine ? engine->token() : std::nullopt; };
        auto reveal = m_deps.reveal;
        if (!reveal)
            reveal = [self](const std::filesystem::path& file) {
                // The folder that holds the file is revealed: for /a/b.zip that is /a.
                if (self && self->m_exports) self->m_exports->revealFolder(file.parent_path());
            };
        m_zip = std::make_unique<AlbumZipState>(AlbumZipState::Dependencies{.token = token, .reveal = reveal});
        m_zip->setAlbum(m_album);
        const auto openLink = m_deps.openLink;
        m_web = std::make_unique<WebOpenState>(
            WebOpenState::Dependencies{.token = token,
                                       .open =
                                           [openLink](const QUrl& url) {
                                               // Fully encoded, so escapes stay as they are: a
                                               // space remains %20 in the text that is opened.
                                               const QString text = url.toString(QUrl::FullyEncoded);
                                               if (openLink) openLink(text);
                                               else LinkActions::open(text);
                                           },
                                       .copy = [](const QString& link) { LinkActions::copy(link); },
                                       .tell =
                                           [self](std::string text) {
                                               if (self && self->m_navigation) self->m_navigation->setLastMessage(text);
                                           }});
        // Takes the id and not the record, so this part knows its album even before the list
        // contains it. An empty id means no album.
        m_web->setAlbum(m_id.empty() ? std::nullopt : std::optional(m_id));
    }
    Q_EMIT partsChanged();
}

// Needs a known album; without one, or without a sheet, nothing happens. The selection is set
// before begin so that the comparison starts on the same client albums as this screen.
void AlbumDetailState::compareConflicts(ConflictCompareState* compare) {
    if (!compare || !m_album) return;
    compare->setSelection(&selection());
    compare->begin(*m_album, m_photos);
}

void AlbumDetailState::watchSelection() {
    // The former connections go first. Otherwise a replaced selection would still refresh this
    // screen, and a repeated call would make each signal arrive twice.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    ClientSelection& albums = selection();
    m_connections.push_back(connect(&albums, &ClientSelection::galleriesChanged, this, [this] { refreshAlbum(); }));
    m_connections.push_back(connect(&albums, &ClientSelection::copyingChanged, this, &AlbumDetailState::copyChanged));
    m_connections.push_back(
        connect(&albums, &ClientSelection::copyResultChanged, this, &AlbumDetailState::copyChanged));
    // Before makeParts, so that parts built for a new selection start with the record found in it.
    refreshAlbum();
    makeParts();
}

void AlbumDetailState::setAlbumId(const QString& id) {
    if (id.toStdString() == m_id) return;
    // Another album is another screen: nothing of this one's state carries over, and loads still
    // running for it write nothing.
    m_id = id.toStdString();
    // Emptied so that refreshAlbum cannot take the former record for the new album's: it keeps
    // whatever is here when the list has no match.
    m_album.reset();
    m_photos.clear();
    m_hearts.clear();
    m_shares.clear();
    m_requests.clear();
    m_loading = true;
    m_lastReload = -1e300;
    m_copied.reset();
    m_onlyHearts = false;
    m_picked.clear();
    setPicking(false);
    m_cover.reset();
    m_removing = false;
    m_tab = Tab::Photos;
    m_editingShare.reset();
    m_editingRequest.reset();
    m_savingShare = false;
    m_printing.reset();
    closeShareSheet();
    closeViewer();
    closeWebcam();
    // Forced because the uploads and the selection are the same as before, yet the parts still
    // hold the former album. The new ones start without a record, and refreshAlbum below supplies
    // it.
    makeParts(true);
    showLists();
    // Makes the number of each load already running out of date. It has to happen before appear
    // starts work for the new album.
    ++m_loads;
    refreshAlbum();
    if (m_onScreen) appear();
}

// When the album is no longer in the list, the loop finds nothing, the last known record stays and
// the rest still runs, so the header does not go blank.
void AlbumDetailState::refreshAlbum() {
    for (const auto& album : selection().galleries())
        if (album.id == m_id) {
            // An equal record ends the refresh without signals, so a list change that concerns
            // other albums does not redraw this screen. An empty m_album never equals a record, so
            // the first match goes through.
            if (m_album == album) return;
            m_album = album;
        }
    if (m_adder) m_adder->setAlbum(m_album);
    if (m_conflicts && m_album) m_conflicts->setAlbum(m_album->id, m_album->full.value_or(false));
    if (m_zip) m_zip->setAlbum(m_album);
    m_summary.show(m_album ? albumSettingsRows(*m_album, {}, clock().date()) : std::vector<AlbumSettingsRow>{});
    // The cover may come from the record, so the grid's marks can change although the photos did
    // not.
    showRows();
    // Both signals are needed: the header's properties listen to albumChanged, while the tabs
    // depend on the record too but listen to changed.
    Q_EMIT albumChanged();
    Q_EMIT changed();
}

// The grid model gets the photos and their marks together, so any change to the photos, hearts,
// cover, picks or filter has to be followed by this call to be seen in the grid.
void AlbumDetailState::showRows() {
    m_rows.show(m_photos, AlbumPhotoRows::Marks{.hearts = m_hearts,
                                                .cover = coverIndex(),
                                                .picked = m_picked,
                                                .picking = m_picking,
                                                .onlyHearts = m_onlyHearts});
}

// The header -------------------------------------------------------------------------------------

QString AlbumDetailState::title() const { return m_album ? QString::fromStdString(m_album->title) : QString(); }

QString AlbumDetailState::cardTitle() const {
    // The ending is built in the current language and removed wherever it occurs: "Wedding · Ảnh
    // đã chỉnh" becomes "Wedding", and a title without it stays whole.
    const QString ending =
        QStringLiteral(" · ") + QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chỉnh")));
    return title().remove(ending);
}

int AlbumDetailState::kind() const { return int(m_album ? AlbumKinds::of(*m_album) : AlbumKinds::Kind::Pick); }

// The guest link when the album has one, else the album's own link. guestLink below does not fall
// back, so it can tell whether there is one.
QString AlbumDetailState::shownLink() const {
    return m_album ? QString::fromStdString(m_album->guestLink.value_or(m_album->link)) : QString();
}
QString AlbumDetailState::albumLink() const { return m_album ? QString::fromStdString(m_album->link) : QString(); }
QString AlbumDetailState::guestLink() const {
    return m_album ? QString::fromStdString(m_album->guestLink.value_or("")) : QString();
}
QString AlbumDetailState::thumb() const {
    if (!m_album || !m_album->thumb) return {};
    const QUrl url(QString::fromStdString(*m_album->thumb));
    // An address without a scheme, such as /t/1.jpg, gives an empty text, because QML would
    // resolve it against its own document.
    return url.isValid() && !url.scheme().isEmpty() ? url.toString() : QString();
}

QString AlbumDetailState::countText() const {
    return m_album ? QLocale().toString(qlonglong(m_album->count)) : QString();
}
QString AlbumDetailState::heartsText() const {
    return m_album ? QStringLiteral("♥ ") + QString::number(m_album->hearts) : QString();
}
QString AlbumDetailState::bytesText() const {
    // Decimal units with one decimal: 1,500,000 bytes read as 1.5 MB in an English locale.
    return m_album ? QLocale().formattedDataSize(m_album->bytes, 1, QLocale::DataSizeSIFormat) : QString();
}

// Empty without an album or when expiresAt gives no date, which hides the figure. It is worked out
// anew on each call, so the three readers below follow the clock, but the view reads them again
// only on albumChanged.
std::optional<TimeLeft> AlbumDetailState::timeLeft() const {
    if (!m_album) return std::nullopt;
    const auto end = gallery::serviceDate(m_album->expiresAt);
    if (!end) return std::nullopt;
    // The cast is there because clock() may create the own clock on first use; nothing else of
    // this object changes.
    return TimeLeft::until(*end, const_cast<AlbumDetailState*>(this)->clock().date());
}
QString AlbumDetailState::timeLeftCount() const {
    const auto left = timeLeft();
    return left ? QString::number(left->count) : QString();
}
QString AlbumDetailState::timeLeftLabel() const {
    const auto left = timeLeft();
    return left ? left->label() : QString();
}
bool AlbumDetailState::timeLeftUrgent() const {
    const auto left = timeLeft();
    return left && left->urgent;
}

QString AlbumDetailState::uploadingText() const {
    const int waiting = const_cast<AlbumDetailState*>(this)->sending().pending(m_id);
    // An empty text stands for nothing waiting, so the line disappears at 0.
    if (waiting <= 0) return {};
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải lên %n ảnh…"), waiting));
}

QString AlbumDetailState::previewText() const {
    const auto making = const_cast<AlbumDetailState*>(this)->sending().previews(m_id);
    if (!making) return {};
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Đang tạo bản xem trước có watermark %lld/%lld…"),
                  {std::to_string(making->first), std::to_string(making->second)}));
}

std::optional<std::int64_t> AlbumDetailState::coverIndex() const {
    // Tests for presence and not for the value, so a photo with index 0 can be the cover.
    if (m_cover) return m_cover;
    if (m_album && m_album->cover) return m_album->cover;
    if (!m_photos.empty()) return m_photos.front().i;
    return std::nullopt;
}

// Only a project whose live album is switched on counts. project() below also accepts one that is
// switched off or linked by its delivery. Both return the first match in catalog order, or null
// without a catalog, and the caller does not own the result.
const Album* AlbumDetailState::liveProject() const {
    if (!m_catalog) return nullptr;
    for (const Album& album : m_catalog->albums())
        if (album.live && album.live->id == m_id && album.live->on) return &album;
    return nullptr;
}

const Album* AlbumDetailState::project() const {
    if (!m_catalog) return nullptr;
    for (const Album& album : m_catalog->albums())
        if ((album.live && album.live->id == m_id) || (album.delivery && album.delivery->id == m_id)) return &album;
    return nullptr;
}

// The tabs ---------------------------------------------------------------------------------------

bool AlbumDetailState::requestsTabShown() const {
    return (m_album && m_album->requests.value_or(false)) || !m_requests.empty();
}

// Only what is shown falls back to the photos; m_tab keeps the choice, so the chosen tab returns
// when the album is live or the requests tab is shown again.
AlbumDetailState::Tab AlbumDetailState::shownTab() const {
    if (!live()) return Tab::Photos;
    if (m_tab == Tab::Requests && !requestsTabShown()) return Tab::Photos;
    return m_tab;
}

int AlbumDetailState::tabCount(Tab tab) const {
    switch (tab) {
    case Tab::Photos: return int(m_photos.size());
    case Tab::Links: return int(m_shares.size());
    case Tab::Requests: break;
    }
    // New requests take precedence over the total: with 5 requests of which 2 are new the tab says
    // 2, and once none is new it says 5.
    const auto fresh =
        std::count_if(m_requests.begin(), m_requests.end(), [](const auto& r) { return r.status == "new"; });
    return fresh > 0 ? int(fresh) : int(m_requests.size());
}

bool AlbumDetailState::tabHot(Tab tab) const {
    return tab == Tab::Requests &&
           std::any_of(m_requests.begin(), m_requests.end(), [](const auto& r) { return r.status == "new"; });
}

QString AlbumDetailState::tabText(Tab tab) const {
    const char* title = tab == Tab::Photos  ? QT_TRANSLATE_NOOP("Velmora", "Ảnh")
                        : tab == Tab::Links ? QT_TRANSLATE_NOOP("Velmora", "Link riêng")
                                            : QT_TRANSLATE_NOOP("Velmora", "Yêu cầu");
    return QString::fromStdString(localized(title)) + QLatin1Char(' ') + QString::number(tabCount(tab));
}

void AlbumDetailState::pressTab(Tab tab) {
    // Compared with the tab on show, not with m_tab, so pressing the visible tab keeps the picks
    // even when it is shown only as a fallback.
    if (tab == shownTab()) return;
    m_picked.clear();
    m_editingShare.reset();
    m_editingRequest.reset();
    // Leaving a tab ends the selection as a whole. The picks and the edited link or request were
    // cleared above because setPicking does not touch them.
    setPicking(false);
    m_tab = tab;
    showRows();
    Q_EMIT changed();
}

// The grid header --------------------------------------------------------------------------------

QString AlbumDetailState::gridTitle() const {
    if (m_picking)
        return QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh · đã chọn %lld"), {std::to_string(m_picked.size())}));
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh trong album")));
}

QString AlbumDetailState::allOptionText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Tất cả %lld"), {std::to_string(m_photos.size())}));
}
QString AlbumDetailState::heartsOptionText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "♥ Khách chọn %lld"), {std::to_string(m_hearts.size())}));
}
QString AlbumDetailState::selectAllText() const {
    // Comparing sizes is enough as long as the picks are photos of this album. The test for an
    // empty album keeps 0 of 0 from counting as all selected.
    const bool all = !m_photos.empty() && m_picked.size() == m_photos.size();
    return QString::fromStdString(all ? localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ chọn"))
                                      : localized(QT_TRANSLATE_NOOP("Velmora", "Chọn tất cả")));
}
QString AlbumDetailState::doneText() const {
    // Reads as cancel while photos are picked for a new link, since leaving then gives that link
    // up.
    return QString::fromStdString(m_pickingNewShare ? localized(QT_TRANSLATE_NOOP("Velmora", "Hủy"))
                                                    : localized(QT_TRANSLATE_NOOP("Velmora", "Xong")));
}
QString AlbumDetailState::removeText() const {
    return QString::fromStdString(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xoá %n ảnh"), static_cast<long long>(m_picked.size())));
}
QString AlbumDetailState::removeTileText() const {
    // Without picks the tile drops the number instead of showing 0.
    if (m_picked.empty()) return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Xoá")));
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Xoá %lld"), {std::to_string(m_picked.size())}));
}

QString AlbumDetailState::rawButtonText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Chép RAW %lld ảnh khách chọn"), {std::to_string(m_hearts.size())}));
}

QString AlbumDetailState::copyResultText() const {
    const auto& result = selection().copyResult();
    // Empty while a copy runs, so the result of the previous one is not taken for the current one.
    if (!result || selection().copying()) return {};
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép %lld tệp"), {std::to_string(result->copied)}));
}

bool AlbumDetailState::canEditCopied() const {
    const auto& result = selection().copyResult();
    return result && !selection().copying() && !result->photos.empty();
}

// Selection --------------------------------------------------------------------------------------

void AlbumDetailState::setPicking(bool on) {
    // Emits nothing and leaves the picks alone; callers clear what they need, call showRows and
    // emit changed. Turning it off also drops the new link purpose, which must not carry over to
    // the next selection.
    m_picking = on;
    if (!on) m_pickingNewShare = false;
}

void AlbumDetailState::setOnlyHearts(bool on) {
    if (on == m_onlyHearts) return;
    m_onlyHearts = on;
    showRows();
    Q_EMIT changed();
}

void AlbumDetailState::startPicking() {
    // Already picking, perhaps for a link or a request: returning here keeps that edit from being
    // dropped by the resets below.
    if (m_picking) return;
    m_editingShare.reset();
    m_editingRequest.reset();
    setPicking(true);
    showRows();
    Q_EMIT changed();
}

void AlbumDetailState::toggle(int photo) {
    if (!m_picking) return;
    // erase returns how many it removed, so 0 means the photo was not picked and it is added
    // instead.
    if (!m_picked.erase(photo)) m_picked.insert(photo);
    showRows();
    Q_EMIT changed();
}

void AlbumDetailState::selectAll() {
    // A second press undoes the first: with 5 of 12 picked all 12 become picked, and with all 12
    // picked none is.
    if (!m_photos.empty() && m_picked.size() == m_photos.size()) m_picked.clear();
    else
        for (const auto& photo : m_photos) m_picked.insert(photo.i);
    showRows();
    Q_EMIT changed();
}

// Leaves the selection without saving: the picks and the edited link or request are dropped, and
// the grid is redrawn without its marks.
void AlbumDetailState::done() {
    m_picked.clear();
    m_editingShare.reset();
    m_editingRequest.reset();
    setPicking(false);
    showRows();
    Q_EMIT changed();
}

}  // namespace velmora::ui

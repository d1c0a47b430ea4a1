/*
 * Keeps the album manager in step with two sources: the album list in ClientSelection and the
 * selected id in Uploads. A changed list runs refreshAlbums(), which ends in refreshSelected(); a
 * changed id runs refreshSelected() directly, so choosing an album means writing to Uploads and
 * letting its signal do the rest. appear() refreshes the list and then picks an album, unless that
 * visit has ended. Deletion runs from askDelete() through the question to deleteTask() and
 * finishRemoval(), which also sets up the undo.
 */
#include "nimbra/NimbraManagerState.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "kit/AlbumKinds.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumEditState.h"
#include "nimbra/LinkActions.h"
#include "nimbra/NewCloudAlbumState.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <memory>

namespace velmora::ui {

NimbraManagerState::NimbraManagerState(QObject* parent) : QObject(parent) {}

NimbraManagerState::~NimbraManagerState() {
    // Members are destroyed before QObject's own destructor drops connections, so cutting them
    // here keeps the handlers away from members that are already gone.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

// Without a selection of its own the manager uses the shared one, so callers need no null test.
ClientSelection& NimbraManagerState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}

void NimbraManagerState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    // Moves the connections to the new source and rebuilds the rows from it; null goes back to the
    // shared selection.
    watchSelection();
}

void NimbraManagerState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::nimbraSelectedChanged}, this, [this] { refreshSelected(); });
    // The view lets go of the old button's state before it goes.
    std::unique_ptr<WebOpenState> old = std::move(m_web);
    if (m_uploads) {
        QPointer<NimbraManagerState> self(this);
        // Guarded apart from the uploads, since the button may ask for a token after the engine is
        // gone; that reads as no token.
        QPointer<LiveShare> engine = &m_uploads->liveShare();
        m_web = std::make_unique<WebOpenState>(WebOpenState::Dependencies{
            .token = [engine]() -> std::optional<std::string> { return engine ? engine->token() : std::nullopt; },
            .open = [](const QUrl& url) { LinkActions::open(url.toString(QUrl::FullyEncoded)); },
            .copy = [](const QString& link) { LinkActions::copy(link); },
            .tell =
                [self](std::string text) {
                    if (self && self->m_navigation) self->m_navigation->setLastMessage(std::move(text));
                }});
        m_web->setAlbum(m_uploads->nimbraSelected());
    }
    // Ends in refreshSelected(), which brings the marked row, the summary and the new button in
    // line with these uploads.
    watchSelection();
    Q_EMIT partsChanged();
    // Deleted from the event loop and after partsChanged(), so bindings have moved to the new
    // state and a call still running in the old one can finish.
    if (old) old.release()->deleteLater();
}

void NimbraManagerState::setCatalog(PhotoCatalog* catalog) {
    if (m_catalog.hold(catalog)) Q_EMIT partsChanged();
}

void NimbraManagerState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void NimbraManagerState::setQuestions(Questions* questions) {
    if (m_questions.hold(questions)) Q_EMIT partsChanged();
}

void NimbraManagerState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

void NimbraManagerState::setWindowRequests(MainWindowRequests* requests) {
    if (m_windowRequests.hold(requests)) Q_EMIT partsChanged();
}

void NimbraManagerState::watchSelection() {
    // Cut first, so calling this again doesn't run the handlers twice for one signal or leave them
    // on the former selection.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    ClientSelection& albums = selection();
    const auto list = [this] { refreshAlbums(); };
    m_connections.push_back(connect(&albums, &ClientSelection::galleriesChanged, this, list));
    // Usage and loading don't alter the rows, so these two skip the rebuild and just have the
    // bindings read again.
    m_connections.push_back(connect(&albums, &ClientSelection::usageChanged, this, &NimbraManagerState::albumsChanged));
    m_connections.push_back(
        connect(&albums, &ClientSelection::loadingGalleriesChanged, this, &NimbraManagerState::albumsChanged));
    // Seeing an album changes the marks for new ones, not the list, so the marks are worked out
    // again while the albums and the selected parts stay as they are.
    m_connections.push_back(connect(&albums, &ClientSelection::seenSubmitsChanged, this, [this] {
        std::set<std::string> fresh;
        for (const auto& album : selection().galleries())
            if (selection().isNew(album)) fresh.insert(album.id);
        m_rows.setFresh(std::move(fresh));
        m_chips.update();
    }));
    // The selection may already hold albums, for which no signal would come.
    refreshAlbums();
}

void NimbraManagerState::refreshAlbums() {
    std::set<std::string> fresh;
    for (const auto& album : selection().galleries())
        if (selection().isNew(album)) fresh.insert(album.id);
    m_rows.setAlbums(selection().galleries(), std::move(fresh));
    m_chips.update();
    Q_EMIT albumsChanged();
    // The selected album may have changed or left the list while its id stayed the same;
    // nimbraSelectedChanged would not tell of that.
    refreshSelected();
}

void NimbraManagerState::refreshSelected() {
    std::optional<std::string> id;
    if (m_uploads) id = m_uploads->nimbraSelected();
    if (m_web) m_web->setAlbum(id);
    m_rows.setSelected(id);
    // An id can be set while its album is not in the list, for example before the list has loaded.
    // The rows and the button still get the id, and the summary is emptied.
    const gallery::Remote* album = selectedAlbum();
    m_summary.show(album ? albumSettingsRows(*album, {}, QDateTime::currentDateTimeUtc())
                         : std::vector<AlbumSettingsRow>{});
    Q_EMIT selectedChanged();
}

void NimbraManagerState::setStyle(Style style) {
    if (style == m_style) return;
    m_style = style;
    Q_EMIT styleChanged();
}

void NimbraManagerState::setFilter(int filter) {
    // The range is checked before the cast to the enum. The parameter hides the method of the same
    // name, hence this->filter().
    if (filter < 0 || filter >= int(AlbumListRows::kFilters.size()) || filter == this->filter()) return;
    m_rows.setFilter(AlbumListRows::Filter(filter));
    m_chips.update();
    Q_EMIT filterChanged();
    // The filter decides how many rows there are, and emptyText() depends on that.
    Q_EMIT albumsChanged();
}

NimbraUsageFacts NimbraManagerState::usage() const { return {selection().usage()}; }

AlbumTally NimbraManagerState::tally() const {
    return AlbumTally::of(selection().galleries(), QDateTime::currentDateTimeUtc());
}

bool NimbraManagerState::loading() const { return selection().loadingGalleries(); }

QString NimbraManagerState::emptyText() const {
    // Nothing is said while loading, so a list still on its way isn't called empty. After that,
    // having no albums at all and having none under the current filter get different texts.
    if (m_rows.rowCount() > 0 || loading()) return {};
    if (selection().galleries().empty())
        return QCoreApplication::translate("Velmora",
                                           "Chưa có album nào trên Nimbra. Bấm “Tạo album mới” để chọn "
                                           "ảnh và gửi link cho khách ngay.");
    return QCoreApplication::translate("Velmora", "Không có album nào ở mục này.");
}

QString NimbraManagerState::overviewHint() const {
    if (selection().galleries().empty())
        return QCoreApplication::translate("Velmora",
                                           "Bấm “Tạo album mới”, chọn ảnh: bản 2048px lên Nimbra, có "
                                           "ngay link và mã QR để gửi khách.");
    return QCoreApplication::translate("Velmora",
                                       "Chọn một album bên trái để lấy mã QR, chép link gửi khách và "
                                       "xem ảnh khách đã chọn.");
}

// Searched anew on each call. The result points into the selection's own list, so use it at once
// and don't keep it across a refresh or a co_await.
const gallery::Remote* NimbraManagerState::selectedAlbum() const {
    if (!m_uploads) return nullptr;
    const auto& id = m_uploads->nimbraSelected();
    if (!id) return nullptr;
    for (const auto& album : selection().galleries())
        if (album.id == *id) return &album;
    return nullptr;
}

QString NimbraManagerState::selectedId() const {
    if (!m_uploads) return {};
    return QString::fromStdString(m_uploads->nimbraSelected().value_or(""));
}

QString NimbraManagerState::selectedTitle() const {
    const gallery::Remote* album = selectedAlbum();
    return album ? QString::fromStdString(album->title) : QString();
}

int NimbraManagerState::selectedKind() const {
    const gallery::Remote* album = selectedAlbum();
    // Pick stands in when no album is selected, as the result has no value for none.
    return int(album ? AlbumKinds::of(*album) : AlbumKinds::Kind::Pick);
}

QString NimbraManagerState::selectedCount() const {
    const gallery::Remote* album = selectedAlbum();
    return album ? QString::number(album->count) : QString();
}

QString NimbraManagerState::selectedHearts() const {
    const gallery::Remote* album = selectedAlbum();
    return album ? QStringLiteral("♥ ") + QString::number(album->hearts) : QString();
}

void NimbraManagerState::appear() {
    m_onScreen = true;
    // Both appear() and leave() raise the number, so a refresh can tell whether its visit still
    // lasts. From 4, appear() makes 5, leave() 6 and the next appear() 7: the refresh begun at 5
    // then stops when it returns, and the one begun at 7 goes on.
    const std::uint64_t visit = ++m_visit;
    takeListKeys();
    appearTask(this, visit);
}

void NimbraManagerState::takeListKeys() {
    if (!m_windowRequests) return;
    QPointer<NimbraManagerState> self(this);
    // The handler looks the id up when it runs, not now, so it follows later changes of the
    // selection; with nothing selected it does nothing.
    m_windowRequests->setListKeys(MainWindowRequests::ListKeys{kListOwner, [self] {
                                                                   if (!self || !self->m_uploads) return;
                                                                   const auto& id = self->m_uploads->nimbraSelected();
                                                                   if (id)
                                                                       self->askDelete({QString::fromStdString(*id)});
                                                               }});
}

void NimbraManagerState::leave() {
    m_onScreen = false;
    ++m_visit;
    if (!m_windowRequests) return;
    MainWindowRequests& requests = *m_windowRequests;
    // Another owner may have taken the keys since, and its handler must stay.
    if (requests.listKeys() && requests.listKeys()->owner == kListOwner) requests.setListKeys(std::nullopt);
}

QCoro::Task<> NimbraManagerState::appearTask(QPointer<NimbraManagerState> self, std::uint64_t visit) {
    QPointer<ClientSelection> albums = &self->selection();
    co_await albums->refreshGalleries();
    // The wait can outlast the manager, the selection or the visit, so all three are checked
    // before anything is chosen.
    if (!self || !albums || self->m_visit != visit) co_return;
    self->chooseSelection();
    Q_EMIT self->appeared();
}

void NimbraManagerState::chooseSelection() {
    if (!m_uploads) return;
    Uploads& uploads = *m_uploads;
    const auto& galleries = selection().galleries();
    // A choice whose album still exists is kept. Otherwise the first new album is taken, then the
    // first of the list, then none, which also clears an id whose album is gone. With A, B and C
    // listed, B new and a vanished D selected, B is chosen.
    if (selectedAlbum()) return;
    const auto unseen =
        std::find_if(galleries.begin(), galleries.end(), [&](const auto& album) { return selection().isNew(album); });
    if (unseen != galleries.end()) uploads.setNimbraSelected(unseen->id);
    else if (!galleries.empty()) uploads.setNimbraSelected(galleries.front().id);
    else uploads.setNimbraSelected(std::nullopt);
}

// Nothing waits for the result here: a changed list comes in through the signals connected in
// watchSelection().
void NimbraManagerState::reload() { reloadTask(&selection()); }

QCoro::Task<> NimbraManagerState::reloadTask(QPointer<ClientSelection> selection) {
    if (selection) co_await selection->refreshGalleries();
}

void NimbraManagerState::select(const QString& id) {
    // Writes the id alone; refreshSelected() follows from the uploads' signal. The id isn't
    // checked against the list, and an unknown one leaves selectedAlbum() null.
    if (m_uploads) m_uploads->setNimbraSelected(id.toStdString());
}

void NimbraManagerState::deselect() {
    if (m_uploads) m_uploads->setNimbraSelected(std::nullopt);
}

void NimbraManagerState::copyGuestLink(const QString& id) {
    const gallery::Remote* album = m_rows.album(id.toStdString());
    if (!album || !m_navigation) return;
    // The guest page, never the album's own link when a guest link exists: that one signs in.
    LinkActions::copy(QString::fromStdString(album->guestLink.value_or(album->link)));
    m_navigation->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link khách mời")));
}

bool NimbraManagerState::editAlbum(AlbumEditState* sheet, const QString& id) {
    const gallery::Remote* album = m_rows.album(id.toStdString());
    // False means the sheet was not begun and still holds what it held before.
    if (!sheet || !album || !m_uploads) return false;
    sheet->begin(*album, selection(), m_uploads->liveShare());
    return true;
}

// Walks the album list rather than the ids, so unknown ids drop out, a repeated id counts once and
// the result has the list's order. With albums A, B and C, the ids C, X, A, C give A, C.
std::vector<std::string> NimbraManagerState::targets(const std::vector<std::string>& ids) const {
    std::vector<std::string> found;
    for (const auto& album : selection().galleries())
        if (std::find(ids.begin(), ids.end(), album.id) != ids.end()) found.push_back(album.id);
    return found;
}

std::optional<NimbraManagerState::Question> NimbraManagerState::deleteQuestion(
    const std::vector<std::string>& ids) const {
    const std::vector<std::string> found = targets(ids);
    // The catalog is required because the warning about running live sessions is built from its
    // projects.
    if (found.empty() || !m_catalog) return std::nullopt;
    Question question;
    if (found.size() == 1)
        question.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xoá album “%@”?"), {m_rows.album(found[0])->title});
    else question.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xoá %lld album?"), {std::to_string(found.size())});
    question.message =
        localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) + " " +
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "Từ lúc này khách mời và cô dâu chú rể không mở được link; album tới "
                                    "ngày tự xoá thì xoá hẳn luôn. Ảnh trên máy bạn và trên Google "
                                    "Drive không bị ảnh hưởng."));
    // Collects the projects whose live session is on and feeds one of the albums to be deleted;
    // two of them are joined as "First, Second".
    std::string live;
    for (const Album& project : m_catalog->albums()) {
        if (!project.live || !project.live->on) continue;
        if (std::find(found.begin(), found.end(), project.live->id) == found.end()) continue;
        live += (live.empty() ? "" : ", ") + project.name;
    }
    if (!live.empty())
        question.message += "\n\n" + localized(QT_TRANSLATE_NOOP("Velmora",
                                                                 "Đang live: %@. Xoá album sẽ dừng live, "
                                                                 "ảnh chụp tiếp chỉ lưu trên máy."),
                                               {live});
    return question;
}

bool NimbraManagerState::dropFiles(const QList<QUrl>& urls) {
    // A drop without local files also replaces what an earlier drop left, and returns false.
    m_dropped = NewCloudAlbumState::localFiles(urls);
    return !m_dropped.isEmpty();
}

void NimbraManagerState::askDelete(const QStringList& ids) {
    std::vector<std::string> wanted;
    for (const QString& id : ids) wanted.push_back(id.toStdString());
    const auto question = deleteQuestion(wanted);
    if (!question || !m_questions) return;
    // Worked out by the same call as in deleteQuestion(), so the albums asked about are the albums
    // deleted. The titles are taken now, in the same order, because the albums will have left the
    // list when finishRemoval() needs their names; it pairs both by index.
    const std::vector<std::string> found = targets(wanted);
    std::vector<std::string> titles;
    for (const auto& id : found) titles.push_back(m_rows.album(id)->title);
    // The question may stay open longer than the manager lives. Each part is guarded on its own,
    // so a confirmed deletion still runs when the view is gone.
    QPointer<NimbraManagerState> self(this);
    QPointer<Uploads> uploads = m_uploads.get();
    QPointer<TrashBin> trash = m_trashBin.get();
    QPointer<ClientSelection> albums = &selection();
    m_questions->ask(LibraryAlert{
        .title = question->title,
        .message = question->message,
        .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
        .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
        .textField = std::nullopt,
        .warning = true,
        .confirmed = [self, uploads, trash, albums, found,
                      titles](const std::string&) { deleteTask(self, uploads, trash, albums, found, titles); },
        .alternativeButton = std::nullopt,
        .alternative = {}});
}

namespace {

// Puts the albums back from the service's trash one by one, and with each the projects' records
// of it; a refused restore leaves that album in the trash and goes on.
QCoro::Task<> restoreManagedAlbums(QPointer<Uploads> uploads, QPointer<ClientSelection> albums,
                                   std::shared_ptr<const std::vector<Uploads::ForgottenLive>> forgotten) {
    // The coroutine holds a share of the list, which keeps it alive across the waits even if the
    // undo offer is dropped meanwhile.
    for (const Uploads::ForgottenLive& album : *forgotten) {
        if (!albums) co_return;
        const auto restored = co_await albums->restore(album.gallery);
        // The projects get their records back after the album itself is back, so they don't refer
        // to one still in the trash.
        if (restored && uploads) uploads->rememberLive(album);
    }
}

}  // namespace

QCoro::Task<> NimbraManagerState::deleteTask(QPointer<NimbraManagerState> self, QPointer<Uploads> uploads,
                                             QPointer<TrashBin> trash, QPointer<ClientSelection> albums,
                                             std::vector<std::string> ids, std::vector<std::string> titles) {
    if (!albums) co_return;
    // The returned set can be smaller than ids, and everything after this goes by the set.
    const std::set<std::string> removed = co_await albums->deleteGalleries(ids);
    // Outside the coroutine: g++ 12 destroys an aggregate made in a coroutine's body twice.
    finishRemoval(self, uploads, trash, albums, ids, titles, removed);
}

void NimbraManagerState::finishRemoval(QPointer<NimbraManagerState> self, QPointer<Uploads> held,
                                       QPointer<TrashBin> trash, QPointer<ClientSelection> albums,
                                       const std::vector<std::string>& ids, const std::vector<std::string>& titles,
                                       const std::set<std::string>& removed) {
    if (!held || !trash) return;
    Uploads& uploads = *held;
    auto forgotten = std::make_shared<std::vector<Uploads::ForgottenLive>>();
    // An album that was not removed keeps its projects' records. What forgetLive() returns is
    // saved, since the undo hands it to rememberLive().
    for (const std::string& id : ids)
        if (removed.contains(id)) forgotten->push_back(uploads.forgetLive(id));
    // Leaves nothing selected rather than moving to a neighbour; chooseSelection() picks again at
    // the next appearance.
    if (uploads.nimbraSelected() && removed.contains(*uploads.nimbraSelected()))
        uploads.setNimbraSelected(std::nullopt);
    if (!removed.empty()) {
        std::string title;
        // Finds the first removed album's title, which the message uses when exactly one was
        // removed. With ids a, b, c and b alone removed, the loop stops at i = 1 with titles[1].
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (removed.contains(ids[i])) {
                title = titles[i];
                break;
            }
        const std::string message =
            removed.size() == 1
                ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã chuyển “%@” vào Thùng rác Nimbra"), {title})
                : localized(QT_TRANSLATE_NOOP("Velmora", "Đã chuyển %lld album vào Thùng rác Nimbra"),
                            {std::to_string(removed.size())});
        std::shared_ptr<const std::vector<Uploads::ForgottenLive>> kept = forgotten;
        // The undo holds the uploads and the selection but not the manager, so it works after the
        // view has gone. Its records are shared with the offer, as this call has long returned
        // when the undo runs.
        trash->setUndoOffer(TrashBin::UndoOffer{Uuid::random(), message,
                                                [held, albums, kept] { restoreManagedAlbums(held, albums, kept); }});
    }
    // Sent with 0 too, so a listener learns that the attempt ended without a removal.
    if (self) Q_EMIT self->deleteFinished(int(removed.size()));
}

}  // namespace velmora::ui

#include "nimbra/NimbraManagerState.h"

#include "delivery/ClientSelection.h"
#include "kit/AlbumKinds.h"
#include "library/Library.h"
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

NimbraManagerState::NimbraManagerState(QObject* parent) : LibraryView(parent) {}

NimbraManagerState::~NimbraManagerState() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

ClientSelection& NimbraManagerState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}

void NimbraManagerState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watchSelection();
}

void NimbraManagerState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, {.uploads = {&Uploads::nimbraSelectedChanged}},
                     [this] { refreshSelected(); }))
        return;
    watchSelection();
    Q_EMIT libraryChanged();
}

void NimbraManagerState::watchSelection() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    ClientSelection& albums = selection();
    const auto list = [this] { refreshAlbums(); };
    m_connections.push_back(connect(&albums, &ClientSelection::galleriesChanged, this, list));
    m_connections.push_back(connect(&albums, &ClientSelection::usageChanged, this, &NimbraManagerState::albumsChanged));
    m_connections.push_back(
        connect(&albums, &ClientSelection::loadingGalleriesChanged, this, &NimbraManagerState::albumsChanged));
    m_connections.push_back(connect(&albums, &ClientSelection::seenSubmitsChanged, this, [this] {
        std::set<std::string> fresh;
        for (const auto& album : selection().galleries())
            if (selection().isNew(album)) fresh.insert(album.id);
        m_rows.setFresh(std::move(fresh));
        m_chips.update();
    }));
    refreshAlbums();
}

void NimbraManagerState::refreshAlbums() {
    std::set<std::string> fresh;
    for (const auto& album : selection().galleries())
        if (selection().isNew(album)) fresh.insert(album.id);
    m_rows.setAlbums(selection().galleries(), std::move(fresh));
    m_chips.update();
    Q_EMIT albumsChanged();
    refreshSelected();
}

void NimbraManagerState::refreshSelected() {
    std::optional<std::string> id;
    if (m_library) id = m_library->uploads()->nimbraSelected();
    m_rows.setSelected(id);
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
    if (filter < 0 || filter >= int(AlbumListRows::kFilters.size()) || filter == this->filter()) return;
    m_rows.setFilter(AlbumListRows::Filter(filter));
    m_chips.update();
    Q_EMIT filterChanged();
    Q_EMIT albumsChanged();
}

NimbraUsageFacts NimbraManagerState::usage() const { return {selection().usage()}; }

AlbumTally NimbraManagerState::tally() const {
    return AlbumTally::of(selection().galleries(), QDateTime::currentDateTimeUtc());
}

bool NimbraManagerState::loading() const { return selection().loadingGalleries(); }

QString NimbraManagerState::emptyText() const {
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

const gallery::Remote* NimbraManagerState::selectedAlbum() const {
    if (!m_library) return nullptr;
    const auto& id = m_library->uploads()->nimbraSelected();
    if (!id) return nullptr;
    for (const auto& album : selection().galleries())
        if (album.id == *id) return &album;
    return nullptr;
}

QString NimbraManagerState::selectedId() const {
    if (!m_library) return {};
    return QString::fromStdString(m_library->uploads()->nimbraSelected().value_or(""));
}

QString NimbraManagerState::selectedTitle() const {
    const gallery::Remote* album = selectedAlbum();
    return album ? QString::fromStdString(album->title) : QString();
}

int NimbraManagerState::selectedKind() const {
    const gallery::Remote* album = selectedAlbum();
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
    const std::uint64_t visit = ++m_visit;
    if (m_library) {
        QPointer<NimbraManagerState> self(this);
        m_library->windowRequests()->setListKeys(
            MainWindowRequests::ListKeys{kListOwner, [self] {
                                             if (!self || !self->m_library) return;
                                             const auto& id = self->m_library->uploads()->nimbraSelected();
                                             if (id) self->askDelete({QString::fromStdString(*id)});
                                         }});
    }
    appearTask(this, visit);
}

void NimbraManagerState::leave() {
    m_onScreen = false;
    ++m_visit;
    if (!m_library) return;
    MainWindowRequests& requests = *m_library->windowRequests();
    if (requests.listKeys() && requests.listKeys()->owner == kListOwner) requests.setListKeys(std::nullopt);
}

QCoro::Task<> NimbraManagerState::appearTask(QPointer<NimbraManagerState> self, std::uint64_t visit) {
    QPointer<ClientSelection> albums = &self->selection();
    co_await albums->refreshGalleries();
    if (!self || !albums || self->m_visit != visit) co_return;
    self->chooseSelection();
    Q_EMIT self->appeared();
}

void NimbraManagerState::chooseSelection() {
    if (!m_library) return;
    Uploads& uploads = *m_library->uploads();
    const auto& galleries = selection().galleries();
    if (selectedAlbum()) return;
    const auto unseen =
        std::find_if(galleries.begin(), galleries.end(), [&](const auto& album) { return selection().isNew(album); });
    if (unseen != galleries.end()) uploads.setNimbraSelected(unseen->id);
    else if (!galleries.empty()) uploads.setNimbraSelected(galleries.front().id);
    else uploads.setNimbraSelected(std::nullopt);
}

void NimbraManagerState::reload() { reloadTask(&selection()); }

QCoro::Task<> NimbraManagerState::reloadTask(QPointer<ClientSelection> selection) {
    if (selection) co_await selection->refreshGalleries();
}

void NimbraManagerState::select(const QString& id) {
    if (m_library) m_library->uploads()->setNimbraSelected(id.toStdString());
}

void NimbraManagerState::deselect() {
    if (m_library) m_library->uploads()->setNimbraSelected(std::nullopt);
}

void NimbraManagerState::copyGuestLink(const QString& id) {
    const gallery::Remote* album = m_rows.album(id.toStdString());
    if (!album || !m_library) return;
    // The guest page, never the album's own link when a guest link exists: that one signs in.
    LinkActions::copy(QString::fromStdString(album->guestLink.value_or(album->link)));
    m_library->navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link khách mời")));
}

bool NimbraManagerState::editAlbum(AlbumEditState* sheet, const QString& id) {
    const gallery::Remote* album = m_rows.album(id.toStdString());
    if (!sheet || !album || !m_library) return false;
    sheet->begin(*album, selection(), m_library->uploads()->liveShare());
    return true;
}

std::vector<std::string> NimbraManagerState::targets(const std::vector<std::string>& ids) const {
    std::vector<std::string> found;
    for (const auto& album : selection().galleries())
        if (std::find(ids.begin(), ids.end(), album.id) != ids.end()) found.push_back(album.id);
    return found;
}

std::optional<NimbraManagerState::Question> NimbraManagerState::deleteQuestion(
    const std::vector<std::string>& ids) const {
    const std::vector<std::string> found = targets(ids);
    if (found.empty() || !m_library) return std::nullopt;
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
    std::string live;
    for (const Album& project : m_library->catalog().albums()) {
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
    m_dropped = NewCloudAlbumState::localFiles(urls);
    return !m_dropped.isEmpty();
}

void NimbraManagerState::askDelete(const QStringList& ids) {
    std::vector<std::string> wanted;
    for (const QString& id : ids) wanted.push_back(id.toStdString());
    const auto question = deleteQuestion(wanted);
    if (!question) return;
    const std::vector<std::string> found = targets(wanted);
    std::vector<std::string> titles;
    for (const auto& id : found) titles.push_back(m_rows.album(id)->title);
    QPointer<NimbraManagerState> self(this);
    QPointer<Library> library = m_library;
    QPointer<ClientSelection> albums = &selection();
    m_library->questions()->ask(
        LibraryAlert{.title = question->title,
                     .message = question->message,
                     .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
                     .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
                     .textField = std::nullopt,
                     .warning = true,
                     .confirmed = [self, library, albums, found,
                                   titles](const std::string&) { deleteTask(self, library, albums, found, titles); },
                     .alternativeButton = std::nullopt,
                     .alternative = {}});
}

namespace {

// Puts the albums back from the service's trash one by one, and with each the projects' records
// of it; a refused restore leaves that album in the trash and goes on.
QCoro::Task<> restoreManagedAlbums(QPointer<Library> library, QPointer<ClientSelection> albums,
                                   std::shared_ptr<const std::vector<Uploads::ForgottenLive>> forgotten) {
    for (const Uploads::ForgottenLive& album : *forgotten) {
        if (!albums) co_return;
        const auto restored = co_await albums->restore(album.gallery);
        if (restored && library) library->uploads()->rememberLive(album);
    }
}

}  // namespace

QCoro::Task<> NimbraManagerState::deleteTask(QPointer<NimbraManagerState> self, QPointer<Library> library,
                                             QPointer<ClientSelection> albums, std::vector<std::string> ids,
                                             std::vector<std::string> titles) {
    if (!albums) co_return;
    const std::set<std::string> removed = co_await albums->deleteGalleries(ids);
    // Outside the coroutine: g++ 12 destroys an aggregate made in a coroutine's body twice.
    finishRemoval(self, library, albums, ids, titles, removed);
}

void NimbraManagerState::finishRemoval(QPointer<NimbraManagerState> self, QPointer<Library> library,
                                       QPointer<ClientSelection> albums, const std::vector<std::string>& ids,
                                       const std::vector<std::string>& titles, const std::set<std::string>& removed) {
    if (!library) return;
    Uploads& uploads = *library->uploads();
    auto forgotten = std::make_shared<std::vector<Uploads::ForgottenLive>>();
    for (const std::string& id : ids)
        if (removed.contains(id)) forgotten->push_back(uploads.forgetLive(id));
    if (uploads.nimbraSelected() && removed.contains(*uploads.nimbraSelected()))
        uploads.setNimbraSelected(std::nullopt);
    if (!removed.empty()) {
        std::string title;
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
        library->trashBin()->setUndoOffer(TrashBin::UndoOffer{
            Uuid::random(), message, [library, albums, kept] { restoreManagedAlbums(library, albums, kept); }});
    }
    if (self) Q_EMIT self->deleteFinished(int(removed.size()));
}

}  // namespace velmora::ui

/*
 * Carries out what the user asks of an open album: cover, removal, deletion, links, QR card,
 * originals and the photo viewer. Work that waits for the service runs in static coroutines
 * holding QPointers, since the page may close meanwhile. Removal and deletion ask through
 * m_questions first, act in its confirmed callback, and on success leave an undo offer with the
 * trash bin. After a successful cover change or removal the page's own data is updated in place,
 * then showRows() and changed() bring the view up to date.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GalleryDates.h"
#include "export/OriginalsCopyState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/LinkActions.h"
#include "nimbra/QRCard.h"
#include "nimbra/SessionGuideSteps.h"
#include "service/Studio.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

namespace velmora::ui {

// The cover ----------------------------------------------------------------------------------

void AlbumDetailState::setCover(int photo) { coverTask(this, photo); }

// Same work as setCover, but the caller can await whether it succeeded; the photo viewer uses this
// one.
QCoro::Task<bool> AlbumDetailState::setCoverNow(std::int64_t photo) { return coverTask(this, photo); }

bool AlbumDetailState::canMakeCover(int photo) const { return coverIndex() != photo; }

void AlbumDetailState::coverFromPicked() {
    // Anything but exactly one picked photo sets no cover; done() is called either way.
    if (m_picked.size() == 1) setCover(int(*m_picked.begin()));
    done();
}

QCoro::Task<bool> AlbumDetailState::coverTask(QPointer<AlbumDetailState> self, std::int64_t photo) {
    // Read before the first wait, so self must be alive when the coroutine is called.
    QPointer<ClientSelection> albums = &self->selection();
    const bool ok = co_await albums->setCover(photo, self->m_id);
    // The outcome is still returned when the page has closed, as the service may have accepted the
    // cover.
    if (!self || !self->m_navigation) co_return ok;
    if (ok) {
        // Set before the signal, so whatever reads the cover on changed() gets the new one.
        self->m_cover = photo;
        self->showRows();
        Q_EMIT self->changed();
        self->m_navigation->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã đặt ảnh bìa — hiện khi chia sẻ link")));
        co_return true;
    }
    // The selection's own error is preferred; the hint to check the network stands in when it has
    // none or is gone.
    const auto& error = albums ? albums->error() : std::nullopt;
    self->m_navigation->setLastMessage(
        error ? *error : localized(QT_TRANSLATE_NOOP("Velmora", "Chưa đặt được ảnh bìa — kiểm tra mạng")));
    co_return false;
}

// Removing photos ----------------------------------------------------------------------------

std::pair<std::string, std::string> AlbumDetailState::removeQuestion(std::size_t n, std::size_t h) {
    // n is the number of photos and h how many of them are hearted. The text is built without its
    // full stop so the hearts can go in before it: with h = 2 the bracket is added and then the
    // stop, with h = 0 only the stop.
    std::string message =
        localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) + " " +
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "Từ lúc này khách mời và cô dâu chú rể không còn "
                                    "thấy các ảnh này"));
    if (h >= 1)
        message +=
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", " (có %n ảnh khách đã tim)"), static_cast<long long>(h));
    message += ". " + localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh trên máy bạn không bị ảnh hưởng."));
    return {localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xoá %n ảnh khỏi album?"), static_cast<long long>(n)),
            message};
}

void AlbumDetailState::removePicked() {
    if (!removeEnabled()) return;
    QList<int> photos;
    for (const auto i : m_picked) photos.push_back(int(i));
    askRemove(photos);
}

void AlbumDetailState::askRemove(const QList<int>& photos) { askRemoveThen(photos, {}); }

// `first` runs after the confirmation and just before the removal; cancelling runs neither.
// Nothing is asked for an empty list or when the album is not live.
void AlbumDetailState::askRemoveThen(const QList<int>& photos, std::function<void()> first) {
    if (photos.isEmpty() || !m_questions || !live()) return;
    std::vector<std::int64_t> list(photos.begin(), photos.end());
    // unique() drops only neighbouring repeats, so the list is sorted first: 7, 3, 7 becomes 3, 7
    // and the question speaks of two photos. The same list is later sent to the service.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    const auto hearted = std::count_if(list.begin(), list.end(), [&](auto i) { return m_hearts.contains(i); });
    auto [title, message] = removeQuestion(list.size(), std::size_t(hearted));
    QPointer<AlbumDetailState> self(this);
    m_questions->ask(LibraryAlert{.title = std::move(title),
                                  .message = std::move(message),
                                  .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
                                  .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
                                  .textField = std::nullopt,
                                  .warning = true,
                                  .confirmed =
                                      [self, list, first](const std::string&) {
                                          // The question can stay open longer than the page, so
                                          // the page is checked when the answer comes.
                                          if (!self) return;
                                          // askRemove passes an empty function, and calling that
                                          // would throw.
                                          if (first) first();
                                          self->remove(list);
                                      },
                                  .alternativeButton = std::nullopt,
                                  .alternative = {}});
}

void AlbumDetailState::remove(std::vector<std::int64_t> photos) {
    // Raised before the task starts; removeTask lowers it on success and on failure alike.
    m_removing = true;
    Q_EMIT changed();
    removeTask(this, std::move(photos));
}

QCoro::Task<> AlbumDetailState::removeTask(QPointer<AlbumDetailState> self, std::vector<std::int64_t> photos) {
    QPointer<ClientSelection> albums = &self->selection();
    // Copied because m_id may change while the service answers, and the undo needs the album the
    // photos were taken from.
    const std::string gallery = self->m_id;
    // An empty list counts as not done without asking the service, and the flag is still lowered
    // below.
    const bool ok = !photos.empty() && co_await albums->removePhotos(photos, gallery);
    if (!self) co_return;
    if (ok) {
        // The removed photos are taken out of the local lists instead of loading the album again.
        const std::set<std::int64_t> gone(photos.begin(), photos.end());
        std::erase_if(self->m_photos, [&](const auto& photo) { return gone.contains(photo.i); });
        for (const auto i : gone) self->m_hearts.erase(i);
        if (self->m_trashBin) {
            const std::string message =
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã chuyển %n ảnh vào Thùng rác Nimbra"),
                               static_cast<long long>(photos.size()));
            // The offer carries the selection, the photo ids and the album id itself, so undo can
            // still reach the service after this page has closed.
            self->m_trashBin->setUndoOffer(TrashBin::UndoOffer{
                Uuid::random(), message,
                [self, albums, photos, gallery] { undoRemoveTask(self, albums, photos, gallery); }});
        }
        // Cleared only on success: after a failure the picks stay and the user can try again.
        self->m_picked.clear();
        self->setPicking(false);
    }
    self->m_removing = false;
    self->showRows();
    Q_EMIT self->changed();
}

QCoro::Task<> AlbumDetailState::undoRemoveTask(QPointer<AlbumDetailState> self, QPointer<ClientSelection> albums,
                                               std::vector<std::int64_t> photos, std::string gallery) {
    if (!albums) co_return;
    co_await albums->trashedPhotos(photos, gallery, true);
    // Loading again brings back the photos that removeTask erased locally. It is skipped when the
    // page is gone or has moved to another album.
    if (self && self->m_id == gallery) self->load();
}

// Deleting the album -------------------------------------------------------------------------

std::pair<std::string, std::string> AlbumDetailState::deleteQuestion() const {
    const std::string name = m_album ? m_album->title : std::string();
    // A project that feeds the album live changes the title and adds a paragraph naming it, since
    // deleting the album also stops its live sending.
    const Album* feeding = liveProject();
    std::string title = feeding ? localized(QT_TRANSLATE_NOOP("Velmora", "Album “%@” đang live — vẫn xoá?"), {name})
                                : localized(QT_TRANSLATE_NOOP("Velmora", "Xoá album “%@”?"), {name});
    std::string message =
        localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) + " " +
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "Từ lúc này khách mời và cô dâu chú rể không mở được link; album tới "
                                    "ngày tự xoá thì xoá hẳn luôn. Ảnh trên máy bạn và trên Google "
                                    "Drive không bị ảnh hưởng."));
    if (feeding)
        message += "\n\n" + localized(QT_TRANSLATE_NOOP("Velmora",
                                                        "Dự án “%@” đang gửi ảnh live vào album này: xoá "
                                                        "album sẽ dừng live, ảnh chụp tiếp chỉ lưu trên máy."),
                                      {feeding->name});
    return {title, message};
}

void AlbumDetailState::askDelete() {
    if (!m_questions || !m_album) return;
    auto [title, message] = deleteQuestion();
    QPointer<AlbumDetailState> self(this);
    // Everything the deletion needs is taken now and handed to the callback, so a confirmed
    // deletion runs on even if the page closes first.
    QPointer<Uploads> uploads = m_uploads.get();
    QPointer<TrashBin> trash = m_trashBin.get();
    QPointer<ClientSelection> albums = &selection();
    const std::string gallery = m_id;
    const std::string name = m_album->title;
    m_questions->ask(LibraryAlert{
        .title = std::move(title),
        .message = std::move(message),
        .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
        .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
        .textField = std::nullopt,
        .warning = true,
        .confirmed = [self, uploads, trash, albums, gallery,
                      name](const std::string&) { deleteTask(self, uploads, trash, albums, gallery, name); },
        .alternativeButton = std::nullopt,
        .alternative = {}});
}

namespace {

// The album back from the service's trash, and with it what the projects held of it.
QCoro::Task<> restoreDetailAlbum(QPointer<Uploads> uploads, QPointer<ClientSelection> albums,
                                 std::shared_ptr<const Uploads::ForgottenLive> forgotten) {
    if (!albums) co_return;
    const auto restored = co_await albums->restore(forgotten->gallery);
    // The projects get their live link back only when the service restored the album; otherwise
    // they would point to an album still in the trash.
    if (restored && uploads) uploads->rememberLive(*forgotten);
}

void offerDetailUndo(Uploads& uploads, TrashBin& trash, QPointer<ClientSelection> albums, const std::string& gallery,
                     const std::string& name) {
    // forgetLive returns what the projects held of the album, and that record is all the undo has
    // to put it back. It is shared and const because the callback is kept in a copyable function,
    // whose copies then use one record.
    auto forgotten = std::make_shared<const Uploads::ForgottenLive>(uploads.forgetLive(gallery));
    QPointer<Uploads> held(&uploads);
    trash.setUndoOffer(TrashBin::UndoOffer{
        Uuid::random(), localized(QT_TRANSLATE_NOOP("Velmora", "Đã chuyển “%@” vào Thùng rác Nimbra"), {name}),
        [held, albums, forgotten] { restoreDetailAlbum(held, albums, forgotten); }});
}

}  // namespace

QCoro::Task<> AlbumDetailState::deleteTask(QPointer<AlbumDetailState> self, QPointer<Uploads> uploads,
                                           QPointer<TrashBin> trash, QPointer<ClientSelection> albums,
                                           std::string gallery, std::string name) {
    if (!albums) co_return;
    std::vector<std::string> ids{gallery};
    const std::set<std::string> removed = co_await albums->deleteGalleries(std::move(ids));
    // The service answers with the ids it really removed. If this one is missing, the projects
    // keep their live link and no undo is offered.
    if (!removed.contains(gallery) || !uploads || !trash) co_return;
    offerDetailUndo(*uploads, *trash, albums, gallery, name);
    // Sent last, as a listener may close the page; the undo offer is already in place by then.
    if (self) Q_EMIT self->deleted();
}

// Links --------------------------------------------------------------------------------------

QString AlbumDetailState::guestPageAt(int photo) const {
    if (!m_album) return {};
    // The link counts places in m_photos from 1 and does not use the photo's own number: with
    // photos 4, 9 and 12, photo 9 gives #2. A photo not found gives #1.
    const auto found = std::find_if(m_photos.begin(), m_photos.end(), [&](const auto& p) { return p.i == photo; });
    const auto position = found == m_photos.end() ? 0 : found - m_photos.begin();
    return QString::fromStdString(m_album->link) + QLatin1Char('#') + QString::number(position + 1);
}

void AlbumDetailState::openGuestPage(int photo) { LinkActions::open(guestPageAt(photo)); }

void AlbumDetailState::openPage() { LinkActions::open(shownLink()); }

void AlbumDetailState::copyLink(const QString& link, const QString& symbol) {
    LinkActions::copy(link);
    m_copied = link.toStdString();
    // Copying the link with the heart also records the guide's mark for this album in the stored
    // defaults. Without an id there is no album to record it for.
    if (symbol == QLatin1String("heart") && !m_id.empty())
        Library::defaults().setBoolean(guideMarks::linkKey(m_id), true);
    Q_EMIT changed();
}

// The QR card --------------------------------------------------------------------------------

QString AlbumDetailState::qrFileName(bool pdf) const {
    // A slash would be read as a folder boundary, so the title "A/B" gives "QR - A-B.pdf". The
    // title is wrapped in a QString of its own because replace() changes the string it is called
    // on.
    return QStringLiteral("QR - ") + QString(cardTitle()).replace(QLatin1Char('/'), QLatin1Char('-')) +
           (pdf ? QStringLiteral(".pdf") : QStringLiteral(".png"));
}

QUrl AlbumDetailState::downloadsFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // An empty URL tells the caller that the system names no downloads folder.
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QUrl AlbumDetailState::proposedQRFile(bool pdf) const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString name = qrFileName(pdf);
    // Without a downloads folder the bare file name is proposed.
    return QUrl::fromLocalFile(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
}

bool AlbumDetailState::saveQR(const QUrl& file, bool pdf) {
    // Only a local file can be written; for another URL toLocalFile() would give an empty path.
    if (!m_album || !file.isLocalFile()) return false;
    const auto& info = studio().info();
    // A missing studio name or PIN stays empty in the card, and unset switches count as off. When
    // the creation date cannot be read, the clock's date is used.
    QRCardFields card{.title = cardTitle(),
                      .link = shownLink(),
                      .studio = info && info->name ? std::optional(QString::fromStdString(*info->name)) : std::nullopt,
                      .date = gallery::serviceDate(m_album->createdAt).value_or(clock().date()),
                      .pin = m_album->pin ? std::optional(QString::fromStdString(*m_album->pin)) : std::nullopt,
                      .faces = m_album->faces.value_or(false),
                      .requests = m_album->requests.value_or(false),
                      .logo = studio().logoData()};
    const std::filesystem::path path = file.toLocalFile().toStdString();
    const bool written = pdf ? QRCard::writePDF(card, path) : QRCard::writePNG(card, path);
    if (!written) {
        // A disk's refusal, never the network's: the card is made here.
        if (m_navigation)
            m_navigation->setLastMessage(localized(
                QT_TRANSLATE_NOOP("Velmora", "Không ghi được tệp “%@” — kiểm tra thư mục và dung lượng ổ đĩa"),
                {QFileInfo(file.toLocalFile()).fileName().toStdString()}));
        return false;
    }
    // A given openFile takes the place of the desktop's opener. The result tells only that the
    // card was written, not that it could be opened.
    if (m_deps.openFile) m_deps.openFile(file);
    else QDesktopServices::openUrl(file);
    return true;
}

// The originals ------------------------------------------------------------------------------

void AlbumDetailState::setUpCopy(OriginalsCopyState* copy) {
    if (!copy || !m_importer) return;
    const Album* found = project();
    // Three cases follow: a project with a session folder uses that folder as base, while a
    // project without one and an album without a project both use the import root. In the last two
    // the final argument of setUp is empty.
    const std::string* folder = found ? found->kind.sessionPath() : nullptr;
    if (found)
        copy->setProject(
            {.browsing = m_browsing, .exports = m_exports, .navigation = m_navigation, .importer = m_importer},
            found->id.string());
    const QString base =
        folder ? QString::fromStdString(*folder) : QString::fromStdString(m_importer->importSettings().rootFolder);
    copy->setUp(albumId(), cardTitle(), base, folder ? QString::fromStdString(*folder) : QString());
}

void AlbumDetailState::editCopied() {
    // Does nothing until a copy has left a result, and an empty list of photos is not passed on to
    // the importer.
    const auto& result = selection().copyResult();
    if (!result || !m_importer) return;
    QList<QUrl> files;
    for (const auto& photo : result->photos)
        files.push_back(QUrl::fromLocalFile(QString::fromStdString(photo.string())));
    if (!files.isEmpty()) m_importer->editCopied(files);
}

void AlbumDetailState::openCopiedFolder() {
    const auto& result = selection().copyResult();
    if (!result) return;
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(result->folder.string()));
    if (m_deps.openFile) m_deps.openFile(folder);
    else QDesktopServices::openUrl(folder);
}

}  // namespace velmora::ui

namespace velmora::ui {

// The photo viewer ------------------------------------------------------------------------------

void AlbumDetailState::view(int photo) {
    // Searches the rows on show, not m_photos, so the viewer gets the same photos in the same
    // order as the list behind it. A photo that is not among them opens nothing.
    const auto& shown = m_rows.shown();
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const auto& p) { return p.i == photo; });
    if (found == shown.end()) return;
    closeViewer();
    QPointer<AlbumDetailState> self(this);
    QPointer<ClientSelection> albums = &selection();
    const std::string gallery = m_id;
    // Builds the photo or video address function. The inner function keeps its own album id and
    // checks the selection on each call, giving no address once it is gone.
    const auto address = [albums, gallery](bool video) {
        return [albums, gallery, video](const gallery::AlbumPhoto& p) -> std::optional<QUrl> {
            if (!albums) return std::nullopt;
            return video ? albums->videoURL(gallery, p) : albums->viewURL(gallery, p);
        };
    };
    m_viewer = std::make_unique<PhotoViewerState>(
        PhotoViewerState::Inputs{.photos = shown,
                                 .start = *found,
                                 .hearts = m_hearts,
                                 .cover = coverIndex(),
                                 .canRemove = live(),
                                 .setCover = [self](std::int64_t i) -> QCoro::Task<bool> {
                                     // This callback is no coroutine itself and must still return
                                     // a task, so a closed page answers with one that ends in
                                     // false. The inner lambda captures nothing, so its task does
                                     // not depend on a closure that is already destroyed.
                                     if (!self) return []() -> QCoro::Task<bool> { co_return false; }();
                                     return self->setCoverNow(i);
                                 },
                                 .askRemove =
                                     [self](std::int64_t i) {
                                         // Closing the viewer is handed over as the step before
                                         // removal, so it stays open while the question is up and
                                         // when the user cancels.
                                         if (self)
                                             self->askRemoveThen({int(i)}, [self] {
                                                 if (self) self->closeViewer();
                                             });
                                     },
                                 .viewURL = address(false),
                                 .videoURL = address(true)});
    Q_EMIT viewerChanged();
}

void AlbumDetailState::closeViewer() {
    if (!m_viewer) return;
    // The view hears first, and lets go of it before it goes.
    std::unique_ptr<PhotoViewerState> old = std::move(m_viewer);
    // m_viewer is already null here, so the view reads no viewer while the old one still exists.
    Q_EMIT viewerChanged();
    // Deletion waits for the event loop, so a call still running inside the viewer can return
    // first.
    old.release()->deleteLater();
}

}  // namespace velmora::ui

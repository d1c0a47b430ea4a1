/*
 * Runs one add of picked files to an album as a coroutine and words its progress for the button.
 * pickMore and add both lead to addTask, which holds the object by QPointer because it may be
 * destroyed during a wait. m_adding bars a second run, and finish() lowers it once the run ends.
 */
#include "nimbra/AlbumAddState.h"

#include "delivery/ClientSelection.h"
#include "library/CloudAlbumUploads.h"
#include "util/Localized.h"

namespace velmora::ui {

AlbumAddState::AlbumAddState(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

void AlbumAddState::setAlbum(std::optional<gallery::Remote> album) { m_album = std::move(album); }

QString AlbumAddState::label() const {
    if (!m_adding) return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Thêm ảnh")));
    if (m_count < 1) return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Đang thêm…")));
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang chuẩn bị %n ảnh…"), m_count));
}

void AlbumAddState::pickMore() {
    // Checked before the panel opens; addTask checks m_adding again, since an add may start while
    // the panel is up.
    if (m_adding || !m_deps.pick) return;
    QPointer<AlbumAddState> self(this);
    m_deps.pick(localized(QT_TRANSLATE_NOOP("Velmora", "Thêm vào album")), [self](Picked picked) {
        if (!self || !picked || picked->empty()) return;
        addTask(self, std::move(*picked));
    });
}

QCoro::Task<> AlbumAddState::add(std::vector<std::filesystem::path> picked) {
    co_await addTask(this, std::move(picked));
}

QCoro::Task<> AlbumAddState::addTask(QPointer<AlbumAddState> self, std::vector<std::filesystem::path> picked) {
    if (!self || self->m_adding || !self->m_album || picked.empty()) co_return;
    self->m_adding = true;
    if (self->m_count == 0) self->m_count = int(picked.size());
    Q_EMIT self->changed();
    // Copied before the first wait, as setAlbum may replace m_album meanwhile. The two references
    // let the prepared files be discarded even when self is gone.
    const gallery::Remote album = *self->m_album;
    CloudAlbumUploads& uploads = self->m_deps.uploads;
    ClientSelection& albums = self->m_deps.albums;
    // The album's list is fetched while the files are prepared; both are awaited in every case.
    QCoro::Task<std::optional<std::vector<gallery::AlbumFile>>> listing = albums.files(album.id);
    std::vector<CloudFile> prepared = co_await uploads.prepare(std::move(picked));
    std::optional<std::vector<gallery::AlbumFile>> existing = co_await std::move(listing);
    if (!self) {
        uploads.discard(prepared);
        co_return;
    }
    // Comes before the listing check, so a failed listing is not reported when there is nothing to
    // add.
    if (prepared.empty()) {
        self->finish();
        co_return;
    }
    // Without the album's list, files already there could not be told apart, so nothing is
    // uploaded.
    if (!existing) {
        uploads.discard(prepared);
        self->m_deps.tell(albums.error());
        self->finish();
        co_return;
    }
    const CloudAlbumUploads::AddResult result =
        co_await uploads.add(album.id, album.full.value_or(false), std::move(prepared), std::move(*existing));
    if (!self) co_return;
    if (result.skipped > 0)
        self->m_deps.tell(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Bỏ qua %n ảnh đã có trong album"), result.skipped));
    self->finish();
}

void AlbumAddState::finish() {
    m_adding = false;
    m_count = 0;
    Q_EMIT changed();
}

}  // namespace velmora::ui

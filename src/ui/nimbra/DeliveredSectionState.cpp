/*
 * Works out what to show about a project's delivered album on each read, from the catalog and the
 * uploads, and stores no result. Signals from both are passed on as changed(), which makes QML
 * read the properties again. project() finds the album, delivery() adds the need for uploads, and
 * shown() sorts the case; the actions check one of these before they touch the parts.
 */
#include "nimbra/DeliveredSectionState.h"

#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "nimbra/LinkActions.h"
#include "util/Localized.h"

#include <qcoro/qcorotask.h>

namespace velmora::ui {

DeliveredSectionState::DeliveredSectionState(QObject* parent) : QObject(parent) {}

DeliveredSectionState::~DeliveredSectionState() { *m_alive = false; }

void DeliveredSectionState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &DeliveredSectionState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void DeliveredSectionState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::uploadsChanged}, this, &DeliveredSectionState::changed);
    // The sent and waiting numbers live in the LiveShare, which has signals of its own; without
    // these connections the counts would go stale.
    if (m_uploads)
        for (auto signal : {&LiveShare::sentChanged, &LiveShare::queueChanged})
            m_uploads.keep(connect(&m_uploads->liveShare(), signal, this, &DeliveredSectionState::changed));
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void DeliveredSectionState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    // No shown value depends on the navigation, which only receives messages, so changed() is not
    // needed.
    Q_EMIT partsChanged();
}

void DeliveredSectionState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT changed();
}

// Null without a catalog, for an id that is not a UUID, or when the catalog has no such album.
// Looked up anew on each call, so no pointer is kept across catalog changes.
const Album* DeliveredSectionState::project() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    return m_catalog && id ? m_catalog->album(*id) : nullptr;
}

// Without the uploads there is nothing to count, move or delete: the section shows nothing.
const LiveGallery* DeliveredSectionState::delivery() const {
    const Album* found = m_uploads ? project() : nullptr;
    return found && found->delivery ? &*found->delivery : nullptr;
}

// A delivery alone gives Edited; a delivery beside a live album gives Old. Any answer but Nothing
// means that m_uploads and project() are set, and Old also that project()->live is: the methods
// that test for Old dereference them without checking again.
DeliveredSectionState::Shown DeliveredSectionState::shown() const {
    if (!delivery()) return Shown::Nothing;
    return project()->live ? Shown::Old : Shown::Edited;
}

QString DeliveredSectionState::counts() const {
    if (!delivery()) return {};
    const LiveShare& engine = m_uploads->liveShare();
    QString text = QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã lên"), oldCount()));
    // The waiting part appears from one photo up: 12 sent and 3 waiting show both numbers, 12 and
    // 0 only the first.
    if (const int waiting = engine.pending(delivery()->id); waiting >= 1)
        text += QStringLiteral(" · ") +
                QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đang chờ"), waiting));
    return text;
}

int DeliveredSectionState::oldCount() const {
    if (!delivery()) return 0;
    const auto& sent = m_uploads->liveShare().sent();
    const auto found = sent.find(delivery()->id);
    // An album with no entry in the sent map counts as 0.
    return found == sent.end() ? 0 : int(found->second);
}

QString DeliveredSectionState::guestLink() const {
    return delivery() ? QString::fromStdString(delivery()->guestLink) : QString();
}

std::vector<Uuid> DeliveredSectionState::oldOnlyPhotos() const {
    if (shown() != Shown::Old) return {};
    return m_uploads->photosOnlyInOldAlbum(*project());
}

int DeliveredSectionState::oldOnly() const { return int(oldOnlyPhotos().size()); }

// True on the first of three signs: a photo found only in the old album is being refreshed, the
// upload run is not over, or the live album still has photos queued. The last asks for the live
// album's id, where counts() asks for the delivery's. With the first two false, 2 queued photos
// still give true.
bool DeliveredSectionState::moving() const {
    if (shown() != Shown::Old) return false;
    for (const Uuid& id : oldOnlyPhotos())
        if (m_uploads->refreshingUploads().contains(id)) return true;
    if (!m_uploads->uploadRunOver()) return true;
    return m_uploads->liveShare().pending(project()->live->id) > 0;
}

void DeliveredSectionState::copyGuestLink() {
    if (!delivery()) return;
    LinkActions::copy(guestLink());
    // The link is copied even without a navigation; only the message is left out.
    if (m_navigation) m_navigation->setLastMessage(tr("Đã chép link ảnh đã chỉnh — gửi cho khách").toStdString());
}

void DeliveredSectionState::copySelectionLink() {
    if (!delivery()) return;
    LinkActions::copy(QString::fromStdString(delivery()->link));
    if (m_navigation)
        m_navigation->setLastMessage(tr("Đã chép link chọn ảnh — khách thả tim những tấm muốn lấy").toStdString());
}

void DeliveredSectionState::openGuestLink() { LinkActions::open(guestLink()); }

void DeliveredSectionState::moveToLiveAlbum() {
    if (shown() == Shown::Old) m_uploads->moveOldCloudAlbum(*project());
}

void DeliveredSectionState::deleteOldAlbum() {
    if (shown() != Shown::Old) return;
    // The project goes in as a copy, so the task does not lean on the catalog's pointer while it
    // waits.
    [[maybe_unused]] auto task = [](DeliveredSectionState* self, Uploads& uploads, Album project) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        co_await uploads.deleteOldCloudAlbum(std::move(project));
        // The flag is the coroutine's own share, still readable after this object is gone; self
        // may be used only while it is true.
        if (*alive) Q_EMIT self->deleted();
    }(this, *m_uploads, *project());
}

}  // namespace velmora::ui

#include "nimbra/DeliveredSectionState.h"

#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "kit/LibraryBinding.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "nimbra/LinkActions.h"
#include "util/Localized.h"

#include <qcoro/qcorotask.h>

namespace velmora::ui {

DeliveredSectionState::DeliveredSectionState(QObject* parent) : LibraryView(parent) {}

DeliveredSectionState::~DeliveredSectionState() { *m_alive = false; }

void DeliveredSectionState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged}, .uploads = {&Uploads::uploadsChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    for (const auto& watch : m_watches) QObject::disconnect(watch);
    m_watches.clear();
    if (m_library)
        for (auto signal : {&LiveShare::sentChanged, &LiveShare::queueChanged})
            m_watches.push_back(
                connect(&m_library->uploads()->liveShare(), signal, this, &DeliveredSectionState::changed));
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

void DeliveredSectionState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT changed();
}

const Album* DeliveredSectionState::project() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    return m_library && id ? m_library->catalog().album(*id) : nullptr;
}

const LiveGallery* DeliveredSectionState::delivery() const {
    const Album* found = project();
    return found && found->delivery ? &*found->delivery : nullptr;
}

DeliveredSectionState::Shown DeliveredSectionState::shown() const {
    if (!delivery()) return Shown::Nothing;
    return project()->live ? Shown::Old : Shown::Edited;
}

QString DeliveredSectionState::counts() const {
    if (!delivery()) return {};
    const LiveShare& engine = m_library->uploads()->liveShare();
    QString text = QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã lên"), oldCount()));
    if (const int waiting = engine.pending(delivery()->id); waiting >= 1)
        text += QStringLiteral(" · ") +
                QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đang chờ"), waiting));
    return text;
}

int DeliveredSectionState::oldCount() const {
    if (!delivery()) return 0;
    const auto& sent = m_library->uploads()->liveShare().sent();
    const auto found = sent.find(delivery()->id);
    return found == sent.end() ? 0 : int(found->second);
}

QString DeliveredSectionState::guestLink() const {
    return delivery() ? QString::fromStdString(delivery()->guestLink) : QString();
}

std::vector<Uuid> DeliveredSectionState::oldOnlyPhotos() const {
    if (shown() != Shown::Old) return {};
    return m_library->uploads()->photosOnlyInOldAlbum(*project());
}

int DeliveredSectionState::oldOnly() const { return int(oldOnlyPhotos().size()); }

bool DeliveredSectionState::moving() const {
    if (shown() != Shown::Old) return false;
    for (const Uuid& id : oldOnlyPhotos())
        if (m_library->uploads()->refreshingUploads().contains(id)) return true;
    if (!m_library->uploads()->uploadRunOver()) return true;
    return m_library->uploads()->liveShare().pending(project()->live->id) > 0;
}

void DeliveredSectionState::copyGuestLink() {
    if (!delivery()) return;
    LinkActions::copy(guestLink());
    m_library->navigation()->setLastMessage(tr("Đã chép link ảnh đã chỉnh — gửi cho khách").toStdString());
}

void DeliveredSectionState::copySelectionLink() {
    if (!delivery()) return;
    LinkActions::copy(QString::fromStdString(delivery()->link));
    m_library->navigation()->setLastMessage(
        tr("Đã chép link chọn ảnh — khách thả tim những tấm muốn lấy").toStdString());
}

void DeliveredSectionState::openGuestLink() { LinkActions::open(guestLink()); }

void DeliveredSectionState::moveToLiveAlbum() {
    if (shown() == Shown::Old) m_library->uploads()->moveOldCloudAlbum(*project());
}

void DeliveredSectionState::deleteOldAlbum() {
    if (shown() != Shown::Old) return;
    [[maybe_unused]] auto task = [](DeliveredSectionState* self, Library& library, Album project) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        co_await library.uploads()->deleteOldCloudAlbum(std::move(project));
        if (*alive) Q_EMIT self->deleted();
    }(this, *m_library, *project());
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_DeliveredSectionState.cpp"

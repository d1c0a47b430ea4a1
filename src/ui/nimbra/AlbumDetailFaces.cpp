/*
 * Adds photos to the album's selection by matching a face taken from a local file or the webcam.
 * Both sources end in selectByFace, which hands the image bytes to faceTask, and the matches are
 * merged into m_picked. m_faceBusy spans the file reading and the search, and changes the button
 * texts meanwhile. The tasks hold the state through a QPointer, because it may be destroyed while
 * they wait.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "library/Navigation.h"
#include "nimbra/FaceSource.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"

namespace velmora::ui {

// Editing a link offers the face search whatever live() says, while plain picking and a new link
// need live(). Editing a guest's request never offers it.
bool AlbumDetailState::faceOffered() const {
    if (!m_picking) return false;
    switch (pickMode()) {
    case PickMode::LinkEditing: return true;
    case PickMode::Plain:
    case PickMode::NewLink: return live();
    case PickMode::RequestEditing: return false;
    }
    return false;
}

QString AlbumDetailState::faceText() const {
    return QString::fromStdString(m_faceBusy ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang tìm…"))
                                             : localized(QT_TRANSLATE_NOOP("Velmora", "Chọn theo khuôn mặt")));
}

QString AlbumDetailState::faceShortText() const {
    return QString::fromStdString(m_faceBusy ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang tìm…"))
                                             : localized(QT_TRANSLATE_NOOP("Velmora", "Khuôn mặt")));
}

void AlbumDetailState::pickByFace() {
    if (!m_faceBusy) Q_EMIT faceSourceRequested();
}

void AlbumDetailState::selectFaceFile(const QUrl& file) {
    if (m_faceBusy || !file.isLocalFile()) return;
    m_faceBusy = true;
    Q_EMIT changed();
    faceFileTask(this, file.toLocalFile());
}

QCoro::Task<> AlbumDetailState::faceFileTask(QPointer<AlbumDetailState> self, QString path) {
    auto reading = offMainThread([path] { return FaceSource::read(path); });
    const FaceSource::File file = co_await reading;
    // The state may have gone during the read, so self is tested before any member is touched.
    if (!self) co_return;
    if (!file.bytes) {
        self->m_faceBusy = false;
        Q_EMIT self->changed();
        if (file.tooLarge && self->m_navigation)
            self->m_navigation->setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh quá lớn (trên 50 MB) — chọn một ảnh rõ mặt khác")));
        co_return;
    }
    // The busy flag stays set here; faceTask clears it once the search has answered.
    self->selectByFace(*file.bytes);
}

void AlbumDetailState::selectByFace(const QByteArray& face) {
    m_faceBusy = true;
    Q_EMIT changed();
    faceTask(this, face);
}

QCoro::Task<> AlbumDetailState::faceTask(QPointer<AlbumDetailState> self, QByteArray face) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    const bool indexed = self->m_album && self->m_album->faces.value_or(false);
    if (!indexed && self->m_navigation)
        self->m_navigation->setLastMessage(localized(QT_TRANSLATE_NOOP(
            "Velmora", "Đang đọc khuôn mặt các ảnh trong album trên máy này — lần đầu có thể mất một lúc")));
    std::vector<std::int64_t> indexes;
    for (const auto& photo : self->m_photos) indexes.push_back(photo.i);
    // Built before the vector is moved into the call below, which leaves indexes unusable.
    const std::set<std::int64_t> album(indexes.begin(), indexes.end());
    const auto found = co_await albums->photosWithFaceOf(std::move(face), gallery, indexed, std::move(indexes));
    if (!self) co_return;
    self->m_faceBusy = false;
    // The state now shows another album, so the matches would select the wrong photos. The busy
    // flag is already cleared, so only the views need telling.
    if (self->m_id != gallery) {
        Q_EMIT self->changed();
        co_return;
    }
    if (!found) {
        if (self->m_navigation && albums && albums->error()) self->m_navigation->setLastMessage(*albums->error());
        Q_EMIT self->changed();
        co_return;
    }
    // Counts only photos that are new to the selection. With matches 4, 9 and 12, an album holding
    // 4 and 9, and 4 already picked, added ends as 1.
    std::size_t added = 0;
    for (const auto i : *found)
        if (album.contains(i) && self->m_picked.insert(i).second) ++added;
    self->m_picking = true;
    if (self->m_navigation)
        self->m_navigation->setLastMessage(
            found->empty() ? localized(QT_TRANSLATE_NOOP("Velmora", "Không thấy ảnh nào có khuôn mặt này trong album"))
                           : localized(QT_TRANSLATE_NOOP("Velmora", "Đã chọn thêm %lld ảnh có khuôn mặt này"),
                                       {std::to_string(added)}));
    self->showRows();
    Q_EMIT self->changed();
}

bool AlbumDetailState::cameraOffered() const {
    return m_deps.hasCamera ? m_deps.hasCamera() : CameraCapture::available();
}

void AlbumDetailState::openWebcam() {
    closeWebcam();
    std::shared_ptr<CameraCapture> camera = m_deps.camera ? m_deps.camera() : CameraCapture::makeDefault();
    QPointer<AlbumDetailState> self(this);
    m_webcam = std::make_unique<Webcam>(std::move(camera), [self](QByteArray photo) {
        if (self) self->selectByFace(photo);
    });
    // Queued, because closeWebcam disposes of the object that emits the signal; the slot must run
    // after the emission has returned.
    connect(m_webcam.get(), &Webcam::closeRequested, this, &AlbumDetailState::closeWebcam, Qt::QueuedConnection);
    Q_EMIT webcamChanged();
}

void AlbumDetailState::closeWebcam() {
    if (!m_webcam) return;
    m_webcam->stop();
    // The sheet hears first, and lets go of it before it goes.
    std::unique_ptr<Webcam> old = std::move(m_webcam);
    Q_EMIT webcamChanged();
    // Deletion waits for the event loop, so code of the webcam still on the call stack can finish
    // first.
    old.release()->deleteLater();
}

}  // namespace velmora::ui

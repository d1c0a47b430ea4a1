/*
 * Gathers what the histogram card shows from two sources, the selected photo and the camera's live
 * view feed. Both end in the one changed signal, which also rebuilds the fact rows.
 */
#include "session/HistogramCardState.h"

#include "io/PhotoFileKinds.h"
#include "session/CameraReadouts.h"

namespace velmora::ui {

HistogramCardState::HistogramCardState(QObject* parent) : SelectedPhotoView(parent) {
    // Connected before anything outside can connect, so handlers added later find the rows already
    // rebuilt.
    connect(this, &HistogramCardState::changed, this,
            [this] { m_facts.setRows(RowsModel::placed(facts(), QStringLiteral("fact"))); });
}

void HistogramCardState::currentPhotoChanged() { Q_EMIT changed(); }

void HistogramCardState::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.followFeed({&LiveViewFeed::onChanged}, this, &HistogramCardState::changed);
    Q_EMIT cameraChanged();
    Q_EMIT changed();
}

bool HistogramCardState::live() const { return m_camera && m_camera->liveView().on(); }

QStringList HistogramCardState::facts() const {
    const PhotoRef photo = current();
    // Live view hides the photo's facts even when a photo is selected; a photo without metadata
    // gives no rows either.
    if (live() || !photo || !photo->meta) return {};
    return readouts::captureFacts(*photo->meta);
}

bool HistogramCardState::raw() const {
    const PhotoRef photo = current();
    return photo && isRAW(photo->url);
}

}  // namespace velmora::ui

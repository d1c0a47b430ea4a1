/*
 * Combines a camera's live feed, an optional monitor engine and the area's size into what is
 * drawn, and turns taps into focus requests. The picture, its state and its rectangle are computed
 * on each read, so the setters and the followed signals only have to announce pictureChanged.
 */
#include "camera/RemotePictureState.h"

namespace velmora::ui {

RemotePictureState::RemotePictureState(QObject* parent) : QObject(parent) {}

void RemotePictureState::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.followFeed({&LiveViewFeed::frameChanged, &LiveViewFeed::onChanged}, this,
                        &RemotePictureState::pictureChanged);
    Q_EMIT cameraChanged();
    Q_EMIT pictureChanged();
}

void RemotePictureState::setEngine(MonitorEngine* engine) {
    if (engine == m_engine) return;
    // Without this the previous engine would go on raising pictureChanged here.
    disconnect(m_engineConnection);
    m_engine = engine;
    if (engine)
        m_engineConnection = connect(engine, &MonitorEngine::pictureChanged, this, &RemotePictureState::pictureChanged);
    Q_EMIT engineChanged();
    Q_EMIT pictureChanged();
}

void RemotePictureState::setArea(QSizeF area) {
    if (area == m_area) return;
    m_area = area;
    Q_EMIT areaChanged();
    Q_EMIT pictureChanged();
}

PictureRef RemotePictureState::picture() const {
    const LiveViewFeed* live = feed();
    // A processed picture is shown only beside a frame: after a reset the monitor's last one is stale.
    if (!live || !live->frame()) return {};
    if (m_engine && m_engine->picture()) return PictureRef(m_engine->picture());
    return PictureRef(live->frame());
}

RemotePictureState::Showing RemotePictureState::showing() const {
    if (!picture().empty()) return Showing::Picture;
    const LiveViewFeed* live = feed();
    return live && live->on() ? Showing::Waiting : Showing::Off;
}

QRectF RemotePictureState::imageRect(QSizeF area, const PictureRef& picture) {
    const QRectF whole(QPointF(0, 0), area);
    if (picture.empty()) return whole;
    const double w = picture.width(), h = picture.height();
    // The smaller scale fits both sides: a 600 by 400 picture in a 300 by 300 area gets 0.5, so it
    // is drawn 300 by 200 with 50 free above and below.
    const double s = std::min(area.width() / w, area.height() / h);
    return {(area.width() - w * s) * 0.5, (area.height() - h * s) * 0.5, w * s, h * s};
}

void RemotePictureState::tap(QPointF point) {
    if (!m_camera || !m_camera->liveViewOverWiFi() || !m_camera->liveView().frame()) return;
    const QRectF rect = imageRect();
    // The left and top edges belong to the picture, the right and bottom ones do not.
    if (point.x() < rect.left() || point.y() < rect.top() || point.x() >= rect.right() || point.y() >= rect.bottom())
        return;
    // The camera gets fractions of the picture, not of the area: in that 300 by 200 rectangle, a
    // tap at (150, 100) sends 0.5 and 0.25. An empty rectangle has already returned above, so
    // neither division is by zero.
    m_camera->wifi().focus((point.x() - rect.left()) / rect.width(), (point.y() - rect.top()) / rect.height());
    m_focusMark = point;
    const std::uint64_t mark = ++m_marks;
    Q_EMIT focusMarkChanged();
    // A later tap raises m_marks, so an earlier callback leaves the newer mark its full time.
    m_loop->after(kFocusMark, [self = QPointer<RemotePictureState>(this), mark] {
        if (!self || self->m_marks != mark) return;
        self->m_focusMark.reset();
        Q_EMIT self->focusMarkChanged();
    });
}

}  // namespace velmora::ui

/*
 * Tracks which photo is shown and how it is zoomed and panned, turning gestures into state through
 * the viewergestures rules. A pinch or drag is worked out from start values, and its end call
 * stores the result as the start of the next gesture. Moving to another photo resets both, and a
 * video ignores these gestures. Setting the cover runs as a coroutine that may outlive the viewer.
 */
#include "nimbra/PhotoViewerState.h"

#include "nimbra/PhotoViewerGestures.h"

#include <algorithm>

namespace velmora::ui {

namespace rules = viewergestures;

PhotoViewerState::PhotoViewerState(Inputs inputs, QObject* parent) : QObject(parent), m_in(std::move(inputs)) {
    const auto found = std::find(m_in.photos.begin(), m_in.photos.end(), m_in.start);
    // A start photo that is not in the list opens the first one.
    m_k = found == m_in.photos.end() ? 0 : int(found - m_in.photos.begin());
}

const gallery::AlbumPhoto& PhotoViewerState::shown() const {
    // Static, so that an empty list still has a record to return by reference.
    static const gallery::AlbumPhoto none;
    if (m_in.photos.empty()) return none;
    return m_in.photos[std::size_t(std::min(m_k, count() - 1))];
}

QString PhotoViewerState::counterText() const {
    return QStringLiteral("%1 / %2 · %3").arg(m_k + 1).arg(count()).arg(QString::fromStdString(shown().n));
}

bool PhotoViewerState::isCover() const {
    // A cover set in this viewer overrides the one it was opened with, since m_in.cover is not
    // updated.
    const auto cover = m_coverNow ? m_coverNow : m_in.cover;
    return cover && *cover == shown().i;
}

QUrl PhotoViewerState::videoUrl() const {
    if (!shown().m || !m_in.videoURL) return {};
    return m_in.videoURL(shown()).value_or(QUrl());
}

QUrl PhotoViewerState::imageUrl() const {
    if (m_in.photos.empty() || !m_in.viewURL) return {};
    return m_in.viewURL(shown()).value_or(QUrl());
}

void PhotoViewerState::go(int d) {
    if (!navShown()) return;
    m_dir = d;
    m_k = rules::step(m_k, d, count());
    resetZoom();
    Q_EMIT photoChanged();
    Q_EMIT coverChanged();
}

void PhotoViewerState::resetZoom() {
    m_zoom = m_zoomStart = 1;
    m_panX = m_panY = m_panStartX = m_panStartY = 0;
    m_dragging = false;
    Q_EMIT zoomChanged();
}

void PhotoViewerState::pinch(double magnification, double width, double height) {
    if (video()) return;
    // The magnification counts from the gesture's start and does not compound: from 2×, reports of
    // 1.5 and then 1.6 give 3× and 3.2×. The pan is clamped again because zooming out narrows its
    // range.
    m_zoom = rules::pinchZoom(m_zoomStart, magnification);
    m_panX = rules::clampedPan(m_panX, width, m_zoom);
    m_panY = rules::clampedPan(m_panY, height, m_zoom);
    Q_EMIT zoomChanged();
}

void PhotoViewerState::pinchEnded() {
    if (video()) return;
    // Ending at 1.04× snaps back to 1× and centres the photo; 1.05× stays.
    if (rules::settledZoom(m_zoom) == 1.0) {
        resetZoom();
        return;
    }
    m_zoomStart = m_zoom;
    m_panStartX = m_panX;
    m_panStartY = m_panY;
}

void PhotoViewerState::drag(double dx, double dy, double width, double height) {
    if (video()) return;
    // Once a drag has counted it keeps counting, even if the pointer comes back within the minimum
    // distance.
    if (!m_dragging && !rules::dragCounts(dx, dy, m_zoom)) return;
    m_dragging = true;
    // At 1× the photo does not follow the pointer; dragEnded decides whether it was a swipe.
    if (m_zoom <= 1) return;
    m_panX = rules::clampedPan(m_panStartX + dx, width, m_zoom);
    m_panY = rules::clampedPan(m_panStartY + dy, height, m_zoom);
    Q_EMIT zoomChanged();
}

void PhotoViewerState::dragEnded(double dx, double dy) {
    if (video()) return;
    // A drag whose end is its first report still counts if it went far enough.
    const bool counted = m_dragging || rules::dragCounts(dx, dy, m_zoom);
    m_dragging = false;
    if (!counted) return;
    if (m_zoom > 1) {
        m_panStartX = m_panX;
        m_panStartY = m_panY;
        return;
    }
    if (const auto d = rules::swipeStep(dx, dy)) {
        // A swipe steps as the buttons do, and keeps the photo when it is the only one.
        m_dir = *d;
        m_k = rules::step(m_k, *d, count());
        resetZoom();
        Q_EMIT photoChanged();
        Q_EMIT coverChanged();
    }
}

void PhotoViewerState::doubleClicked() {
    if (video()) return;
    // The start value moves too, so the next pinch grows from the new zoom.
    m_zoom = m_zoomStart = rules::toggledZoom(m_zoom);
    m_panX = m_panY = m_panStartX = m_panStartY = 0;
    Q_EMIT zoomChanged();
}

void PhotoViewerState::makeCover() {
    if (!coverEnabled() || !m_in.setCover) return;
    coverTask(this, shown().i);
}

QCoro::Task<> PhotoViewerState::coverTask(QPointer<PhotoViewerState> self, std::int64_t photo) {
    self->m_settingCover = true;
    Q_EMIT self->coverChanged();
    const bool ok = co_await self->m_in.setCover(photo);
    // The viewer may have closed during the wait.
    if (!self) co_return;
    // Marks the photo that was asked for, even if another is on screen by now.
    if (ok) self->m_coverNow = photo;
    self->m_settingCover = false;
    Q_EMIT self->coverChanged();
}

void PhotoViewerState::remove() {
    // Only asks; the list and the position do not change here.
    if (m_in.canRemove && m_in.askRemove && !m_in.photos.empty()) m_in.askRemove(shown().i);
}

}  // namespace velmora::ui

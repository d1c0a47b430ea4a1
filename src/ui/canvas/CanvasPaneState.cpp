/*
 * Works out where one canvas pane draws its picture, crop shade, face boxes, detail and brush, and
 * turns drags, pinches, double clicks and the wheel into zoom and pan. Zoom and pan live in the
 * shared edit tools; the pane itself keeps only its box, its role and the starting points of
 * gestures. A gesture writes through apply, and the tools' change signals come back to
 * onLayoutInputs, which announces the new layout and reports the visible part to rendering.
 * Geometry getters compute from the current state on each call, so no stored result can go stale.
 */
#include "canvas/CanvasPaneState.h"

#include "canvas/CanvasState.h"
#include "canvas/OnPhoto.h"

#include "library/EditToolState.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::ui {

namespace {

// A wheel notch (120 eighths of a degree) zooms by this factor.
constexpr double kWheelNotchZoom = 1.2;

}  // namespace

CanvasPaneState::CanvasPaneState(QObject* parent) : QObject(parent) {
    // Face boxes are the one derived result kept as a model, so they are rebuilt on each layout
    // change.
    connect(this, &CanvasPaneState::layoutChanged, this,
            [this] { m_faceBoxes.setRows(RowsModel::placed(faceBoxes(), QStringLiteral("box"))); });
}

EditToolState* CanvasPaneState::tools() const { return m_canvas ? m_canvas->editTools() : nullptr; }

Rendering* CanvasPaneState::rendering() const { return m_canvas ? m_canvas->rendering() : nullptr; }

PhotoRef CanvasPaneState::currentPhoto() const {
    return m_canvas && m_canvas->selectionState() ? m_canvas->selectionState()->current() : nullptr;
}

void CanvasPaneState::setCanvas(CanvasState* canvas) {
    if (canvas == m_canvas) return;
    // Without this the previous canvas would go on driving the pane's layout.
    if (m_canvas) disconnect(m_canvas, nullptr, this, nullptr);
    m_canvas = canvas;
    if (m_canvas) {
        connect(m_canvas, &CanvasState::changed, this, &CanvasPaneState::onLayoutInputs);
        connect(m_canvas, &CanvasState::partsChanged, this, &CanvasPaneState::onLayoutInputs);
        // Progress of the ease changes only the ease, so it is passed on without a new layout.
        connect(m_canvas, &CanvasState::zoomEaseChanged, this, &CanvasPaneState::easeChanged);
    }
    Q_EMIT canvasChanged();
    onLayoutInputs();
}

void CanvasPaneState::setRole(int role) {
    if (role == m_role) return;
    m_role = role;
    Q_EMIT roleChanged();
    onLayoutInputs();
}

void CanvasPaneState::setBoxWidth(double width) {
    if (width == m_box.width) return;
    m_box.width = width;
    Q_EMIT boxChanged();
    onLayoutInputs();
}

void CanvasPaneState::setBoxHeight(double height) {
    if (height == m_box.height) return;
    m_box.height = height;
    Q_EMIT boxChanged();
    onLayoutInputs();
}

void CanvasPaneState::setInset(double inset) {
    if (inset == m_inset) return;
    m_inset = inset;
    Q_EMIT boxChanged();
    onLayoutInputs();
}

void CanvasPaneState::setDisplayScale(double scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (scale == m_displayScale || !(scale > 0)) return;
    m_displayScale = scale;
    Q_EMIT boxChanged();
    onLayoutInputs();
}

void CanvasPaneState::onLayoutInputs() {
    // The canvas may hand over different edit tools at any change, so the watched tools are
    // checked again on each run.
    if (m_watched.hold(tools()))
        m_watched.follow({&EditToolState::zoomChanged, &EditToolState::panChanged,
                          &EditToolState::selectedLocalIDChanged, &EditToolState::selectedComponentIDChanged},
                         this, &CanvasPaneState::onLayoutInputs);
    Q_EMIT layoutChanged();
    // The ease is computed from the present zoom, pan and turn, so it changes whenever the layout
    // inputs do.
    Q_EMIT easeChanged();
    reportViewport();
}

PictureRef CanvasPaneState::picture() const {
    if (!m_canvas) return {};
    // Role 1 shows the photo before edits, role 2 the edited one, and any other value the single
    // picture.
    switch (m_role) {
    case 1: return m_canvas->beforePicture();
    case 2: return m_canvas->editedPicture();
    default: return m_canvas->singlePicture();
    }
}

// Gathers the inputs and leaves the geometry to layoutPane. Without tools or a current photo the
// matching fields keep their defaults. It runs in full on each call, so methods that need several
// values take one copy.
canvas::PaneLayout CanvasPaneState::layout() const {
    canvas::PaneInput in;
    in.box = m_box;
    in.inset = m_inset;
    const PictureRef shown = picture();
    in.picture = {double(shown.width()), double(shown.height())};
    in.main = main();
    if (const EditToolState* editTools = tools()) {
        in.cropEditing = editTools->cropEditing();
        in.retouchEditing = editTools->retouchEditing();
        in.maskEditing = editTools->maskEditing();
        in.maskCanvasActive = editTools->maskCanvasActive();
        in.zoom = editTools->zoom();
        if (const PhotoRef item = currentPhoto()) {
            in.crop = item->settings().crop;
            in.cropOnScreen = Rendering::keepsCropOnScreen(in.crop);
            in.fillScale = Rendering::cropFillScale(in.crop, in.picture);
        }
    }
    return canvas::layoutPane(in);
}

QPointF CanvasPaneState::pan() const {
    const EditToolState* editTools = tools();
    return editTools ? QPointF(editTools->pan().x, editTools->pan().y) : QPointF();
}

// The pan is not among the inputs of layoutPane, so it is added to the offset here and in offsetY.
double CanvasPaneState::offsetX() const { return layout().offset.x + pan().x(); }

double CanvasPaneState::offsetY() const { return layout().offset.y + pan().y(); }

bool CanvasPaneState::cropShade() const { return layout().cropOnScreen && m_canvas && !m_canvas->showBefore(); }

QSizeF CanvasPaneState::cropShadeSize() const {
    const canvas::PaneLayout l = layout();
    // The crop is a fraction of the drawn picture: 0.5 by 0.8 of 1000 by 500 points gives 500 by
    // 400.
    return {l.cropFraction.width * l.drawn.width, l.cropFraction.height * l.drawn.height};
}

QSizeF CanvasPaneState::fitBox() const {
    const canvas::PaneLayout l = layout();
    return {l.fitBox.width, l.fitBox.height};
}

PictureRef CanvasPaneState::detailPicture() const {
    if (!m_canvas) return {};
    return main() && !m_canvas->showBefore() ? m_canvas->detailEdited() : m_canvas->detailBefore();
}

QRectF CanvasPaneState::detailFrame() const {
    if (!m_canvas) return {};
    const QRectF r = m_canvas->detailRect();
    const RectD frame = canvas::detailFrame({r.x(), r.y(), r.width(), r.height()}, layout().drawn);
    return {frame.x, frame.y, frame.width, frame.height};
}

QVariantList CanvasPaneState::faceBoxes() const {
    QVariantList out;
    // Boxes appear only in the main pane; in other panes, or with faces hidden, the list is empty.
    if (!m_canvas || !main() || !m_canvas->facesVisible()) return out;
    const SizeD drawn = layout().drawn;
    for (const QRectF& face : m_canvas->faces()) {
        const RectD box = canvas::faceBox({face.x(), face.y(), face.width(), face.height()}, drawn);
        out.append(QRectF(box.x, box.y, box.width, box.height));
    }
    return out;
}

// The part of the pane the picture covers, as an upright rectangle around the picture after
// scaling, crop rotation and quarter turns.
QRectF CanvasPaneState::coveredRect() const {
    const canvas::PaneLayout l = layout();
    const double turn = l.turnAngle() * std::numbers::pi / 180, angle = l.cropAngle * std::numbers::pi / 180;
    const double dx = l.offset.x + pan().x(), dy = l.offset.y + pan().y();
    // The centre moves by the offset, which the quarter turn then turns about the pane's centre.
    const QPointF centre(m_box.width / 2 + dx * std::cos(turn) - dy * std::sin(turn),
                         m_box.height / 2 + dx * std::sin(turn) + dy * std::cos(turn));
    // The scales may be negative, and a size must not be, so their signs are dropped.
    const double w = std::fabs(l.scaleX) * l.drawn.width, h = std::fabs(l.scaleY) * l.drawn.height;
    // The bounding box of a rotated rectangle: 400 by 200 at 30 degrees spans about 346 + 100 =
    // 446 across and 200 + 173 = 373 down.
    double spanX = w * std::fabs(std::cos(angle)) + h * std::fabs(std::sin(angle));
    double spanY = w * std::fabs(std::sin(angle)) + h * std::fabs(std::cos(angle));
    // An odd number of quarter turns exchanges width and height; an even number leaves the spans
    // as they are.
    if (l.quarterTurns % 2 != 0) std::swap(spanX, spanY);
    const QRectF covered(centre.x() - spanX / 2, centre.y() - spanY / 2, spanX, spanY);
    // Cut to the pane, so a picture larger than the box gives at most the box, and one moved
    // wholly outside gives an empty rectangle.
    return covered.intersected(QRectF(0, 0, m_box.width, m_box.height));
}

double CanvasPaneState::brushDiameter() const {
    if (!m_canvas || !main()) return 0;
    const double radius = m_canvas->brushPreview();
    if (!(radius > 0)) return 0;
    const canvas::PaneLayout l = layout();
    // The radius is a fraction of the drawn width: 0.05 at 800 points and a scale of -1 gives a
    // diameter of 80.
    return 2 * radius * l.drawn.width * std::fabs(l.scaleX);
}

// The tools already hold the final zoom and pan while an ease runs; this gives the passing
// difference from where it began. At progress 1 or more it is the default value.
canvas::ZoomSettle CanvasPaneState::ease() const {
    if (!m_canvas || m_canvas->zoomEaseProgress() >= 1) return {};
    return canvas::zoomSettle(m_canvas->zoomEaseFrom(), zoomPan(), m_canvas->zoomEaseProgress(), layout().turnAngle());
}

canvas::ZoomPan CanvasPaneState::zoomPan() const {
    const EditToolState* editTools = tools();
    return editTools ? canvas::ZoomPan{editTools->zoom(), editTools->pan()} : canvas::ZoomPan{};
}

void CanvasPaneState::apply(const canvas::ZoomPan& next) {
    EditToolState* editTools = tools();
    if (!editTools) return;
    // Each value is written only when it differs, since a change signal from the tools runs
    // onLayoutInputs again.
    if (next.zoom != editTools->zoom()) editTools->setZoom(next.zoom);
    if (next.pan != editTools->pan()) editTools->setPan(next.pan);
}

double CanvasPaneState::fileWidth() const {
    const PhotoRef item = currentPhoto();
    // Without a photo the width is 0, and that 0 goes into the zoom limits as it is.
    return item ? item->fullSize.width : 0;
}

void CanvasPaneState::dragTo(double dx, double dy) {
    EditToolState* editTools = tools();
    if (!editTools) return;
    const canvas::PaneLayout l = layout();
    if (!l.panEnabled) return;
    if (m_canvas) m_canvas->stopZoomEase();
    // The pan at the first move is kept, and dx and dy are taken as the whole distance since then.
    // From a pan of 10, moves of 5 and then 8 are both added to 10; adding them to the current pan
    // would count the first 5 twice.
    if (!m_dragStart) {
        m_dragStart = editTools->pan();
        Q_EMIT draggingChanged();
    }
    apply({editTools->zoom(), canvas::dragPan(*m_dragStart, {dx, dy}, l.drawn, m_box)});
}

void CanvasPaneState::dragEnded() {
    // A drag that never panned has no start, so only a real one announces its end; the detail is
    // scheduled either way.
    if (m_dragStart) {
        m_dragStart.reset();
        Q_EMIT draggingChanged();
    }
    if (Rendering* render = rendering()) render->scheduleDetail();
}

void CanvasPaneState::pinchTo(double magnification, double x, double y) {
    const EditToolState* editTools = tools();
    if (!editTools || editTools->cropEditing()) return;
    if (m_canvas) m_canvas->stopZoomEase();
    // The magnification counts from the zoom and pan at the pinch's first move, so these stay
    // fixed until pinchEnded clears them.
    if (!m_pinchStart) m_pinchStart = zoomPan();
    const canvas::PaneLayout l = layout();
    // The upper limit depends on the fitted width, the file's width and the display scale, so it
    // is worked out again for each move.
    const double maximum = canvas::maxZoom(l.fit.width, fileWidth(), m_displayScale);
    apply(canvas::pinch(*m_pinchStart, magnification, {x, y}, m_box, l.bounds, maximum));
}

void CanvasPaneState::pinchEnded() {
    m_pinchStart.reset();
    if (Rendering* render = rendering()) render->scheduleDetail();
}

void CanvasPaneState::doubleClick(double x, double y) {
    const EditToolState* editTools = tools();
    if (!editTools || editTools->cropEditing()) return;
    const canvas::PaneLayout l = layout();
    // Taken before apply overwrites the tools, because the ease has to start from the old view.
    const canvas::ZoomPan before = zoomPan();
    const canvas::ZoomPan after = canvas::toggleZoom(before, {x, y}, m_box, l.bounds,
                                                     canvas::oneToOneZoom(l.fit.width, fileWidth(), m_displayScale));
    apply(after);
    // The ease begins after the new values are in place, since ease() runs towards whatever the
    // tools hold. When nothing changed there is nothing to ease.
    if (m_canvas && after != before) m_canvas->easeZoomFrom(before);
    if (Rendering* render = rendering()) render->scheduleDetail();
}

void CanvasPaneState::wheelZoom(double angle, double x, double y) {
    // A zero, infinite or NaN angle is dropped before it can reach the zoom.
    if (!std::isfinite(angle) || angle == 0) return;
    // The angle becomes a factor: 120 gives 1.2, 240 gives 1.44 and -120 about 0.83, so a notch
    // back undoes a notch forward unless a zoom limit steps in.
    pinchTo(std::pow(kWheelNotchZoom, angle / 120), x, y);
    // Ending the pinch at once clears its start, so the next wheel event multiplies the zoom just
    // reached.
    pinchEnded();
}

void CanvasPaneState::reportViewport() {
    const EditToolState* editTools = tools();
    Rendering* render = rendering();
    // Only the main pane reports, so a second pane beside it cannot overwrite the viewport.
    if (!editTools || !render || !main() || !currentPhoto()) return;
    const canvas::PaneLayout l = layout();
    const auto part = canvas::visiblePart(m_box, l.drawn, editTools->pan(), fileWidth(), m_displayScale);
    // When no visible part comes back, rendering keeps the viewport it was last given.
    if (part) render->setViewport(Rendering::Viewport{part->rect, part->screenWidth});
}

}  // namespace velmora::ui

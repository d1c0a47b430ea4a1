/*
 * Turns pointer events on the overlay into updates of the selected mask component, and turns that
 * component back into overlay points for the view. Stored geometry is in fractions of the photo's
 * width and height, so the getters multiply by m_width and m_height and the input side divides by
 * them. A drag runs from press through move to release and lives in m_drag; changedAt picks pan,
 * gradient or brush on each event. Handle drags run beside it and keep their own starting copy in
 * m_dragBase. The component is read through shown() and altered through write(), which both go by
 * the selected ids.
 */
#include "masks/MaskOverlayState.h"

#include "edit/LocalAdjustment.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/MaskKinds.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "masks/MaskNames.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// A position as a share of the side, held within 0 to 1: 150 of 600 gives 0.25 and 700 of 600
// gives 1. A side of 0 makes the quotient infinite or NaN, and that becomes 0 instead of reaching
// the stored geometry.
double ratio(double value, double extent) {
    const double r = value / extent;
    return std::isfinite(r) ? std::clamp(r, 0.0, 1.0) : 0.0;
}

// A translation as a fraction of the side; nothing for a side of no size.
double fraction(double value, double extent) {
    // Not clamped, unlike ratio: a move may be negative or longer than the side, so -60 of 600
    // stays -0.1.
    const double r = value / extent;
    return std::isfinite(r) ? r : 0.0;
}

// The NaN test is needed because std::max(NaN, minimum) compares false and would hand the NaN
// back.
double atLeastMinRadius(double radius) {
    return std::isnan(radius) ? kMinRadialRadius : std::max(radius, kMinRadialRadius);
}

}  // namespace

MaskOverlayState::MaskOverlayState(QObject* parent) : SelectedPhotoView(parent) {
    // The sample rows are rebuilt on every changed(), so whatever alters the component, the
    // selection or the overlay size must emit it or the rows go stale.
    connect(this, &MaskOverlayState::changed, this,
            [this] { m_samples.setRows(RowsModel::placed(samples(), QStringLiteral("point"))); });
}

void MaskOverlayState::currentPhotoChanged() { Q_EMIT changed(); }

void MaskOverlayState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    m_editTools.follow({&EditToolState::selectedLocalIDChanged, &EditToolState::selectedComponentIDChanged,
                        &EditToolState::brushSizesChanged},
                       this, [this] { followCurrent(); });
    Q_EMIT partsChanged();
    followCurrent();
}

void MaskOverlayState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    m_operations.follow({&EditOperations::maskBrushChanged}, this, &MaskOverlayState::changed);
    // These signals can only end the drawn stroke; they do not emit changed().
    m_operations.follow({&EditOperations::maskOverlayChanged}, this, &MaskOverlayState::strokeDrawn);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void MaskOverlayState::setRendering(Rendering* rendering) {
    if (!m_rendering.hold(rendering)) return;
    m_rendering.follow({&Rendering::previewChanged}, this, &MaskOverlayState::strokeDrawn);
    // No changed() here: nothing the view reads under that signal comes from the rendering.
    Q_EMIT partsChanged();
}

void MaskOverlayState::strokeDrawn() {
    // While the pointer is down, redraws may already arrive for the part written so far, and
    // clearing then would wipe the line under the brush. release() lowers m_painting, so the next
    // redraw after it clears the stroke.
    if (m_painting || m_live.empty()) return;
    m_live.clear();
    Q_EMIT liveChanged();
}

void MaskOverlayState::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    Q_EMIT changed();
    // The live points are kept as fractions, so a new size moves and widens the drawn stroke
    // although m_live itself is unchanged.
    Q_EMIT liveChanged();
}

void MaskOverlayState::setHeight(double height) {
    if (height == m_height) return;
    m_height = height;
    Q_EMIT changed();
    Q_EMIT liveChanged();
}

// Looks both ids up afresh on each call and returns a copy, so altering the result changes nothing
// in the photo. Empty without a photo or a selection, when an id is no longer found, and for kinds
// that do not use the canvas.
std::optional<MaskComponent> MaskOverlayState::shown() const {
    const PhotoRef photo = current();
    if (!photo || !m_editTools || !m_editTools->selectedLocalID() || !m_editTools->selectedComponentID())
        return std::nullopt;
    const auto& local = photo->settings().local;
    const auto mask = std::find_if(local.begin(), local.end(),
                                   [&](const LocalAdjustment& a) { return a.id == *m_editTools->selectedLocalID(); });
    if (mask == local.end()) return std::nullopt;
    const auto part = std::find_if(mask->components.begin(), mask->components.end(),
                                   [&](const MaskComponent& c) { return c.id == *m_editTools->selectedComponentID(); });
    if (part == mask->components.end() || !MaskComponent::usesCanvas(part->kind)) return std::nullopt;
    return *part;
}

// Hands over the id and the change rather than a finished component. Without tools, operations or
// a selected component the change is dropped silently.
void MaskOverlayState::write(const std::function<void(MaskComponent&)>& change) {
    if (m_editTools && m_operations && m_editTools->selectedComponentID())
        m_operations->updateComponent(*m_editTools->selectedComponentID(), change);
}

PointD MaskOverlayState::normalised(QPointF point) const {
    return {ratio(point.x(), m_width), ratio(point.y(), m_height)};
}

QString MaskOverlayState::kind() const {
    const std::optional<MaskComponent> component = shown();
    return component ? maskKindName(component->kind) : QString();
}

// The brush size is a radius in fractions of the width: 0.05 on an overlay 800 wide gives a ring
// of 80 points.
double MaskOverlayState::brushDiameter() const { return m_editTools ? 2 * m_editTools->maskBrushSize() * m_width : 0; }

double MaskOverlayState::innerDiameter() const {
    // Feather 0 puts the inner ring on the outer one and feather 1 at half of it; an outer ring of
    // 80 with feather 0.5 gives 60.
    return m_editTools && m_operations ? brushDiameter() * (1 - 0.5 * m_operations->maskBrushFeather()) : 0;
}

bool MaskOverlayState::erase() const { return m_operations && m_operations->maskBrushErase(); }

QVariantList MaskOverlayState::livePath() const {
    QVariantList path;
    path.reserve(qsizetype(m_live.size()));
    for (const PointD& p : m_live) path.append(QPointF(p.x * m_width, p.y * m_height));
    return path;
}

// Uses the radius taken when the stroke began, so a brush size changed later does not alter the
// stroke already drawn.
double MaskOverlayState::liveWidth() const { return 2 * m_liveRadius * m_width; }

QPointF MaskOverlayState::linearStart() const {
    const auto c = shown();
    return c ? QPointF(c->x0 * m_width, c->y0 * m_height) : QPointF();
}

QPointF MaskOverlayState::linearEnd() const {
    const auto c = shown();
    return c ? QPointF(c->x1 * m_width, c->y1 * m_height) : QPointF();
}

QPointF MaskOverlayState::radialCenter() const {
    const auto c = shown();
    return c ? QPointF(c->centerX * m_width, c->centerY * m_height) : QPointF();
}

QPointF MaskOverlayState::radialRadii() const {
    const auto c = shown();
    return c ? QPointF(c->radiusX * m_width, c->radiusY * m_height) : QPointF();
}

double MaskOverlayState::radialInner() const {
    const auto c = shown();
    // Feather 0.3 gives a scale of 0.7. The cap at 0.99 keeps the inner ring at 0.01 or more, so
    // it never shrinks to nothing.
    return c ? 1 - std::min(c->feather, 0.99) : 1;
}

QVariantList MaskOverlayState::samples() const {
    QVariantList list;
    if (const auto c = shown())
        for (const LiquifyStroke::Point& p : c->samples) list.append(QPointF(p.x * m_width, p.y * m_height));
    return list;
}

void MaskOverlayState::setHover(std::optional<QPointF> point) {
    if (point == m_hover) return;
    m_hover = point;
    Q_EMIT pointerChanged();
}

void MaskOverlayState::hoverAt(QPointF point) { setHover(point); }

void MaskOverlayState::leave() { setHover(std::nullopt); }

void MaskOverlayState::press(QPointF point, QPointF scene, int modifiers, bool middleButton) {
    // Without a shown component no drag begins, and that includes the pan; later move and release
    // calls then return at once.
    if (!shown()) return;
    m_drag = Drag{point, scene, point, scene, middleButton};
    m_painting = false;
    m_panStart.reset();
    // Handled like a move of no distance, so a brush press alone leaves a dot while a gradient
    // waits until the slop is passed.
    changedAt(point, scene, modifiers);
}

void MaskOverlayState::move(QPointF point, QPointF scene, int modifiers) {
    if (!m_drag) return;
    changedAt(point, scene, modifiers);
}

// Needs m_drag to be set; press() fills it and move() checks it before calling.
void MaskOverlayState::changedAt(QPointF point, QPointF scene, int modifiers) {
    m_drag->last = point;
    m_drag->lastScene = scene;
    setHover(point);
    const bool panKey = (modifiers & Qt::AltModifier) || m_drag->middle;
    // The choice to pan holds until release: letting go of Alt does not end it, and a stroke or
    // handle drag already under way is not turned into one.
    if (!m_panStart && !m_painting && !m_dragBase && panKey && m_editTools) m_panStart = m_editTools->pan();
    if (m_panStart) {
        const QPointF t = scene - m_drag->startScene;
        // Start pan plus the whole distance, not a sum of steps: from (10, 0) with the pointer 30
        // right and 5 up the pan is (40, -5).
        if (m_editTools) m_editTools->setPan({m_panStart->x + t.x(), m_panStart->y + t.y()});
        return;
    }
    const std::optional<MaskComponent> component = shown();
    if (!component) return;
    const PointD p = normalised(point);
    const PointD s = normalised(m_drag->start);
    const QPointF t = point - m_drag->start;
    // Measured in overlay points before scaling: 3 across and 1 down is about 3.16 and draws,
    // exactly 3 does not.
    const bool drawn = std::hypot(t.x(), t.y()) > kDrawSlop;
    switch (component->kind) {
    case MaskComponent::Kind::Radial:
        if (drawn) write([&](MaskComponent& c) { drawRadial(c, s, p); });
        break;
    case MaskComponent::Kind::Linear:
        if (drawn) write([&](MaskComponent& c) { drawLinear(c, s, p); });
        break;
    case MaskComponent::Kind::Brush: paint(*component, p); break;
    // A colour component takes nothing during the drag; release() decides whether it was a click.
    default: break;
    }
}

void MaskOverlayState::paint(const MaskComponent& component, PointD p) {
    if (!m_operations) return;  // shown() found a component, so the edit tools are given
    const double size = m_editTools->maskBrushSize();
    if (!m_painting) {
        // Raised before the write below, so a redraw signalled during that write finds it set and
        // strokeDrawn() leaves the new live stroke alone.
        m_painting = true;
        const EditOperations& ops = *m_operations;
        // Erase, radius, feather, flow and auto mask are fixed here for the whole stroke; later
        // events only add points.
        MaskStroke stroke{.erase = ops.maskBrushErase(),
                          .radius = size,
                          .feather = ops.maskBrushFeather(),
                          .flow = ops.maskBrushFlow(),
                          .autoMask = ops.maskBrushAuto(),
                          .points = {{p.x, p.y}}};
        m_live = {p};
        m_liveRadius = size;
        write([&](MaskComponent& c) { c.strokes.push_back(stroke); });
        Q_EMIT liveChanged();
        return;
    }
    // Thinned at capture: the point count follows the stroke's length, not the event rate.
    if (component.strokes.empty() || component.strokes.back().points.empty()) return;
    // The last kept point, not the last event, so slow movement adds up until it passes the gap.
    const LiquifyStroke::Point& q = component.strokes.back().points.back();
    // With size 0.04 the gap is 0.006: on an overlay 1000 wide, a sideways move of 6 points or
    // less adds nothing.
    if (std::hypot(p.x - q.x, p.y - q.y) <= kThinning * size) return;
    write([&](MaskComponent& c) {
        // Tested again because this is the component handed to the change, not the copy checked
        // above.
        if (!c.strokes.empty() && !c.strokes.back().points.empty()) c.strokes.back().points.push_back({p.x, p.y});
    });
    m_live.push_back(p);
    Q_EMIT liveChanged();
}

void MaskOverlayState::release(QPointF point, QPointF scene, int modifiers) {
    if (!m_drag) return;
    m_drag->last = point;
    m_drag->lastScene = scene;
    const QPointF t = point - m_drag->start;
    const std::optional<MaskComponent> component = shown();
    // A click is judged by the distance between press and release alone. A plain click replaces
    // all samples with one; with Shift it adds one, and once kMaxSamples are held the click leaves
    // the list as it is.
    if (!m_panStart && component && component->kind == MaskComponent::Kind::Color &&
        std::hypot(t.x(), t.y()) < kClickSlop) {
        const PointD p = normalised(point);
        const bool adding = modifiers & Qt::ShiftModifier;
        write([&](MaskComponent& c) {
            if (!adding) c.samples = {{p.x, p.y}};
            else if (c.samples.size() < std::size_t(kMaxSamples)) c.samples.push_back({p.x, p.y});
        });
    }
    // m_live is left filled on purpose: strokeDrawn() may clear it from now on.
    m_painting = false;
    m_panStart.reset();
    m_drag.reset();
}

void MaskOverlayState::dragHandle(Handle handle, double dx, double dy) {
    // The first call of a drag takes the copy and later calls reuse it. As dx and dy are totals,
    // x0 = 0.2 on a width of 500 becomes 0.3 at dx 50 and 0.4 at dx 100.
    if (!m_dragBase) m_dragBase = shown();
    if (!m_dragBase) return;
    const MaskComponent& b = *m_dragBase;
    const double x = fraction(dx, m_width);
    const double y = fraction(dy, m_height);
    // Every rule starts from the geometry before the drag, so values never drift.
    switch (handle) {
    case Handle::LinearStart:
        write([&](MaskComponent& c) {
            c.x0 = b.x0 + x;
            c.y0 = b.y0 + y;
        });
        break;
    case Handle::LinearEnd:
        write([&](MaskComponent& c) {
            c.x1 = b.x1 + x;
            c.y1 = b.y1 + y;
        });
        break;
    case Handle::LinearMove:
        write([&](MaskComponent& c) {
            c.x0 = b.x0 + x;
            c.x1 = b.x1 + x;
            c.y0 = b.y0 + y;
            c.y1 = b.y1 + y;
        });
        break;
    case Handle::RadialMove:
        write([&](MaskComponent& c) {
            c.centerX = b.centerX + x;
            c.centerY = b.centerY + y;
        });
        break;
    case Handle::RadialRight: write([&](MaskComponent& c) { c.radiusX = atLeastMinRadius(b.radiusX + x); }); break;
    // Moving the left handle left makes dx negative, so the subtraction widens the radius. The
    // centre stays put, so the opposite edge moves too.
    case Handle::RadialLeft: write([&](MaskComponent& c) { c.radiusX = atLeastMinRadius(b.radiusX - x); }); break;
    case Handle::RadialBottom: write([&](MaskComponent& c) { c.radiusY = atLeastMinRadius(b.radiusY + y); }); break;
    case Handle::RadialTop: write([&](MaskComponent& c) { c.radiusY = atLeastMinRadius(b.radiusY - y); }); break;
    }
}

// Must follow each handle drag: a base left behind would be the start of the next one and would
// keep changedAt from starting a pan.
void MaskOverlayState::endHandleDrag() { m_dragBase.reset(); }

void MaskOverlayState::removeSample(int index) {
    write([index](MaskComponent& c) {
        // Checked against the samples as they are when the change runs; an index outside them
        // removes nothing.
        if (index >= 0 && std::size_t(index) < c.samples.size()) c.samples.erase(c.samples.begin() + index);
    });
}

}  // namespace velmora::ui

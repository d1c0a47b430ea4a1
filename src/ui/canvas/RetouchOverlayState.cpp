/*
 * Turns one drag, from press() through drag() to ended(), into a heal spot, a heal path, a liquify
 * stroke or a pan. Heal input is gathered in m_healPath and handed over on release, while liquify
 * strokes are written during the drag and found again by m_strokeID. The changed signal rebuilds
 * the rows of marks. refresh() also watches for two fingers, which cancel the drag, and for a new
 * selection, which is marked for a moment.
 */
#include "canvas/RetouchOverlayState.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// A heal click moves less than this many points; a heal path starts beyond it.
constexpr double kClickSlop = 4;
// Points of a path or stroke are kept this many brush radii apart.
constexpr double kHealSpacing = 0.2;
constexpr double kLiquifySpacing = 0.15;

double distance(const LiquifyStroke::Point& a, const PointD& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Null when no stroke has the id, which callers must check. The pointer lasts only until the
// vector is next changed, so it is looked up afresh for each change.
LiquifyStroke* strokeWith(std::vector<LiquifyStroke>& strokes, const Uuid& id) {
    const auto found = std::find_if(strokes.begin(), strokes.end(), [&](const auto& s) { return s.id == id; });
    return found != strokes.end() ? &*found : nullptr;
}

// A curve takes three elements in a row, two control points and the end, so the loop skips the two
// it has already written. A move to (1, 2) is written as "M1 2 ".
QString svgData(const QPainterPath& path) {
    QString out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const auto xy = [](const QPainterPath::Element& p) { return QStringLiteral("%1 %2 ").arg(p.x).arg(p.y); };
        if (e.isMoveTo()) {
            out += QLatin1Char('M') + xy(e);
        } else if (e.isLineTo()) {
            out += QLatin1Char('L') + xy(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            out += QLatin1Char('C') + xy(e) + xy(path.elementAt(i + 1)) + xy(path.elementAt(i + 2));
            i += 2;
        }
    }
    return out;
}

}  // namespace

RetouchOverlayState::RetouchOverlayState(QObject* parent) : OverlayState(parent) {
    connect(this, &RetouchOverlayState::changed, this, [this] { m_marks.setRows(marks()); });
}

RetouchOverlayState::~RetouchOverlayState() = default;

void RetouchOverlayState::setTimers(ToolTimerFactory timers) {
    // Timers already made are dropped, so the next use asks the new factory for one.
    m_timers = std::move(timers);
    m_repeat.reset();
    m_recentTimer.reset();
}

bool RetouchOverlayState::healing() const {
    return editTools() && editTools()->retouchTool() == EditToolState::RetouchTool::Heal;
}

double RetouchOverlayState::cursorRadius() const {
    if (!editTools()) return 0;
    // Brush sizes are radii as fractions of the photo's width: 0.05 on a photo 800 wide is 40
    // points, and healPathWidth() doubles it to 80.
    return (healing() ? editTools()->healSize() : editTools()->liquifySize()) * w();
}

QVariantList RetouchOverlayState::healPath() const {
    QVariantList points;
    for (const auto& p : m_healPath) points.append(QPointF(p.x * w(), p.y * h()));
    return points;
}

double RetouchOverlayState::healPathWidth() const { return editTools() ? editTools()->healSize() * w() * 2 : 0; }

// The area a spot covers: its brushed path stroked with the brush's width, or its circle.
static QPainterPath spotArea(const HealSpot& spot, double width, double height) {
    // The radius scales with the width in both directions, so the circle stays round on a photo
    // that is not square.
    const double r = spot.radius * width;
    QPainterPath area;
    if (spot.path.empty()) {
        area.addEllipse(QPointF(spot.x * width, spot.y * height), r, r);
        return area;
    }
    QPainterPath line;
    const auto points = spot.points();
    line.moveTo(points.front().x * width, points.front().y * height);
    for (std::size_t i = 1; i < points.size(); ++i) line.lineTo(points[i].x * width, points[i].y * height);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * r);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setMiterLimit(10);
    // One outline where the stroke overlaps itself.
    QPainterPath outline = stroker.createStroke(line).simplified();
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

// A spot is marked when all marks are on, when it was selected a moment ago, or when the pointer
// is within one radius of any of its points. The hover test measures in points of the overlay,
// since fractions of width and height are different lengths.
bool RetouchOverlayState::marked(const HealSpot& spot) const {
    if (editTools() && editTools()->healOverlay()) return true;
    if (m_recent == spot.id) return true;
    if (!m_hover) return false;
    return std::ranges::any_of(spot.points(), [&](const LiquifyStroke::Point& p) {
        return std::hypot(m_hover->x() - p.x * w(), m_hover->y() - p.y * h()) < spot.radius * w();
    });
}

QVariantList RetouchOverlayState::marks() const {
    QVariantList out;
    if (!healing()) return out;
    const auto& heal = manual().heal;
    const auto selected = editOperations() ? editOperations()->healSelectedID() : std::nullopt;
    for (std::size_t i = 0; i < heal.size(); ++i) {
        if (!marked(heal[i])) continue;
        // The place in the whole heal list, not among the rows shown, because unmarked spots are
        // skipped and selectSpot() and deleteSpot() index that list.
        out.append(QVariantMap{{QStringLiteral("index"), int(i)},
                               {QStringLiteral("path"), svgData(spotArea(heal[i], w(), h()))},
                               {QStringLiteral("selected"), selected == heal[i].id}});
    }
    return out;
}

int RetouchOverlayState::markAt(double x, double y) const {
    // healing() is false without tools, so the pointer is only followed when it is set.
    if (!healing() || !editTools()->healOverlay()) return -1;
    const auto& heal = manual().heal;
    // Runs from the last spot to the first, so where areas overlap the later one takes the press.
    // Testing before the decrement ends the unsigned loop at 0.
    for (std::size_t i = heal.size(); i-- > 0;)
        if (spotArea(heal[i], w(), h()).contains(QPointF(x, y))) return int(i);
    return -1;
}

void RetouchOverlayState::selectSpot(int index) {
    const auto& heal = manual().heal;
    if (index < 0 || std::size_t(index) >= heal.size() || !editOperations()) return;
    editOperations()->setHealSelectedID(heal[std::size_t(index)].id);
}

void RetouchOverlayState::deleteSpot(int index) {
    const auto& heal = manual().heal;
    if (index < 0 || std::size_t(index) >= heal.size() || !editOperations()) return;
    // Deletion acts on the selected spot, so this one has to be selected first.
    editOperations()->setHealSelectedID(heal[std::size_t(index)].id);
    editOperations()->deleteSelectedHealSpot();
}

void RetouchOverlayState::pointerAt(double x, double y) {
    m_hover = QPointF(x, y);
    refresh();
}

void RetouchOverlayState::pointerLeft() {
    m_hover.reset();
    refresh();
}

void RetouchOverlayState::press(double x, double y, bool option) {
    // Clears whatever an earlier drag without a release left behind, before the new start is
    // recorded.
    reset();
    m_start = QPointF(x, y);
    drag(x, y, option);
}

void RetouchOverlayState::drag(double x, double y, bool option) {
    if (!editTools()) return;
    if (!m_start) m_start = QPointF(x, y);
    m_hover = QPointF(x, y);
    // Stays set until reset(), so lifting one of the two fingers does not resume drawing in the
    // same drag.
    if (editTools()->twoFingers()) m_ignored = true;
    if (m_ignored) return refresh();
    const double tx = x - m_start->x(), ty = y - m_start->y();
    // A pan goes on until release even if Option is let go, and a liquify stroke already begun
    // cannot become a pan.
    if (m_panStart || (!m_strokeID && option)) {
        if (!m_panStart) m_panStart = editTools()->pan();
        // Added to the pan at the start, as tx and ty are the whole way since the press: from a
        // pan of 10, a drag of 30 asks for 40.
        editTools()->setPan({m_panStart->x + tx, m_panStart->y + ty});
        return refresh();
    }
    const PointD p = fraction(x, y);
    if (healing()) {
        if (!m_healPath.empty()) {
            // Drops points too close to the last one: with a heal size of 0.05 the next must be
            // more than 0.01 away.
            if (distance(m_healPath.back(), p) > editTools()->healSize() * kHealSpacing)
                m_healPath.push_back({p.x, p.y});
        } else if (std::hypot(tx, ty) > kClickSlop) {
            // Starts at the press position, not here, so the first few points of the movement are
            // not lost. Until then the path is empty, which is how ended() recognises a click.
            m_healPath = {{m_start->x() / w(), m_start->y() / h()}, {p.x, p.y}};
        }
    } else {
        liquifyChange(p);
    }
    refresh();
}

// The first call of a drag creates the stroke, later ones extend it. Modes that act in place are
// stored at once with a single point and then fed by the repeat timer; the others wait in
// m_pendingPush until the pointer has gone farther than the spacing.
void RetouchOverlayState::liquifyChange(const PointD& p) {
    const double spacing = editTools()->liquifySize() * kLiquifySpacing;
    if (!m_strokeID) {
        const EditToolState& tools = *editTools();
        LiquifyStroke stroke{.mode = tools.liquifyMode(),
                             .radius = tools.liquifySize(),
                             .pressure = tools.liquifyPressure() * LiquifyStroke::pressureScale,
                             .density = tools.liquifyDensity(),
                             .points = {{p.x, p.y}}};
        m_strokeID = stroke.id;
        if (LiquifyStroke::actsInPlace(stroke.mode)) {
            changeManual([&](ManualRetouch& m) { m.liquify.push_back(stroke); });
            startRepeat(stroke.id);
        } else {
            m_pendingPush = std::move(stroke);  // stored once the pointer has moved
        }
    } else {
        const Uuid id = *m_strokeID;
        // While a push is pending its id is set but the list does not hold it, so the lookup gives
        // null and nothing is added here.
        changeManual([&](ManualRetouch& m) {
            LiquifyStroke* stroke = strokeWith(m.liquify, id);
            if (stroke && !stroke->points.empty() && distance(stroke->points.back(), p) > spacing)
                stroke->points.push_back({p.x, p.y});
        });
    }
    // Right after creation the distance is 0, so this waits for a later move. A push released
    // before then is dropped by reset() and leaves no stroke.
    if (m_pendingPush && distance(m_pendingPush->points.front(), p) > spacing) {
        m_pendingPush->points.push_back({p.x, p.y});
        const LiquifyStroke stroke = std::move(*m_pendingPush);
        m_pendingPush.reset();
        changeManual([&](ManualRetouch& m) { m.liquify.push_back(stroke); });
    }
}

void RetouchOverlayState::ended(double x, double y) {
    // Only heal input is stored on release; liquify strokes are already in place. This must come
    // before reset(), which empties the path and the start.
    if (!m_ignored && !m_panStart && healing() && editOperations()) {
        // A path begins with two points, so fewer means the drag never passed the slop.
        if (m_healPath.size() < 2) {
            // A release without a press counts as a click where it happened.
            const QPointF start = m_start.value_or(QPointF(x, y));
            if (std::hypot(x - start.x(), y - start.y()) < kClickSlop) {
                const PointD p = fraction(x, y);
                editOperations()->addHealSpot(p.x, p.y);
            }
        } else {
            editOperations()->addHealPath(m_healPath);
        }
    }
    if (m_ignored) m_hover.reset();
    reset();
    refresh();
}

void RetouchOverlayState::reset() {
    m_start.reset();
    m_strokeID.reset();
    m_panStart.reset();
    m_pendingPush.reset();
    m_healPath.clear();
    m_ignored = false;
    // Ends the held stroke's growth; the timer object is kept for the next stroke.
    if (m_repeat) m_repeat->stop();
}

void RetouchOverlayState::startRepeat(const Uuid& id) {
    if (!m_repeat) m_repeat = m_timers();
    m_repeat->start(kRepeat, true, [this, id] { repeatTick(id); });
}

void RetouchOverlayState::repeatTick(const Uuid& id) {
    // A tick that belongs to an earlier stroke, or comes when the pointer is gone, adds nothing.
    if (m_strokeID != id || !m_hover) return;
    const PointD p = fraction(m_hover->x(), m_hover->y());
    changeManual([&](ManualRetouch& m) {
        LiquifyStroke* stroke = strokeWith(m.liquify, id);
        // No spacing is checked, so a resting pointer adds the same point again and again. From
        // one point, 399 ticks of 60 ms reach the limit after about 24 s; points added by moving
        // are not limited here.
        if (stroke && stroke->points.size() < kHeldPoints) stroke->points.push_back({p.x, p.y});
    });
}

// A two-finger gesture began: the stroke under way is taken back and the drag is over.
void RetouchOverlayState::abandon() {
    if (m_strokeID) {
        const Uuid id = *m_strokeID;
        changeManual([&](ManualRetouch& m) { std::erase_if(m.liquify, [&](const auto& s) { return s.id == id; }); });
    }
    reset();
    // Has to follow reset(), which clears the flag, so that the remaining moves of this drag are
    // ignored.
    m_ignored = true;
    m_hover.reset();
}

void RetouchOverlayState::selectionMoved() {
    const auto selected = editOperations() ? editOperations()->healSelectedID() : std::nullopt;
    // Runs on every refresh, so an unchanged selection must return here or the one-second mark
    // would keep restarting.
    if (selected == m_lastSelected) return;
    m_lastSelected = selected;
    m_recent = selected;
    if (!selected) return;
    if (!m_recentTimer) m_recentTimer = m_timers();
    const Uuid id = *selected;
    m_recentTimer->start(kRecent, false, [this, id] {
        // If another spot was selected meanwhile, its mark is left alone.
        if (m_recent != id) return;
        m_recent.reset();
        refresh();
    });
}

void RetouchOverlayState::refresh() {
    const bool twoFingers = editTools() && editTools()->twoFingers();
    if (twoFingers && !m_twoFingers) {
        // Set before abandon(), so a refresh caused by taking the stroke back does not abandon
        // again.
        m_twoFingers = true;
        abandon();
    }
    m_twoFingers = twoFingers;
    // Comes before the base refresh so that m_recent is up to date by then.
    selectionMoved();
    OverlayState::refresh();
}

}  // namespace velmora::ui

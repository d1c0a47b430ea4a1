#pragma once

#include "canvas/OverlayState.h"
#include "canvas/ToolTimer.h"
#include "kit/RowsModel.h"

#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace velmora::ui {

// The heal and liquify tool over the drawn photo. In the heal tool a click adds a spot and a drag
// a brushed path; with the marks on, a press on a spot's mark selects it instead. In the liquify
// tool a drag draws one stroke that grows in place; while the pointer rests, a stroke other than
// push keeps gaining the resting point every 0.06 s, up to 400 points. Option at the start of a
// drag pans the zoomed photo. Every change is stored at once with undo; the library's grouping
// makes one undo step of a continuous stroke.
class RetouchOverlayState : public velmora::ui::OverlayState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool healing READ healing NOTIFY changed)
    Q_PROPERTY(bool hovering READ hovering NOTIFY changed)
    Q_PROPERTY(QPointF hover READ hoverPoint NOTIFY changed)
    // The brush cursor's radius in points.
    Q_PROPERTY(double cursorRadius READ cursorRadius NOTIFY changed)
    // The heal path being brushed, in points, and its preview's width (the brush diameter).
    Q_PROPERTY(QVariantList healPath READ healPath NOTIFY changed)
    Q_PROPERTY(double healPathWidth READ healPathWidth NOTIFY changed)
    // The marked spots: roles spot (its index), path (SVG path data in points) and selected.
    Q_PROPERTY(velmora::ui::RowsModel* marks READ markRows CONSTANT)

public:
    static constexpr std::chrono::milliseconds kRepeat{60};
    static constexpr std::chrono::milliseconds kRecent{1000};
    static constexpr std::size_t kHeldPoints = 400;

    explicit RetouchOverlayState(QObject* parent = nullptr);
    ~RetouchOverlayState() override;

    void setTimers(ToolTimerFactory timers);

    bool healing() const;
    bool hovering() const { return m_hover.has_value(); }
    QPointF hoverPoint() const { return m_hover.value_or(QPointF()); }
    double cursorRadius() const;
    QVariantList healPath() const;
    double healPathWidth() const;
    // Each: {index, path, selected}.
    QVariantList marks() const;
    RowsModel* markRows() { return &m_marks; }

    // The pointer over the overlay, and leaving it.
    Q_INVOKABLE void pointerAt(double x, double y);
    Q_INVOKABLE void pointerLeft();
    // A drag: the press (its first change), each move with the Option key's state at that
    // moment, and the release.
    Q_INVOKABLE void press(double x, double y, bool option);
    Q_INVOKABLE void drag(double x, double y, bool option);
    Q_INVOKABLE void ended(double x, double y);
    // The spot whose mark takes a press at (x, y): only with the marks on; −1 for none.
    Q_INVOKABLE int markAt(double x, double y) const;
    Q_INVOKABLE void selectSpot(int index);
    Q_INVOKABLE void deleteSpot(int index);

protected:
    void refresh() override;

private:
    bool marked(const HealSpot& spot) const;
    void startRepeat(const Uuid& id);
    void repeatTick(const Uuid& id);
    void liquifyChange(const PointD& p);
    void abandon();
    void selectionMoved();
    void reset();

    ToolTimerFactory m_timers = qtToolTimers();
    std::unique_ptr<ToolTimer> m_repeat;
    std::unique_ptr<ToolTimer> m_recentTimer;
    std::optional<QPointF> m_hover;
    std::optional<QPointF> m_start;
    std::optional<Uuid> m_strokeID;
    std::optional<PointD> m_panStart;
    std::optional<LiquifyStroke> m_pendingPush;
    std::vector<LiquifyStroke::Point> m_healPath;
    std::optional<Uuid> m_recent;
    std::optional<Uuid> m_lastSelected;
    bool m_ignored = false;  // a two-finger gesture took this drag
    bool m_twoFingers = false;
    RowsModel m_marks{{{"spot", "index"}, "path", "selected"}, QStringLiteral("index"), this};
};

}  // namespace velmora::ui

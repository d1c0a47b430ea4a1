/*
 * Lays out exactly three child items as leading, centre and trailing slots. Child changes and size
 * changes both end in relayout, which only requests a polish; updatePolish then measures the
 * children, hands the numbers to placeBar and writes the result back as item geometry.
 */
#include "workspace/BarLayout.h"

#include "workspace/BarPlacement.h"

#include <QQmlProperty>

#include <algorithm>

namespace velmora::ui {
namespace {

// An undeclared property reads as an invalid QVariant and yields the fallback, so a declared 0 is
// still taken as 0.
double numberOr(QQuickItem* item, const char* name, double fallback) {
    const QVariant value = item->property(name);
    return value.isValid() ? value.toDouble() : fallback;
}

}  // namespace

BarLayout::BarLayout(QQuickItem* parent) : QQuickItem(parent) {
    setImplicitWidth(kBarDefaultWidth);
    setImplicitHeight(0);
}

// A new child is watched before the relayout, so its later size changes also reach the layout.
void BarLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) watch(data.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) relayout();
    QQuickItem::itemChange(change, data);
}

void BarLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    relayout();
}

void BarLayout::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitWidthChanged, this, &BarLayout::relayout);
    connect(child, &QQuickItem::implicitHeightChanged, this, &BarLayout::relayout);
    // These properties are optional, so the notify signal is looked up by name at run time; a
    // child lacking one is simply not connected.
    for (const char* name : {"minimumWidth", "fullWidth", "compactWidth"}) {
        QQmlProperty property(child, QLatin1String(name));
        if (property.hasNotifySignal()) property.connectNotifySignal(this, SLOT(relayout()));
    }
}

// Qt merges repeated polish requests into one updatePolish before the next frame, so several
// changes at once cost one pass.
void BarLayout::relayout() { polish(); }

void BarLayout::updatePolish() {
    const QList<QQuickItem*> children = childItems();
    double tallest = 0;
    for (QQuickItem* child : children) tallest = std::max(tallest, child->implicitHeight());
    // Set before the count check, so the bar reports its tallest child even when it places none.
    setImplicitHeight(tallest);
    if (children.size() != 3) return;

    QQuickItem* leading = children[0];
    QQuickItem* centre = children[1];
    QQuickItem* trailing = children[2];
    BarMeasures m;
    m.width = width();
    m.leadingIdeal = leading->implicitWidth();
    // The fallbacks chain: no minimumWidth means the leading item cannot shrink below its ideal,
    // and no compactWidth means compact is as wide as full.
    m.leadingMinimum = numberOr(leading, "minimumWidth", m.leadingIdeal);
    m.centre = centre->implicitWidth();
    m.trailingFull = numberOr(trailing, "fullWidth", trailing->implicitWidth());
    m.trailingCompact = numberOr(trailing, "compactWidth", m.trailingFull);
    const BarPlacement p = placeBar(m);

    // Width goes first because an item's implicit height may depend on it. In a bar 30 high, an
    // item wanting 20 gets y = 5 and one wanting 40 is cut to 30 at y = 0.
    const auto place = [&](QQuickItem* item, double x, double w) {
        item->setX(x);
        item->setWidth(w);
        item->setHeight(std::min(height(), item->implicitHeight()));
        item->setY((height() - item->height()) / 2);
    };
    place(leading, 0, p.leadingWidth);
    place(trailing, p.trailingX, p.trailingWidth);
    place(centre, p.centreX, m.centre);
    if (trailing->property("compact").isValid()) trailing->setProperty("compact", p.trailingCompact);
}

}  // namespace velmora::ui

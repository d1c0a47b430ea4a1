/*
 * Breaks a list of item sizes into rows and places the visible children accordingly. The static
 * arrange decides the breaks, and both the measuring in sizeThatFits and the placing in
 * updatePolish go through it, so they agree. Changes to children, width or spacing only request a
 * polish; the layout itself runs later, once, in updatePolish.
 */
#include "inspector/WrapLayout.h"

#include <algorithm>
#include <limits>

namespace velmora::ui {

std::vector<WrapLayout::Row> WrapLayout::arrange(const std::vector<QSizeF>& sizes, double width, double spacing) {
    std::vector<Row> rows;
    Row row;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QSizeF size = sizes[i];
        // With width 100 and spacing 6, items of 50 and 44 make exactly 100 and share a row, while
        // 50 and 45 make 101 and break. The check for an empty row lets an item that is too wide
        // take a row alone, without an empty row before it.
        if (!row.items.empty() && row.width + spacing + size.width() > width) {
            rows.push_back(std::move(row));
            // The moved-from row still carries its old width and height, so it is reset before the
            // next item is added.
            row = {};
        }
        const double gap = row.items.empty() ? 0 : spacing;
        row.width += gap + size.width();
        row.height = std::max(row.height, size.height());
        row.items.push_back(int(i));
    }
    if (!row.items.empty()) rows.push_back(std::move(row));
    return rows;
}

QSizeF WrapLayout::sizeThatFits(const std::vector<QSizeF>& sizes, std::optional<double> width, double spacing) {
    // An infinite width never forces a break, so without a width all items land in one row.
    const auto rows = arrange(sizes, width.value_or(std::numeric_limits<double>::infinity()), spacing);
    double height = 0, widest = 0;
    for (const Row& row : rows) {
        height += row.height;
        widest = std::max(widest, row.width);
    }
    // Three rows have two gaps. The guard matters because size() - 1 on an empty list would wrap
    // round to a huge unsigned number.
    if (!rows.empty()) height += spacing * double(rows.size() - 1);
    return {width.value_or(widest), height};
}

WrapLayout::WrapLayout(QQuickItem* parent) : QQuickItem(parent) {}

void WrapLayout::setSpacing(qreal spacing) {
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void WrapLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange && data.item) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    }
    // A child that moves to another parent must no longer trigger layouts here.
    if (change == ItemChildRemovedChange && data.item) disconnect(data.item, nullptr, this, nullptr);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
    QQuickItem::itemChange(change, data);
}

void WrapLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Row breaks depend on width alone, so a change of height, such as the one that follows from
    // the implicit height set in updatePolish, starts no new layout.
    if (newGeometry.width() != oldGeometry.width()) polish();
}

std::vector<QQuickItem*> WrapLayout::shownChildren() const {
    std::vector<QQuickItem*> items;
    // A Repeater sits among the children it makes and takes no place.
    for (QQuickItem* child : childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater")) items.push_back(child);
    return items;
}

void WrapLayout::updatePolish() {
    const auto items = shownChildren();
    std::vector<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QQuickItem* item : items) sizes.push_back({item->implicitWidth(), item->implicitHeight()});
    // Unsized, the layout proposes no width and takes the widest row.
    const std::optional<double> proposed = widthValid() ? std::optional(double(width())) : std::nullopt;
    const QSizeF needed = sizeThatFits(sizes, proposed, m_spacing);
    // The implicit width is that of all items in one row, whatever the present width, so wrapping
    // does not shrink it. The implicit height is that of the rows as wrapped.
    setImplicitSize(sizeThatFits(sizes, std::nullopt, m_spacing).width(), needed.height());
    double y = 0;
    for (const Row& row : arrange(sizes, proposed.value_or(std::numeric_limits<double>::infinity()), m_spacing)) {
        double x = 0;
        for (int index : row.items) {
            // Indices from arrange fit items as well, since sizes was filled from it in the same
            // order.
            QQuickItem* item = items[std::size_t(index)];
            item->setPosition({x, y});
            item->setSize(sizes[std::size_t(index)]);
            x += sizes[std::size_t(index)].width() + m_spacing;
        }
        y += row.height + m_spacing;
    }
}

}  // namespace velmora::ui

#include "albumoptions/EqualRowsGrid.h"

#include <algorithm>

namespace velmora::ui {

double EqualRows::height(double spacing) const {
    if (rowHeights.empty()) return 0;
    double total = spacing * double(rowHeights.size() - 1);
    for (const double row : rowHeights) total += row;
    return total;
}

double EqualRows::cellWidthFor(double width, int columns, double spacing) {
    columns = std::max(1, columns);
    return std::max(0.0, (width - spacing * (columns - 1)) / columns);
}

EqualRows EqualRows::of(double width, int columns, double spacing, const std::vector<double>& heights) {
    columns = std::max(1, columns);
    EqualRows rows{cellWidthFor(width, columns, spacing), {}};
    for (std::size_t start = 0; start < heights.size(); start += std::size_t(columns)) {
        const auto end = heights.begin() + std::ptrdiff_t(std::min(heights.size(), start + std::size_t(columns)));
        rows.rowHeights.push_back(*std::max_element(heights.begin() + std::ptrdiff_t(start), end));
    }
    return rows;
}

EqualRowsGrid::EqualRowsGrid(QQuickItem* parent) : QQuickItem(parent) {
    setImplicitWidth(kUnsetWidth);
    setFlag(ItemHasContents, false);
}

void EqualRowsGrid::setColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == m_columns) return;
    m_columns = columns;
    Q_EMIT columnsChanged();
    polish();
}

void EqualRowsGrid::setSpacing(qreal spacing) {
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

std::vector<QQuickItem*> EqualRowsGrid::cells() const {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* child : childItems())
        if (child->isVisible()) shown.push_back(child);
    return shown;
}

void EqualRowsGrid::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitHeightChanged, this, [this] {
        if (!m_placing) polish();
    });
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void EqualRowsGrid::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange) watch(value.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
    QQuickItem::itemChange(change, value);
}

void EqualRowsGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) polish();
}

void EqualRowsGrid::updatePolish() {
    m_placing = true;
    const std::vector<QQuickItem*> shown = cells();
    const double width = widthValid() ? this->width() : kUnsetWidth;
    const double cellWidth = EqualRows::cellWidthFor(width, m_columns, m_spacing);
    // A cell is asked for its height at the cell width: its text wraps to that width first.
    std::vector<double> heights;
    heights.reserve(shown.size());
    for (QQuickItem* cell : shown) {
        cell->setWidth(cellWidth);
        heights.push_back(cell->implicitHeight());
    }
    const EqualRows rows = EqualRows::of(width, m_columns, m_spacing, heights);
    double top = 0;
    for (std::size_t row = 0; row < rows.rowHeights.size(); ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const std::size_t index = row * std::size_t(m_columns) + std::size_t(column);
            if (index >= shown.size()) break;
            shown[index]->setPosition({column * (cellWidth + m_spacing), top});
            shown[index]->setSize({cellWidth, rows.rowHeights[row]});
        }
        top += rows.rowHeights[row] + m_spacing;
    }
    setImplicitHeight(rows.height(m_spacing));
    m_placing = false;
}

}  // namespace velmora::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

#include <vector>

namespace velmora::ui {

// The rows of an equal-rows grid for a width: the cell width (never negative) and each row's
// height, the tallest of its cells. `heights` are the cells' heights at the cell width, in order.
struct EqualRows {
    double cellWidth = 0;
    std::vector<double> rowHeights;
    double height(double spacing) const;

    static double cellWidthFor(double width, int columns, double spacing);
    static EqualRows of(double width, int columns, double spacing, const std::vector<double>& heights);
};

// Lays its children out `columns` to a row, in order; every cell of a row gets the row's height,
// the tallest implicit height of the row at the cell width, so cards of one row are equally tall.
// Asks for 600 points of width when its width is not set.
class EqualRowsGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    static constexpr double kUnsetWidth = 600;

    explicit EqualRowsGrid(QQuickItem* parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void columnsChanged();
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    std::vector<QQuickItem*> cells() const;
    void watch(QQuickItem* child);

    int m_columns = 2;
    qreal m_spacing = 10;
    bool m_placing = false;
};

}  // namespace velmora::ui

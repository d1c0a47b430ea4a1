#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QSizeF>

#include <optional>
#include <vector>

namespace velmora::ui {

// Lays its children out in rows that wrap at its width: left-aligned, top-aligned in their row,
// `spacing` between neighbours and between rows, every child at its implicit size. An item wider
// than the width gets a row of its own and overflows on the right.
class WrapLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    struct Row {
        std::vector<int> items;  // indices into the measured sizes, in order
        double width = 0;        // gaps included
        double height = 0;       // the tallest item
        friend bool operator==(const Row&, const Row&) = default;
    };

    // Line breaking: an item stays on the row when it brings the row to exactly `width`.
    static std::vector<Row> arrange(const std::vector<QSizeF>& sizes, double width, double spacing);
    // The size the rows need; a width given is the width taken, none: the widest row.
    static QSizeF sizeThatFits(const std::vector<QSizeF>& sizes, std::optional<double> width, double spacing);

    explicit WrapLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    std::vector<QQuickItem*> shownChildren() const;

    qreal m_spacing = 6;
};

}  // namespace velmora::ui

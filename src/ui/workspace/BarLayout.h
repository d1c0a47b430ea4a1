#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace velmora::ui {

// The three-slot layout of the workspace toolbars: leading, centre and trailing children, placed
// by `placeBar` and vertically centred. With any other number of children it places none.
// The leading child may declare `minimumWidth`; the trailing child `fullWidth`, `compactWidth`
// and a writable `compact`, which the layout sets when it gets the icon-only arrangement.
class BarLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BarLayout(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private Q_SLOTS:
    void relayout();

private:
    void watch(QQuickItem* child);
};

}  // namespace velmora::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace velmora::ui {

// The splash picture filling the item, cropped around its point of interest; `available` is
// false while the picture is missing (or not read yet).
class SplashPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    explicit SplashPicture(QQuickItem* parent = nullptr);
    bool available() const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void availableChanged();
};

}  // namespace velmora::ui

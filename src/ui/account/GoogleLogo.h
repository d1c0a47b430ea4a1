#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace velmora::ui {

// The four-colour "G" of the Google sign-in button: four arcs closing a ring and the bar, sized
// by the smaller side so it stays round in any frame.
class GoogleLogo : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GoogleLogo(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    static void draw(QPainter& painter, QSizeF size);
};

}  // namespace velmora::ui

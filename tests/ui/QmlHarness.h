#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVariant>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace velmora::test {

// Loads one QML component or screen into an offscreen window drawn by the software renderer,
// finds its items by objectName, drives them with QTest mouse and key events, probes pixels and
// writes screenshots under the build folder. Positions are in the given item's own coordinates.
// The default position of the input functions: the item's centre.
inline constexpr QPointF kCentre{-1e9, -1e9};

class QmlHarness {
public:
    explicit QmlHarness(QSize size = {480, 360});
    ~QmlHarness();

    // QML text whose root becomes the window's content, sized to the window. The QtQuick,
    // QtQuick.Layouts and Velmora.Kit imports are added in front. Fails the test on errors.
    QQuickItem* load(const QString& qml);
    QQuickItem* loadFile(const QString& path);

    QQuickWindow* window() const;
    QQmlEngine& engine() const;
    QQuickItem* root() const { return m_root; }
    // The item or object with that objectName below the root (or in a popup); fails the test when absent.
    QQuickItem* item(const QString& objectName) const;
    QQuickItem* item(QQuickItem* within, const QString& objectName) const;
    QObject* object(const QString& objectName) const;
    QVariant property(const QString& objectName, const char* name) const;
    QVariant rootProperty(const char* name) const;
    // Runs JavaScript in the scope of the root item (its properties and ids are names).
    QVariant evaluate(const QString& expression) const;

    void click(QQuickItem* item, QPointF at = kCentre, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void doubleClick(QQuickItem* item, QPointF at = kCentre);
    void press(QQuickItem* item, QPointF at = kCentre, Qt::KeyboardModifiers modifiers = {});
    void moveTo(QQuickItem* item, QPointF at);
    void release(QQuickItem* item, QPointF at);
    void drag(QQuickItem* item, QPointF from, QPointF to, int steps = 6);
    void hover(QQuickItem* item, QPointF at = kCentre);
    void key(int key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    // Lets bindings, transitions and polish come to rest (see AnimationClock): waits on those
    // conditions, never a fixed time.
    void settle();
    QImage grab();
    QColor pixel(QQuickItem* item, QPointF at);
    // Writes <build>/tests/ui/screenshots/<name>.png and returns its path.
    QString screenshot(const QString& name);

private:
    QPointF scenePoint(QQuickItem* item, QPointF at) const;

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    QQuickItem* m_root = nullptr;
};

// Colours compared per channel within a tolerance (antialiasing, blending).
bool near(const QColor& a, const QColor& b, int tolerance = 6);

}  // namespace velmora::test

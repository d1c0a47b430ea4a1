#include "QmlHarness.h"

#include "AnimationClock.h"

#include "kit/ThemePalette.h"
#include "shell/QmlModules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <algorithm>
#include <unordered_set>

namespace velmora::test {
namespace {

constexpr const char* kImports = "import QtQuick\nimport QtQuick.Layouts\nimport Velmora.Kit\n";

// The environment's QT_QUICK_BACKEND is set by the test main, before any thread starts: set here,
// beside the threads a test's library has started, it raced their reads of the environment.
void useSoftwareRenderer() {
    static const bool done = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    (void)done;
}

// Depth first, an item's visual children before its object children. Most items are both, so
// each object is searched once: searched again through every level it doubled the walk.
QObject* findNamedOnce(QObject* from, const QString& name, std::unordered_set<QObject*>& searched) {
    if (!from || !searched.insert(from).second) return nullptr;
    if (from->objectName() == name) return from;
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (QObject* found = findNamedOnce(child, name, searched)) return found;
        }
    }
    for (QObject* child : from->children()) {
        if (QObject* found = findNamedOnce(child, name, searched)) return found;
    }
    return nullptr;
}

QObject* findNamed(QObject* from, const QString& name) {
    std::unordered_set<QObject*> searched;
    return findNamedOnce(from, name, searched);
}

// The topmost enabled item under the scene point that takes that button, as Qt Quick delivers a
// press: children above their parent, in z order. The overlay itself only stands in the way
// while a modal popup is open; the popups' items are searched like any other.
QQuickItem* topmostTaker(QQuickItem* item, QPointF scenePoint, Qt::MouseButton button) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* found = topmostTaker(*child, scenePoint, button)) return found;
    if (item->inherits("QQuickOverlay")) {
        for (QQuickItem* child : item->childItems()) {
            QObject* popup = child->parent();
            if (child->isVisible() && popup && popup->property("modal").toBool()) return child;
        }
        return nullptr;
    }
    // A text takes a press only on a link, and lets any other through.
    if (item->inherits("QQuickText")) return nullptr;
    return (item->acceptedMouseButtons() & button) && item->contains(local) ? item : nullptr;
}

bool within(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

// The popup (or modal dimmer) in the window's overlay that holds the item, if it is in one.
const QQuickItem* shownIn(const QQuickItem* item) {
    for (; item && item->parentItem(); item = item->parentItem())
        if (item->parentItem()->inherits("QQuickOverlay")) return item;
    return nullptr;
}

// The item and the items it sits in, by objectName where they have one; a popup's item by its popup.
std::string described(const QQuickItem* item) {
    std::string text;
    for (; item && item->parentItem(); item = item->parentItem()) {
        const QObject* named = item->inherits("QQuickPopupItem") && item->parent() ? item->parent() : item;
        std::string part = named->metaObject()->className();
        if (!named->objectName().isEmpty()) part += " \"" + named->objectName().toStdString() + "\"";
        if (const QVariant tip = named->property("text"); named != item && tip.isValid())
            part += " (" + tip.toString().toStdString() + ")";
        text += (text.empty() ? "" : " in ") + part;
        if (named != item) break;  // the rest is the overlay
    }
    return text;
}

// Fails the test when a popup the item is not in would take a press at the point. Within a view an
// item may lie under another on purpose (a label under its header's mouse area), so only a popup
// counts as covering it.
QPoint reach(QQuickWindow* window, QQuickItem* item, QPointF scenePoint, Qt::MouseButton button) {
    const QPoint point = scenePoint.toPoint();
    const QQuickItem* taker = topmostTaker(window->contentItem(), point, button);
    const QQuickItem* cover = shownIn(taker);
    if (cover && !within(item, cover))
        ADD_FAILURE() << "a press on " << described(item) << " at (" << point.x() << ", " << point.y()
                      << ") would reach " << described(taker) << " instead";
    return point;
}

}  // namespace

struct QmlHarness::Parts {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> component;
};

QmlHarness::QmlHarness(QSize size) {
    useSoftwareRenderer();
    m_parts = std::make_unique<Parts>();
    m_parts->engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_parts->window = std::make_unique<QQuickWindow>();
    m_parts->window->resize(size);
    m_parts->window->setColor(QColor::fromRgbF(0.086f, 0.086f, 0.098f));
    ui::applyThemePalette(m_parts->window.get());  // the controls draw as in the application's windows
}

QmlHarness::~QmlHarness() {
    delete m_root;
    m_parts->window.reset();
}

QQuickWindow* QmlHarness::window() const { return m_parts->window.get(); }
QQmlEngine& QmlHarness::engine() const { return m_parts->engine; }

QQuickItem* QmlHarness::load(const QString& qml) {
    auto component = std::make_unique<QQmlComponent>(&m_parts->engine);
    // A pragma stays the file's first line, above the imports.
    QByteArray text = qml.toUtf8();
    QByteArray pragmas;
    while (text.startsWith("pragma ")) {
        const qsizetype end = text.indexOf('\n') + 1;
        pragmas += end > 0 ? text.left(end) : text + '\n';
        text = end > 0 ? text.mid(end) : QByteArray();
    }
    component->setData(pragmas + kImports + text, QUrl::fromLocalFile(QDir::current().filePath("Inline.qml")));
    m_parts->component = std::move(component);
    QObject* created = m_parts->component->create();
    EXPECT_TRUE(created) << m_parts->component->errorString().toStdString();
    m_root = qobject_cast<QQuickItem*>(created);
    if (!m_root) return nullptr;
    m_root->setParentItem(window()->contentItem());
    m_root->setSize(window()->size());
    window()->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    settle();
    return m_root;
}

QQuickItem* QmlHarness::loadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return load(QString::fromUtf8(file.readAll()));
}

QObject* QmlHarness::object(const QString& objectName) const {
    QObject* found = findNamed(m_root, objectName);
    if (!found) found = findNamed(window()->contentItem(), objectName);  // popups live in the overlay
    EXPECT_TRUE(found) << "no object named " << objectName.toStdString();
    return found;
}

QQuickItem* QmlHarness::item(const QString& objectName) const {
    QObject* found = object(objectName);
    auto* asItem = qobject_cast<QQuickItem*>(found);
    if (!asItem && found) asItem = found->property("contentItem").value<QQuickItem*>();  // a popup
    EXPECT_TRUE(asItem) << objectName.toStdString() << " is not an item";
    return asItem;
}

QQuickItem* QmlHarness::item(QQuickItem* within, const QString& objectName) const {
    auto* found = qobject_cast<QQuickItem*>(findNamed(within, objectName));
    EXPECT_TRUE(found) << "no item named " << objectName.toStdString();
    return found;
}

QVariant QmlHarness::property(const QString& objectName, const char* name) const {
    QObject* found = object(objectName);
    return found ? found->property(name) : QVariant();
}

QVariant QmlHarness::rootProperty(const char* name) const { return m_root ? m_root->property(name) : QVariant(); }

QVariant QmlHarness::evaluate(const QString& expression) const {
    QQmlExpression script(m_parts->engine.contextForObject(m_root), m_root, expression);
    bool undefined = false;
    QVariant result = script.evaluate(&undefined);
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return result;
}

QPointF QmlHarness::scenePoint(QQuickItem* item, QPointF at) const {
    if (at == kCentre) at = QPointF(item->width() / 2, item->height() / 2);
    return item->mapToScene(at);
}

void QmlHarness::click(QQuickItem* item, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(window(), button, modifiers, reach(window(), item, scenePoint(item, at), button));
    settle();
}

void QmlHarness::doubleClick(QQuickItem* item, QPointF at) {
    const QPoint point = reach(window(), item, scenePoint(item, at), Qt::LeftButton);
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void QmlHarness::press(QQuickItem* item, QPointF at, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(window(), Qt::LeftButton, modifiers, reach(window(), item, scenePoint(item, at), Qt::LeftButton));
}

void QmlHarness::moveTo(QQuickItem* item, QPointF at) { QTest::mouseMove(window(), scenePoint(item, at).toPoint()); }

void QmlHarness::release(QQuickItem* item, QPointF at) {
    QTest::mouseRelease(window(), Qt::LeftButton, {}, scenePoint(item, at).toPoint());
    settle();
}

void QmlHarness::drag(QQuickItem* item, QPointF from, QPointF to, int steps) {
    press(item, from);
    for (int step = 1; step <= steps; ++step) moveTo(item, from + (to - from) * (double(step) / steps));
    release(item, to);
}

void QmlHarness::hover(QQuickItem* item, QPointF at) {
    QTest::mouseMove(window(), scenePoint(item, at).toPoint());
    settle();
}

void QmlHarness::key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window(), Qt::Key(key), modifiers);
    settle();
}

void QmlHarness::type(const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    settle();
}

void QmlHarness::settle() { settleWindow(window()); }

QImage QmlHarness::grab() {
    settle();
    return window()->grabWindow();
}

QColor QmlHarness::pixel(QQuickItem* item, QPointF at) {
    const QImage image = grab();
    const QPoint point = scenePoint(item, at).toPoint();
    return image.pixelColor(point);
}

QString QmlHarness::screenshot(const QString& name) {
    QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOTS));
    const QString path = QStringLiteral(VELMORA_SCREENSHOTS "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(grab().save(path)) << path.toStdString();
    return path;
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace velmora::test

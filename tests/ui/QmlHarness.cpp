#include "QmlHarness.h"

#include "AnimationClock.h"

#include "QmlModules.h"
#include "ThemePalette.h"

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

namespace velmora::test {
namespace {

constexpr const char* kImports = "import QtQuick\nimport QtQuick.Layouts\nimport Velmora.Kit\n";

void useSoftwareRenderer() {
    static const bool done = [] {
        qputenv("QT_QUICK_BACKEND", "software");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    (void)done;
}

QObject* findNamed(QObject* from, const QString& name) {
    if (!from) return nullptr;
    if (from->objectName() == name) return from;
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (QObject* found = findNamed(child, name)) return found;
        }
    }
    for (QObject* child : from->children()) {
        if (QObject* found = findNamed(child, name)) return found;
    }
    return nullptr;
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
    component->setData(QByteArray(kImports) + qml.toUtf8(),
                       QUrl::fromLocalFile(QDir::current().filePath("Inline.qml")));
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
    QTest::mouseClick(window(), button, modifiers, scenePoint(item, at).toPoint());
    settle();
}

void QmlHarness::doubleClick(QQuickItem* item, QPointF at) {
    const QPoint point = scenePoint(item, at).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void QmlHarness::press(QQuickItem* item, QPointF at, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(window(), Qt::LeftButton, modifiers, scenePoint(item, at).toPoint());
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

#include "VelmoraApp.h"

#include "WindowSizes.h"
#include "analysis/Sharpness.h"
#include "library/Library.h"
#include "util/Log.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

namespace velmora {
namespace {

QUrl windowURL(const char* name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Shell/%1.qml").arg(QLatin1String(name)));
}

}  // namespace

VelmoraApp::VelmoraApp(Options options)
    : m_arguments(std::move(options.arguments)),
      m_library(std::make_unique<Library>()),
      m_auth(std::make_unique<AuthManager>(std::move(options.auth))),
      m_engine(std::make_unique<QQmlApplicationEngine>()) {
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_library->setSharpnessMeasure([](const std::filesystem::path& file) { return Sharpness::measure(file); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) m_library->applicationBecameActive();
    });
    // A debounced save still waiting when the last window closes would otherwise be lost.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &VelmoraApp::saveBeforeQuit);
}

VelmoraApp::~VelmoraApp() = default;

bool VelmoraApp::start() {
    if (m_mainWindow) return true;
    const QSize minimum = mainWindowMinimumSize(m_arguments);
    m_mainWindow = createWindow("MainWindow", {{QStringLiteral("minimumWidth"), minimum.width()},
                                               {QStringLiteral("minimumHeight"), minimum.height()},
                                               {QStringLiteral("width"), minimum.width()},
                                               {QStringLiteral("height"), minimum.height()}});
    if (!m_mainWindow) return false;
    m_mainWindow->show();
    // The start-up sequence runs once the window is on screen, after the first events.
    QMetaObject::invokeMethod(this, &VelmoraApp::runStartUp, Qt::QueuedConnection);
    return true;
}

QQuickWindow* VelmoraApp::showClientWindow() {
    return showSingle(m_clientWindow, "ClientWindow",
                      {{QStringLiteral("width"), kClientWindowSize.width()},
                       {QStringLiteral("height"), kClientWindowSize.height()}});
}

QQuickWindow* VelmoraApp::showSettingsWindow() {
    return showSingle(m_settingsWindow, "SettingsWindow", {});
}

QQuickWindow* VelmoraApp::showSingle(WindowPtr& window, const char* name, const QVariantMap& properties) {
    if (!window) window = createWindow(name, properties);
    if (!window) return nullptr;
    window->show();
    window->raise();
    window->requestActivate();
    return window.get();
}

VelmoraApp::WindowPtr VelmoraApp::createWindow(const char* name, const QVariantMap& properties) {
    QQmlComponent component(m_engine.get(), windowURL(name));
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("library"), QVariant::fromValue<QObject*>(m_library.get()));
    initial.insert(QStringLiteral("auth"), QVariant::fromValue<QObject*>(m_auth.get()));
    initial.insert(QStringLiteral("app"), QVariant::fromValue<QObject*>(this));
    std::unique_ptr<QObject> created(component.createWithInitialProperties(initial));
    auto* window = qobject_cast<QQuickWindow*>(created.get());
    if (!window) {
        Log::error("shell", "The window " + std::string(name) + " did not load: " +
                                component.errorString().toStdString());
        return nullptr;
    }
    created.release();
    return WindowPtr(window);
}

void VelmoraApp::runStartUp() {
    if (m_startedUp) return;
    m_startedUp = true;
    Q_EMIT startedUp();
}

void VelmoraApp::saveBeforeQuit() {
    if (m_library->savePending()) m_library->saveCatalogNow();
}

}  // namespace velmora

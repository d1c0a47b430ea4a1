#include "shell/VelmoraApp.h"

#include "analysis/Sharpness.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "delivery/NimbraNotifications.h"
#include "diagnostics/CrashReports.h"
#include "diagnostics/HangWatchdog.h"
#include "kit/KeyModifiers.h"
#include "kit/ThemePalette.h"
#include "kit/WindowActions.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "service/Usage.h"
#include "shell/AppDelegate.h"
#include "shell/AppLanguage.h"
#include "shell/KeyMonitor.h"
#include "shell/MenuCommands.h"
#include "shell/SingleInstance.h"
#include "shell/Updates.h"
#include "shell/WindowSizes.h"
#include "shell/WindowedDesktop.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"
#include "util/Log.h"
#include "util/Paths.h"
#include "util/UserDefaults.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

namespace velmora {
namespace {

// Whether the client window is open; the session panel's client-screen switch shows it.
constexpr const char* kClientWindowKey = "clientWindow";

bool startSameProgram() {
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

QUrl windowURL(const char* name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Shell/%1.qml").arg(QLatin1String(name)));
}

}  // namespace

VelmoraApp::VelmoraApp(Options options)
    : m_arguments(std::move(options.arguments)),
      m_google(std::make_unique<GoogleDrive>(std::move(options.google))),
      m_library(std::make_unique<Library>()),
      m_auth(std::make_unique<AuthManager>(std::move(options.auth))),
      m_cameraFinders(options.cameraFinder ? std::make_unique<ui::CameraFinderFactory>(std::move(options.cameraFinder))
                                           : nullptr),
      m_instance(options.instance),
      m_startNewProcess(options.startNewProcess ? std::move(options.startNewProcess) : startSameProgram),
      m_quit(options.quit ? std::move(options.quit) : [] { QCoreApplication::quit(); }),
      m_delegate(std::make_unique<AppDelegate>()),
      m_commands(std::make_unique<MenuCommands>(*m_library)),
      m_engine(std::make_unique<QQmlApplicationEngine>()) {
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Qt.quit() and Qt.exit() of the menus end the application through its one quit path.
    connect(
        m_engine.get(), &QQmlEngine::quit, this, [this] { m_quit(); }, Qt::QueuedConnection);
    connect(
        m_engine.get(), &QQmlEngine::exit, this, [this](int) { m_quit(); }, Qt::QueuedConnection);
    m_library->uploads()->setGoogleDrive(m_google.get());
    LiveShare::shared().setAuth(m_auth.get());
    EditOperations::of(*m_library).setCloudAIToken([auth = QPointer<AuthManager>(m_auth.get())] {
        return auth ? auth->sessionToken() : std::nullopt;
    });
    m_google->report(m_driveUploads);
    LiveShare::shared().publishStatus(m_nimbraUploads);
    m_library->culling()->setSharpnessMeasure(
        [](const std::filesystem::path& file) { return Sharpness::measure(file); });
    // Downloads wait in the temporary folder until a project is active; the library moves them on.
    m_library->cameraUse()->setCamera(std::make_unique<CameraController>(
        paths::temporary(), options.cameraBrowser ? options.cameraBrowser() : std::unique_ptr<CameraBrowser>{}));
    m_library->cameraUse()->camera()->start();
    m_library->setDesktop(std::make_shared<ui::WindowedDesktop>(ui::WindowedDesktop::Options{
        .engine = m_engine.get(),
        .parentWindow = [this]() -> QWindow* { return m_mainWindow.get(); },
        .openUrl = {},
        .startFolder = {},
        .revealFailed =
            [library = QPointer<Library>(m_library.get())](const std::filesystem::path& folder) {
                if (library)
                    library->navigation()->setLastMessage(localized(
                        QT_TRANSLATE_NOOP("Velmora", "Không mở được thư mục “%@”: máy chưa có trình quản lý tệp"),
                        {folder.string()}));
            },
        .chooserFailed =
            [library = QPointer<Library>(m_library.get())] {
                if (library) library->navigation()->reportDialogFailure();
            }}));
    connect(&AppLanguage::shared(), &AppLanguage::restartRequested, this, &VelmoraApp::restart);
    m_commands->setSettingsOpener([this] { showSettingsWindow(); });
    ui::WindowActions::shared().setHandler([this](const QString& window, bool open) {
        if (window != QLatin1String("client")) return;
        if (open) showClientWindow();
        else if (m_clientWindow) m_clientWindow->close();
    });
    launch();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        ClientSelection::shared().setApplicationActive(state == Qt::ApplicationActive);
        if (state == Qt::ApplicationActive) m_library->upkeep()->applicationBecameActive();
    });
    // A debounced save still waiting when the last window closes would otherwise be lost.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &VelmoraApp::saveBeforeQuit);
}

VelmoraApp::~VelmoraApp() {
    ui::WindowActions::shared().setHandler({});
    if (m_keyMonitor) qGuiApp->removeEventFilter(m_keyMonitor.get());
}

bool VelmoraApp::start() {
    if (m_mainWindow) return true;
    const QSize minimum = mainWindowMinimumSize(m_arguments);
    m_mainWindow =
        createWindow("MainWindow", {{QStringLiteral("commands"), QVariant::fromValue<QObject*>(m_commands.get())},
                                    {QStringLiteral("updates"), QVariant::fromValue<QObject*>(&Updates::shared())},
                                    {QStringLiteral("language"), QVariant::fromValue<QObject*>(&AppLanguage::shared())},
                                    {QStringLiteral("minimumWidth"), minimum.width()},
                                    {QStringLiteral("minimumHeight"), minimum.height()},
                                    {QStringLiteral("width"), minimum.width()},
                                    {QStringLiteral("height"), minimum.height()}});
    if (!m_mainWindow) return false;
    m_mainWindow->show();
    // Shown but not active, the window gets no key events: the first shortcut pressed would be lost.
    m_mainWindow->requestActivate();
    // The start-up sequence runs once the window is on screen, after the first events.
    QMetaObject::invokeMethod(this, &VelmoraApp::runStartUp, Qt::QueuedConnection);
    return true;
}

QQuickWindow* VelmoraApp::showClientWindow() {
    return showSingle(
        m_clientWindow, "ClientWindow",
        {{QStringLiteral("width"), kClientWindowSize.width()}, {QStringLiteral("height"), kClientWindowSize.height()}});
}

QQuickWindow* VelmoraApp::showSettingsWindow() { return showSingle(m_settingsWindow, "SettingsWindow", {}); }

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
    // The palette goes on before the bindings run, so every control inherits it as it is made.
    std::unique_ptr<QObject> created(component.beginCreate(m_engine->rootContext()));
    if (created) {
        component.setInitialProperties(created.get(), initial);
        ui::applyThemePalette(created.get());
        component.completeCreate();
    }
    auto* window = qobject_cast<QQuickWindow*>(created.get());
    if (!window || component.isError()) {
        Log::error("shell",
                   "The window " + std::string(name) + " did not load: " + component.errorString().toStdString());
        return nullptr;
    }
    created.release();
    return WindowPtr(window);
}

void VelmoraApp::runStartUp() {
    if (m_startedUp) return;
    m_startedUp = true;
    m_delegate->setLibrary(m_library.get());
    // A click on a notice about picks opens that album in the Nimbra screen.
    NimbraNotifications::shared().setOpener([library = QPointer<Library>(m_library.get())](const std::string& album) {
        if (library) library->navigation()->openNimbra(album);
    });
    ClientSelection::shared().setApplicationActive(qGuiApp->applicationState() == Qt::ApplicationActive);
    ClientSelection::shared().startWatching();
    // The client window was open when the app last quit: it comes back with the main window.
    if (UserDefaults::shared().boolean(kClientWindowKey, false)) showClientWindow();
    Q_EMIT startedUp();
}

// The delegate's launch steps, before any window shows.
void VelmoraApp::launch() {
    if (m_instance) {
        connect(m_instance, &SingleInstance::received, m_delegate.get(), &AppDelegate::receive);
    }
    connect(m_delegate.get(), &AppDelegate::activationRequested, this, [this] {
        if (!m_mainWindow) return;
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->requestActivate();
    });
    m_delegate->receive(AppDelegate::openableArguments(m_arguments));
    ui::KeyModifiers::shared().watchClicks();
    Updates::createShared(
        {.config = Updates::Config::builtIn(), .arguments = m_arguments, .environmentHas = {}, .currentVersion = {}});
    CrashReports::shared().start();
    if (CrashReports::shared().started()) {
        // Hangs are reported like crashes; the watchdog only runs where reports can go.
        m_watchdog = std::make_unique<HangWatchdog>(
            HangWatchdog::Options{}, [](const QByteArray& payload) { CrashReports::shared().didReceive({payload}); });
        m_watchdog->start();
    }
    Usage::shared().start();
    m_keyMonitor = std::make_unique<KeyMonitor>([delegate = QPointer<AppDelegate>(m_delegate.get())]() -> Library* {
        return delegate ? delegate->library() : nullptr;
    });
    qGuiApp->installEventFilter(m_keyMonitor.get());
}

void VelmoraApp::restart() {
    if (m_instance) m_instance->release();
    // The new process must find the catalog written and free to take.
    m_library->catalogKeeper()->closeCatalog();
    if (!m_startNewProcess())
        Log::warning("shell", "The new instance did not start; start Velmora Photo again by hand");
    m_quit();
}

void VelmoraApp::saveBeforeQuit() {
    // Test shots still in their temporary folder would be deleted by the next series.
    m_library->cameraUse()->keepTrialShots();
    // Whatever is pending or not: the catalog is written at quit.
    m_delegate->applicationWillTerminate();
}

}  // namespace velmora

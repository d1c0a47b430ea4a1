#pragma once

#include "service/AuthManager.h"

#include <QObject>
#include <QQuickWindow>
#include <QStringList>

#include <memory>

class QQmlApplicationEngine;

namespace velmora {

class Library;

// The desktop application: owns the one Library and the one AuthManager of the process, hands
// them to every window, and declares the windows: the main window "Velmora Photo", the client
// window "Màn hình khách" (one instance, opened on demand) and the settings window.
class VelmoraApp : public QObject {
    Q_OBJECT

public:
    struct Options {
        QStringList arguments;              // the launch arguments (--phone, --window, ...)
        AuthManager::Dependencies auth;     // default: the system's credential store and service
    };

    explicit VelmoraApp(Options options);
    ~VelmoraApp() override;

    Library& library() { return *m_library; }
    AuthManager& auth() { return *m_auth; }
    QQmlApplicationEngine& engine() { return *m_engine; }

    // Shows the main window; false when its QML does not load (the errors are logged).
    bool start();
    QQuickWindow* mainWindow() const { return m_mainWindow.get(); }
    QQuickWindow* clientWindow() const { return m_clientWindow.get(); }
    QQuickWindow* settingsWindow() const { return m_settingsWindow.get(); }

public Q_SLOTS:
    // Opens the client window, or brings the open one forward.
    QQuickWindow* showClientWindow();
    // Opens the settings window, or brings the open one forward.
    QQuickWindow* showSettingsWindow();

Q_SIGNALS:
    // After the start-up sequence that runs when the main window is first shown.
    void startedUp();

private:
    using WindowPtr = std::unique_ptr<QQuickWindow>;
    WindowPtr createWindow(const char* name, const QVariantMap& properties);
    QQuickWindow* showSingle(WindowPtr& window, const char* name, const QVariantMap& properties);
    void runStartUp();
    void saveBeforeQuit();

    QStringList m_arguments;
    std::unique_ptr<Library> m_library;
    std::unique_ptr<AuthManager> m_auth;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Declared after the engine: windows go before the engine that made them.
    WindowPtr m_mainWindow;
    WindowPtr m_clientWindow;
    WindowPtr m_settingsWindow;
    bool m_startedUp = false;
};

}  // namespace velmora

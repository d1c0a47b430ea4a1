#pragma once

#include "camera/CameraFinderFactory.h"
#include "delivery/GoogleDrive.h"
#include "delivery/UploadStatus.h"
#include "service/AuthManager.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace velmora {

class AppDelegate;
class CameraBrowser;
class HangWatchdog;
class KeyMonitor;
class Library;
class MenuCommands;
class SingleInstance;

// The desktop application: owns the one Library and the one AuthManager of the process, hands
// them to every window, and declares the windows: the main window "Velmora Photo", the client
// window "Màn hình khách" (one instance, opened on demand) and the settings window.
class VelmoraApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The process makes the one application")
    Q_PROPERTY(QStringList arguments READ arguments CONSTANT)
    // What the Nimbra upload engine and the Google Drive client report to the activity indicators.
    Q_PROPERTY(velmora::UploadStatus* nimbraUploads READ nimbraUploads CONSTANT)
    Q_PROPERTY(velmora::ui::CameraFinderFactory* cameraFinders READ cameraFinders CONSTANT)
    Q_PROPERTY(velmora::UploadStatus* driveUploads READ driveUploads CONSTANT)
    Q_PROPERTY(velmora::GoogleDrive* google READ google CONSTANT)

public:
    struct Options {
        QStringList arguments;             // the launch arguments (--phone, --window, ...)
        AuthManager::Dependencies auth;    // default: the system's credential store and service
        GoogleDrive::Dependencies google;  // default: the system's credential store and Google
        // The claimed single-instance socket: later launches forward their files and links through
        // it; a language restart releases it. Null: none (tests).
        SingleInstance* instance = nullptr;
        // Starts the new process of a restart; default: the same program with the same arguments.
        std::function<bool()> startNewProcess;
        // Ends the application through its normal path; default: QCoreApplication::quit.
        std::function<void()> quit;
        // Finds the cameras; default (null): USB cameras through libusb.
        std::function<std::unique_ptr<CameraBrowser>()> cameraBrowser;
        // Makes the camera remote's network camera finder; default (null): one that scans the
        // computer's own network.
        ui::CameraFinderFactory::Make cameraFinder;
    };

    explicit VelmoraApp(Options options);
    ~VelmoraApp() override;

    Library& library() { return *m_library; }
    AuthManager& auth() { return *m_auth; }
    QQmlApplicationEngine& engine() { return *m_engine; }
    AppDelegate& delegate() { return *m_delegate; }
    KeyMonitor& keyMonitor() { return *m_keyMonitor; }
    MenuCommands& commands() { return *m_commands; }
    const QStringList& arguments() const { return m_arguments; }
    UploadStatus* nimbraUploads() { return &m_nimbraUploads; }
    ui::CameraFinderFactory* cameraFinders() {
        return m_cameraFinders ? m_cameraFinders.get() : &ui::CameraFinderFactory::shared();
    }
    UploadStatus* driveUploads() { return &m_driveUploads; }
    GoogleDrive* google() { return m_google.get(); }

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

    // The language restart: releases the single-instance socket, starts a new process, and quits
    // through the normal path (the catalog is saved there) whether or not the new one started.
    void restart();

Q_SIGNALS:
    // After the start-up sequence that runs when the main window is first shown.
    void startedUp();

private:
    using WindowPtr = std::unique_ptr<QQuickWindow>;
    WindowPtr createWindow(const char* name, const QVariantMap& properties);
    QQuickWindow* showSingle(WindowPtr& window, const char* name, const QVariantMap& properties);
    void runStartUp();
    void saveBeforeQuit();
    void launch();

    QStringList m_arguments;
    std::unique_ptr<GoogleDrive> m_google;  // before the library, which queues uploads with it
    std::unique_ptr<Library> m_library;
    std::unique_ptr<AuthManager> m_auth;
    UploadStatus m_nimbraUploads;
    std::unique_ptr<ui::CameraFinderFactory> m_cameraFinders;  // none: the shared one
    UploadStatus m_driveUploads;
    SingleInstance* m_instance;
    std::function<bool()> m_startNewProcess;
    std::function<void()> m_quit;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<MenuCommands> m_commands;
    std::unique_ptr<KeyMonitor> m_keyMonitor;
    std::unique_ptr<HangWatchdog> m_watchdog;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Declared after the engine: windows go before the engine that made them.
    WindowPtr m_mainWindow;
    WindowPtr m_clientWindow;
    WindowPtr m_settingsWindow;
    bool m_startedUp = false;
};

}  // namespace velmora

#pragma once

#include "library/Desktop.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlEngine;
class QWindow;

namespace velmora {
class SleepInhibitor;
}

namespace velmora::ui {

// The desktop services of the windowed application: our own modal chooser, which takes files
// and folders together, and the system's file manager.
class WindowedDesktop final : public Desktop {
public:
    struct Options {
        QQmlEngine* engine = nullptr;            // creates the chooser window
        std::function<QWindow*()> parentWindow;  // the chooser stays over it; may give null
        // False when nothing took the URL; default: QDesktopServices.
        std::function<bool(const QUrl&)> openUrl;
        QString startFolder;  // default: the home folder
        // A folder the file manager could not show (none is installed, or none answers folders).
        std::function<void(const std::filesystem::path&)> revealFailed;
        // A chooser that did not open (its QML or the system dialog's parts are missing).
        std::function<void()> chooserFailed;
    };

    explicit WindowedDesktop(Options options);
    ~WindowedDesktop() override;

    // Shows the chooser and returns; `done` runs once it closes. While one is open, another
    // request brings it forward and gets nothing.
    void chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) override;
    void reveal(const std::filesystem::path& folder) override;
    // The system's folder chooser; one at a time, like the file chooser. One that cannot open
    // reports chooserFailed and chooses nothing.
    void chooseFolder(const std::string& prompt,
                      std::function<void(std::optional<std::filesystem::path>)> done) override;
    // The folder chooser (a QML FolderDialog) while it shows; null otherwise.
    QObject* folderChooser() const { return m_folderChooser.get(); }
    // A login-manager lock against idle sleep while exports run.
    void keepAwake(bool awake, const std::string& reason) override;

private:
    Options m_options;
    std::unique_ptr<QObject> m_open;           // the chooser window while it shows
    std::unique_ptr<QObject> m_folderChooser;  // the folder chooser while it shows
    std::unique_ptr<SleepInhibitor> m_awake;   // made on first use
    QString m_lastFolder;                      // the next chooser opens where the last one was confirmed
};

}  // namespace velmora::ui

#pragma once

#include "library/Desktop.h"

#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;
class QWindow;

namespace velmora::ui {

// The desktop services of the windowed application: our own modal chooser, which takes files
// and folders together, and the system's file manager.
class WindowedDesktop final : public Desktop {
public:
    struct Options {
        QQmlEngine* engine = nullptr;               // creates the chooser window
        std::function<QWindow*()> parentWindow;     // the chooser stays over it; may give null
        std::function<void(const QUrl&)> openUrl;   // default: QDesktopServices
        QString startFolder;                        // default: the home folder
    };

    explicit WindowedDesktop(Options options);

    // Shows the chooser and waits in a local event loop until it closes.
    std::optional<std::vector<std::filesystem::path>> chooseFilesOrFolders(const FileChoice& choice) override;
    void reveal(const std::filesystem::path& folder) override;

private:
    Options m_options;
    QString m_lastFolder;  // the next chooser opens where the last one was confirmed
};

}  // namespace velmora::ui

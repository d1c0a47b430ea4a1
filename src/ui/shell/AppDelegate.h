#pragma once

#include "kit/HeldLibrary.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace velmora {

class Library;

// Receives the files and links the desktop hands the running app (its launch arguments, and
// those a second launch forwards), holds them until the library exists, and saves the catalog
// at quit. Lives on the main thread.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Where received URLs go once the library exists; by default `Importer::openFromSystem`.
    using Opener = std::function<void(Library&, const QList<QUrl>&)>;

    explicit AppDelegate(QObject* parent = nullptr);
    explicit AppDelegate(Opener opener, QObject* parent = nullptr);

    Library* library() const;
    // Set by the start-up sequence; the URLs that waited are opened in one batch, in arrival order.
    void setLibrary(Library* library);
    const QList<QUrl>& waitingURLs() const { return m_waitingURLs; }

    // The files and links among the launch arguments: every argument that is not a flag (nor the
    // value of one) and is a "velmora-photo" link or names an existing file or folder.
    static QList<QUrl> openableArguments(const QStringList& arguments);

public Q_SLOTS:
    // Opens now, or queues until the library exists. An empty list changes nothing.
    void receive(const QList<QUrl>& urls);
    // Writes the catalog at once (quit); nothing without a library.
    void applicationWillTerminate();

Q_SIGNALS:
    // A non-empty batch arrived: the shell brings its main window to the front.
    void activationRequested();

private:
    Opener m_opener;
    ui::HeldLibrary m_library;
    QList<QUrl> m_waitingURLs;
};

}  // namespace velmora

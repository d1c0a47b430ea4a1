/*
 * Passes files and links from the system or the command line to the library through an opener
 * function. URLs that arrive before a library is set wait in a queue, which setLibrary empties.
 */
#include "shell/AppDelegate.h"

#include "library/CatalogKeeper.h"
#include "library/Importer.h"
#include "library/Library.h"

#include <QFileInfo>

#include <utility>

namespace velmora {

AppDelegate::AppDelegate(QObject* parent)
    : AppDelegate([](Library& library, const QList<QUrl>& urls) { library.importer()->openFromSystem(urls); }, parent) {
}

AppDelegate::AppDelegate(Opener opener, QObject* parent) : QObject(parent), m_opener(std::move(opener)) {}

Library* AppDelegate::library() const { return m_library.get(); }

void AppDelegate::setLibrary(Library* library) {
    m_library = library;
    if (!m_library || m_waitingURLs.isEmpty()) return;
    // The queue is emptied before the opener runs, so a call back into this object cannot open the
    // same URLs twice.
    const QList<QUrl> waiting = std::exchange(m_waitingURLs, {});
    m_opener(*m_library, waiting);
}

void AppDelegate::receive(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return;
    // Emitted even while the URLs still have to wait for a library.
    Q_EMIT activationRequested();
    if (m_library) m_opener(*m_library, urls);
    else m_waitingURLs.append(urls);
}

void AppDelegate::applicationWillTerminate() {
    if (m_library) m_library->catalogKeeper()->saveBeforeQuit();
}

QList<QUrl> AppDelegate::openableArguments(const QStringList& arguments) {
    // Flags that take the next argument as their value ("--project" and "--edit" take none).
    static const QStringList kValued = {
        "--window",           "--snapshot",   "--tab",         "--scroll-tools",  "--phone-tab", "--phone-open",
        "--test-export-jobs", "--edit-after", "--test-clicks", "--beauty-person", "--gap"};
    // Flags whose values are every argument up to the next flag: the self-tests import them.
    static const QStringList kListed = {"--import", "--edit-photos"};
    QList<QUrl> urls;
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1String("--"))) {
            // Skips the flag's value, so a value that happens to name an existing file is not
            // opened.
            if (kValued.contains(argument)) ++i;
            // For "--import a.jpg b.jpg --edit c.jpg" both imports are skipped and only c.jpg, if
            // it exists, is returned.
            if (kListed.contains(argument))
                while (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) ++i;
            continue;
        }
        if (argument.startsWith(QLatin1String("velmora-photo:"), Qt::CaseInsensitive)) {
            const QUrl link(argument, QUrl::StrictMode);
            if (link.isValid()) urls.append(link);
            continue;
        }
        const QUrl asURL(argument);
        // File URLs are accepted without checking that the file exists, unlike the plain paths
        // below.
        if (asURL.isLocalFile()) {
            urls.append(asURL);
            continue;
        }
        const QFileInfo file(argument);
        // Relative paths are resolved against the working directory; paths that do not exist are
        // dropped.
        if (file.exists()) urls.append(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
    return urls;
}

}  // namespace velmora

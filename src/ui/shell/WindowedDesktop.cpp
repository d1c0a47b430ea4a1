/*
 * Shows the file and folder choosers as QML objects and hands their results to callbacks, opens
 * folders in the file manager and passes sleep requests on. Each chooser is created, stored in its
 * own member while it shows, and watched by a ChooserEnd, which runs the closing code later from
 * the event loop. That code reads the result, empties the member and only then calls back. Both
 * choosers share m_lastFolder as their starting place. A request that cannot be served calls back
 * with nothing before the method returns, so callers must be ready for an immediate answer.
 */
#include "shell/WindowedDesktop.h"

#include "kit/ThemePalette.h"
#include "shell/SleepInhibitor.h"
#include "util/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace velmora::ui {
namespace {

// Calls a function once the chooser reports its end. Its signal is declared in QML, which gives
// no member pointer to connect a lambda to; queued, so the window is never released inside it.
class ChooserEnd final : public QObject {
    Q_OBJECT
public:
    // The chooser becomes the parent, so this object and the callback it holds are deleted
    // together with it.
    ChooserEnd(QObject* window, std::function<void()> onEnd) : QObject(window), m_onEnd(std::move(onEnd)) {
        // The names are matched as text at run time, so renaming finished(bool) in the QML still
        // compiles but the end is no longer reported. The slot takes no argument and ignores the
        // bool.
        QObject::connect(window, SIGNAL(finished(bool)), this, SLOT(ended()), Qt::QueuedConnection);
    }

private Q_SLOTS:
    void ended() {
        // The callback is taken out before it runs, so a second finished signal finds it empty and
        // `done` is not called twice.
        if (m_onEnd) std::exchange(m_onEnd, {})();
    }

private:
    std::function<void()> m_onEnd;
};

}  // namespace

// Defined here, where SleepInhibitor is a complete type; the header only declares it, and its
// unique_ptr needs the full type to delete it.
WindowedDesktop::~WindowedDesktop() = default;

WindowedDesktop::WindowedDesktop(Options options) : m_options(std::move(options)) {
    // Filled in once here, so reveal() can call openUrl without testing it.
    if (!m_options.openUrl) m_options.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    m_lastFolder = m_options.startFolder.isEmpty() ? QDir::homePath() : m_options.startFolder;
}

void WindowedDesktop::chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) {
    if (!m_options.engine) return done(std::nullopt);
    if (m_open) {  // one chooser at a time: the open one comes forward, the new request gets nothing
        if (auto* window = qobject_cast<QWindow*>(m_open.get())) window->requestActivate();
        return done(std::nullopt);
    }
    QQmlComponent component(m_options.engine, QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Shell/FileChooserDialog.qml")));
    const QVariantMap initial{{QStringLiteral("prompt"), QString::fromStdString(choice.prompt)},
                              {QStringLiteral("message"), QString::fromStdString(choice.message)},
                              {QStringLiteral("videos"), choice.videos},
                              {QStringLiteral("folder"), m_lastFolder}};
    // Owned from the start, so the early return below also destroys an object that was created but
    // is not a window.
    std::unique_ptr<QObject> created(component.createWithInitialProperties(initial));
    auto* window = qobject_cast<QQuickWindow*>(created.get());
    // Null both when the QML gave no object and when its root is not a QQuickWindow.
    if (!window) {
        Log::error("shell", "The file chooser did not load: " + component.errorString().toStdString());
        if (m_options.chooserFailed) m_options.chooserFailed();
        return done(std::nullopt);
    }
    if (m_options.parentWindow)
        if (QWindow* parent = m_options.parentWindow()) window->setTransientParent(parent);
    ui::applyThemePalette(window);

    m_open = std::move(created);
    // Capturing `this` holds because m_open owns the window and the window owns the ChooserEnd: if
    // this desktop goes while the chooser shows, the callback goes too.
    new ChooserEnd(window, [this, window, done = std::move(done)] {
        const bool accepted = window->property("accepted").toBool();
        const QStringList chosen = window->property("chosen").toStringList();
        // A cancelled chooser leaves the remembered folder alone, even if the user browsed
        // elsewhere in it.
        if (accepted && !chosen.isEmpty()) m_lastFolder = window->property("folder").toString();
        // m_open is emptied before `done` runs, so `done` may open another chooser at once.
        m_open.release()->deleteLater();  // this call runs inside it
        if (!accepted || chosen.isEmpty()) return done(std::nullopt);
        std::vector<std::filesystem::path> paths;
        paths.reserve(std::size_t(chosen.size()));
        for (const QString& path : chosen) paths.emplace_back(path.toStdString());
        done(std::move(paths));
    });
    window->show();
    window->requestActivate();
}

void WindowedDesktop::reveal(const std::filesystem::path& folder) {
    // revealFailed is optional and is called only when openUrl returns false.
    if (!m_options.openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string()))) && m_options.revealFailed)
        m_options.revealFailed(folder);
}

void WindowedDesktop::chooseFolder(const std::string& prompt,
                                   std::function<void(std::optional<std::filesystem::path>)> done) {
    // A second request is turned away without raising the open dialog. The file chooser has its
    // own member, so it does not block this one.
    if (!m_options.engine || m_folderChooser) return done(std::nullopt);
    QQmlComponent component(m_options.engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Shell/FolderChooserDialog.qml")));
    std::unique_ptr<QObject> created(
        component.createWithInitialProperties({{QStringLiteral("prompt"), QString::fromStdString(prompt)},
                                               {QStringLiteral("currentFolder"), QUrl::fromLocalFile(m_lastFolder)}}));
    if (!created) {
        Log::error("shell", "The folder chooser did not load: " + component.errorString().toStdString());
        if (m_options.chooserFailed) m_options.chooserFailed();
        return done(std::nullopt);
    }
    if (m_options.parentWindow)
        if (QWindow* parent = m_options.parentWindow())
            created->setProperty("parentWindow", QVariant::fromValue(parent));
    QObject* dialog = created.get();
    QMetaObject::invokeMethod(dialog, "open");
    // A dialog whose parts are missing stays hidden and never ends: it is given up at once.
    if (!dialog->property("visible").toBool()) {
        Log::error("shell", "The folder chooser did not open");
        if (m_options.chooserFailed) m_options.chooserFailed();
        // `created` still owns the dialog here, so returning destroys it and m_folderChooser stays
        // empty for the next request.
        return done(std::nullopt);
    }
    m_folderChooser = std::move(created);
    new ChooserEnd(dialog, [this, dialog, done = std::move(done)] {
        // toLocalFile() is empty for a URL that is not a local file, so such a choice counts as
        // none, even when confirmed.
        const QString chosen = dialog->property("selectedFolder").toUrl().toLocalFile();
        const bool accepted = dialog->property("confirmed").toBool() && !chosen.isEmpty();
        m_folderChooser.release()->deleteLater();  // this call runs inside it
        if (!accepted) return done(std::nullopt);
        // Here the chosen folder itself is remembered: after "/photos/Wedding" either chooser next
        // starts inside it.
        m_lastFolder = chosen;
        done(std::filesystem::path(chosen.toStdString()));
    });
}

void WindowedDesktop::keepAwake(bool awake, const std::string& reason) {
    // One inhibitor is made and then kept, so a later call with false reaches the same object that
    // was told to hold.
    if (!m_awake) m_awake = std::make_unique<SleepInhibitor>();
    m_awake->hold(awake, reason);
}

}  // namespace velmora::ui

#include "WindowedDesktop.moc"

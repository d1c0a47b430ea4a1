#include "WindowedDesktop.h"

#include "util/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace velmora::ui {

WindowedDesktop::WindowedDesktop(Options options) : m_options(std::move(options)) {
    if (!m_options.openUrl) m_options.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    m_lastFolder = m_options.startFolder.isEmpty() ? QDir::homePath() : m_options.startFolder;
}

std::optional<std::vector<std::filesystem::path>> WindowedDesktop::chooseFilesOrFolders(const FileChoice& choice) {
    if (!m_options.engine) return std::nullopt;
    QQmlComponent component(m_options.engine, QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Shell/FileChooserDialog.qml")));
    const QVariantMap initial{{QStringLiteral("prompt"), QString::fromStdString(choice.prompt)},
                              {QStringLiteral("message"), QString::fromStdString(choice.message)},
                              {QStringLiteral("videos"), choice.videos},
                              {QStringLiteral("folder"), m_lastFolder}};
    std::unique_ptr<QObject> created(component.createWithInitialProperties(initial));
    auto* window = qobject_cast<QQuickWindow*>(created.get());
    if (!window) {
        Log::error("shell", "The file chooser did not load: " + component.errorString().toStdString());
        return std::nullopt;
    }
    if (m_options.parentWindow)
        if (QWindow* parent = m_options.parentWindow()) window->setTransientParent(parent);

    QEventLoop loop;
    QObject::connect(window, SIGNAL(finished(bool)), &loop, SLOT(quit()));
    window->show();
    window->requestActivate();
    if (!window->property("done").toBool()) loop.exec();

    const bool accepted = window->property("accepted").toBool();
    const QStringList chosen = window->property("chosen").toStringList();
    if (!accepted || chosen.isEmpty()) return std::nullopt;
    m_lastFolder = window->property("folder").toString();
    std::vector<std::filesystem::path> paths;
    paths.reserve(std::size_t(chosen.size()));
    for (const QString& path : chosen) paths.emplace_back(path.toStdString());
    return paths;
}

void WindowedDesktop::reveal(const std::filesystem::path& folder) {
    m_options.openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

}  // namespace velmora::ui

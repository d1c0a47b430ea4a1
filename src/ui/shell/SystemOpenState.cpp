#include "shell/SystemOpenState.h"

#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "util/Localized.h"

#include <QDate>
#include <QDir>

namespace velmora::ui {

void SystemOpenState::setBrowsing(BrowsingState* browsing) {
    m_browsing = browsing;
    Q_EMIT partsChanged();
}

void SystemOpenState::setImporter(Importer* importer) {
    m_importer = importer;
    Q_EMIT partsChanged();
}

QString SystemOpenState::title() const {
    const int count = imageCount();
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Thêm %n ảnh vào…"), count));
}

void SystemOpenState::setChoice(const QString& choice) {
    m_choice = choice;
    Q_EMIT choiceChanged();
}

void SystemOpenState::setName(const QString& name) {
    m_name = name;
    Q_EMIT nameChanged();
}

void SystemOpenState::appear() {
    if (!m_browsing || !m_importer || !m_importer->systemOpen()) return;
    const Importer::SystemOpen& request = *m_importer->systemOpen();
    const auto folder = request.folder();
    beginResetModel();
    m_rows.clear();
    std::optional<Uuid> folderProject;
    for (const Album& project : m_browsing->sessions()) {
        m_rows.push_back({project.id, QString::fromStdString(project.name), int(project.photoIDs.size())});
        const std::string* path = project.kind.sessionPath();
        if (!folderProject && folder && path &&
            QDir::cleanPath(QString::fromStdString(*path)).toStdString() == folder->string())
            folderProject = project.id;
    }
    endResetModel();
    setChoice(folderProject ? QString::fromStdString(folderProject->string()) : QString());
    setName(folder ? QString::fromStdString(folder->filename().string())
                   : QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    countImages();
}

// Folders are searched for photos, which may take a while: not on the main thread.
void SystemOpenState::countImages() {
    m_imageCount.reset();
    Q_EMIT countChanged();
    std::vector<std::filesystem::path> items;
    for (const QUrl& url : m_importer->systemOpen()->urls) items.emplace_back(url.toLocalFile().toStdString());
    const int run = ++m_counting;
    m_counter.cancelPending();
    m_counter.async([this, items = std::move(items), run] {
        const int count = int(Importer::imageFiles(items).size());
        QMetaObject::invokeMethod(
            this,
            [this, run, count] {
                if (run != m_counting) return;
                m_imageCount = count;
                Q_EMIT countChanged();
            },
            Qt::QueuedConnection);
    });
}

void SystemOpenState::add() {
    if (!m_importer || !m_importer->systemOpen() || !canAdd()) return;
    const Importer::SystemOpen request = *m_importer->systemOpen();
    if (m_choice.isEmpty()) {
        m_importer->addSystemOpen(request, m_name.toStdString());
        return;
    }
    if (const auto project = Uuid::parse(m_choice.toStdString())) m_importer->addSystemOpen(request, *project);
}

void SystemOpenState::cancel() {
    if (m_importer) m_importer->setSystemOpen(std::nullopt);
}

int SystemOpenState::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant SystemOpenState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ProjectIdRole: return QString::fromStdString(row.id.string());
    case NameRole: return row.name;
    case CountTextRole:
        return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), row.photos));
    default: return {};
    }
}

QHash<int, QByteArray> SystemOpenState::roleNames() const {
    return {{ProjectIdRole, "projectId"}, {NameRole, "name"}, {CountTextRole, "countText"}};
}

}  // namespace velmora::ui

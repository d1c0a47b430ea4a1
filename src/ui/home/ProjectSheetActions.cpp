/*
 * Passes what the project sheets collect on to the projects and the camera. Choosing photos is
 * asynchronous: choosePhotos returns at once and photosChosen brings the paths in the form
 * makeProject takes. Without the part it needs, a call does nothing, except that choosePhotos
 * still answers with an empty list.
 */
#include "home/ProjectSheetActions.h"

#include "library/Desktop.h"
#include "util/Localized.h"

#include <QLocale>
#include <QPointer>

#include <system_error>

namespace velmora::ui {

namespace {

std::vector<std::filesystem::path> paths(const QStringList& chosen) {
    std::vector<std::filesystem::path> out;
    out.reserve(std::size_t(chosen.size()));
    for (const QString& path : chosen) out.emplace_back(path.toStdString());
    return out;
}

}  // namespace

QString ProjectSheetActions::autoName(const QString& prefix, const QDateTime& now) {
    // The quoted h is literal text, so five past nine in the morning ends the name in 09h05; a
    // bare h would be read as an hour field.
    return prefix + u' ' + QLocale().toString(now.toLocalTime(), QStringLiteral("dd-MM-yyyy HH'h'mm"));
}

// Narrows the range first to end from both sides, so blanks inside the name stay. Text of blanks
// only brings the two together and takes the automatic name.
QString ProjectSheetActions::chosenName(const QString& typed, const QString& fallbackPrefix, const QDateTime& now) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && blank(typed[first])) ++first;
    while (end > first && blank(typed[end - 1])) --end;
    if (first == end) return autoName(fallbackPrefix, now);
    return typed.mid(first, end - first);
}

bool ProjectSheetActions::isSingleFolder(const std::vector<std::filesystem::path>& items) {
    if (items.size() != 1) return false;
    std::error_code unreadable;
    // With the error code an unreadable path gives false instead of throwing.
    return std::filesystem::is_directory(items.front(), unreadable);
}

void ProjectSheetActions::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) Q_EMIT partsChanged();
}

void ProjectSheetActions::setCameraUse(CameraUse* cameraUse) {
    if (m_cameraUse.hold(cameraUse)) Q_EMIT partsChanged();
}

QString ProjectSheetActions::autoName(const QString& prefix) const {
    return autoName(prefix, QDateTime::currentDateTime());
}

QString ProjectSheetActions::chosenName(const QString& typed, const QString& fallbackPrefix) const {
    return chosenName(typed, fallbackPrefix, QDateTime::currentDateTime());
}

void ProjectSheetActions::choosePhotos() {
    // The signal goes out here too, so a sheet waiting for the answer gets one.
    if (!m_projects) return Q_EMIT photosChosen({});
    m_projects->chooseItems(localized(QT_TRANSLATE_NOOP("Velmora", "Tạo dự án")),
                            [self = QPointer<ProjectSheetActions>(this)](Desktop::Chosen chosen) {
                                if (!self) return;  // the sheet went away while the chooser was open
                                QStringList out;
                                // A cancelled chooser brings no list, and out stays empty.
                                if (chosen)
                                    for (const auto& path : *chosen)
                                        out.push_back(QString::fromStdString(path.string()));
                                Q_EMIT self->photosChosen(out);
                            });
}

void ProjectSheetActions::makeProject(const QStringList& chosen, const QString& typed) const {
    if (!m_projects || chosen.isEmpty()) return;
    const auto items = paths(chosen);
    // A single folder becomes the project itself and the typed name isn't used. Two folders, or a
    // folder with a photo, take the named road below.
    if (isSingleFolder(items)) {
        m_projects->newProject(items.front());
        return;
    }
    // The name is taken now, at creation, not when the sheet was drawn.
    m_projects->newProject(
        items,
        chosenName(typed, QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Album")))).toStdString());
}

void ProjectSheetActions::openSessionWizard(const QString& typed) const {
    if (m_cameraUse) m_cameraUse->openSessionWizard(0, typed.toStdString());
}

void ProjectSheetActions::rename(const QString& albumId, const QString& name) const {
    if (!m_projects) return;
    // Text that isn't an id renames nothing.
    if (const auto id = Uuid::parse(albumId.toStdString())) m_projects->rename(*id, name.toStdString());
}

}  // namespace velmora::ui

#include "MenuCommands.h"

#include "library/Library.h"
#include "util/Localized.h"

namespace velmora {

MenuCommands::MenuCommands(Library& library, QObject* parent) : QObject(parent), m_library(&library) {
    for (auto signal : {&Library::currentIDChanged, &Library::sourceChanged, &Library::albumsChanged})
        connect(&library, signal, this, &MenuCommands::changed);
}

bool MenuCommands::hasCurrent() const { return m_library && m_library->current(); }

QString MenuCommands::deliveryTitle() const {
    if (!m_library) return {};
    const Album* project = m_library->currentProject();
    if (!project || !project->kind.isSession()) return {};
    const char* key = project->live ? QT_TRANSLATE_NOOP("Velmora", "Giao khách của “%@”…")
                                    : QT_TRANSLATE_NOOP("Velmora", "Tạo album & mã QR cho “%@”…");
    return QString::fromStdString(localized(key, {project->name}));
}

QString MenuCommands::filmstripPlacement() const {
    return QString::fromStdString(Library::defaults().string("filmstripPlacement").value_or("bottom"));
}

void MenuCommands::setFilmstripPlacement(const QString& placement) {
    if (placement != u"bottom" && placement != u"left") return;
    Library::defaults().setString("filmstripPlacement", placement.toStdString());
    Q_EMIT changed();
}

void MenuCommands::selectAll() {
    if (m_library) m_library->selectAll();
}

void MenuCommands::showNimbra() {
    if (m_library) m_library->setScreen(Library::Screen::Nimbra);
}

void MenuCommands::goHome() {
    if (m_library) m_library->goHome();
}

void MenuCommands::backToProject() {
    if (m_library) m_library->backToProject();
}

void MenuCommands::editPhoto() {
    if (!m_library) return;
    m_library->setScreen(Library::Screen::Project);
    m_library->enterEdit();
}

void MenuCommands::browse(int sourceKind) {
    if (!m_library) return;
    m_library->setSource(LibrarySource::fixed(LibrarySource::Kind(sourceKind)));
    m_library->setViewMode(Library::ViewMode::Grid);
    m_library->setScreen(Library::Screen::Project);
}

void MenuCommands::browseAll() { browse(int(LibrarySource::Kind::All)); }
void MenuCommands::browseRecent() { browse(int(LibrarySource::Kind::Recent)); }

void MenuCommands::pick() {
    if (m_library) m_library->setFlag(PhotoFlag::Pick, true);
}

void MenuCommands::reject() {
    if (m_library) m_library->setFlag(PhotoFlag::Reject, true);
}

void MenuCommands::clearFilter() {
    if (m_library) m_library->setFilter(LibraryFilter{});  // the neutral filter
}

void MenuCommands::previous() {
    if (m_library) m_library->step(-1);
}

void MenuCommands::next() {
    if (m_library) m_library->step(1);
}

void MenuCommands::openCopySheet() {
    if (m_library) m_library->setCopySheet(Library::CopySheetMode::Copy);
}

void MenuCommands::openSyncSheet() {
    if (m_library) m_library->setCopySheet(Library::CopySheetMode::Sync);
}

void MenuCommands::undo() {
    if (m_library) m_library->undo();
}

void MenuCommands::redo() {
    if (m_library) m_library->redo();
}

void MenuCommands::copyAllSettings() {
    if (m_library) m_library->copySettings({kSettingsParts.begin(), kSettingsParts.end()});
}

void MenuCommands::pasteSettings() {
    if (m_library) m_library->pasteSettings();
}

void MenuCommands::createVirtualCopy() {
    if (m_library) m_library->createVirtualCopy();
}

void MenuCommands::saveSnapshot() {
    if (m_library) m_library->promptSnapshot();
}

void MenuCommands::resetPhoto() {
    if (m_library) m_library->resetCurrent();
}

void MenuCommands::post(const QString& name) { Q_EMIT posted(name); }

}  // namespace velmora

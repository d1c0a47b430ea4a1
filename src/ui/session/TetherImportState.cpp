/*
 * Turns the import settings, the camera's state and the list of sessions into the rows, titles and
 * hints of the tethered-import panel. Signals from the held parts and the current camera lead to
 * refresh(), which rebuilds the choice lists, aligns the stored file type with the camera and then
 * raises changed. User choices go the other way, through write(), which hands a changed copy of
 * the settings to the importer. Counting RAW and JPEG pairs is the one slow step; it runs in the
 * background and its answer is checked before use.
 */
#include "session/TetherImportState.h"

#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/Projects.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace velmora::ui {
namespace {

// Shown as it stands while renaming is off, and fed to the naming rule as the sample while it is
// on.
constexpr const char* kExampleFile = "P1000123.RW2";
// The name given to new files while no project is active.
constexpr const char* kNoProjectName = "Phien";

// The count runs on the shared pool below normal priority; its answer comes back on the GUI thread.
void countInBackground(std::vector<std::filesystem::path> files, std::function<void(int)> done) {
    // The inner lambda is mutable because done is moved on into the queued call; a const capture
    // could only be copied.
    QThreadPool::globalInstance()->start(
        [files = std::move(files), done = std::move(done)]() mutable {
            const int count = Importer::pairCount(files);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [done = std::move(done), count] { done(count); }, Qt::QueuedConnection);
        },
        -1);
}

}  // namespace

TetherImportState::TetherImportState(QObject* parent) : QObject(parent), m_pairCounter(countInBackground) {}

TetherImportState::~TetherImportState() {
    // Done in the body, before the members are destroyed; QObject would drop these connections
    // only afterwards, in its own destructor.
    for (const auto& connection : m_cameraConnections) QObject::disconnect(connection);
}

void TetherImportState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged}, this,
                     &TetherImportState::refresh);
    partMoved();
}

void TetherImportState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &TetherImportState::refresh);
    partMoved();
}

void TetherImportState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    // A change of camera also goes through refresh(), where watchCamera() moves the connections to
    // the new one.
    m_cameraUse.follow({&CameraUse::cameraChanged}, this, &TetherImportState::refresh);
    partMoved();
}

void TetherImportState::setImporter(Importer* importer) {
    if (!m_importer.hold(importer)) return;
    m_importer.follow({&Importer::importSettingsChanged}, this, &TetherImportState::refresh);
    partMoved();
}

void TetherImportState::setProjects(Projects* projects) {
    // No signal of this part is followed; later changes of the panel's project are noticed through
    // the catalog and browsing signals.
    if (m_projects.hold(projects)) partMoved();
}

void TetherImportState::partMoved() {
    Q_EMIT partsChanged();
    refresh();
}

void TetherImportState::watchCamera() {
    // Called on every refresh, so the old connections must go first. Otherwise each refresh would
    // add five more, and one camera change would run refresh() several times over.
    for (const auto& connection : m_cameraConnections) QObject::disconnect(connection);
    m_cameraConnections.clear();
    CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr;
    if (!camera) return;
    const auto refresh = [this] { this->refresh(); };
    for (const auto change :
         {&CameraController::sessionOpenChanged, &CameraController::propertiesChanged, &CameraController::lumixChanged,
          &CameraController::deviceInfoChanged, &CameraController::typeFallbackChanged})
        m_cameraConnections.push_back(connect(camera, change, this, refresh));
}

void TetherImportState::refresh() {
    watchCamera();
    std::vector<ChoiceList::Row> sessions;
    // Filled in step with the session rows, so that index n here is the project of row n;
    // chooseSession() relies on it.
    m_sessionIds.clear();
    if (m_browsing && m_catalog)
        for (const Album& project : m_browsing->sessions()) {
            sessions.push_back({QString::fromStdString(project.name), {}, m_catalog->activeSessionID() == project.id});
            m_sessionIds.push_back(project.id);
        }
    // These two rows have no id in m_sessionIds. They must stay last and in this order, because
    // chooseSession() recognises them by their distance from the projects.
    sessions.push_back({say(QT_TRANSLATE_NOOP("Velmora", "Phiên chụp mới…")), {}, false});
    sessions.push_back({say(QT_TRANSLATE_NOOP("Velmora", "Mở thư mục trong trình quản lý tệp")), {}, false});
    m_sessions.setRows(std::move(sessions));

    // Without an importer the newest photo counts as chosen, which agrees with newPhotoTitle().
    const bool showsNewest = !m_importer || m_importer->importSettings().autoSelect;
    m_newPhoto.setRows({{say(QT_TRANSLATE_NOOP("Velmora", "Hiện ảnh mới nhất")), {}, showsNewest},
                        {say(QT_TRANSLATE_NOOP("Velmora", "Giữ ảnh đang xem")), {}, !showsNewest}});

    std::vector<ChoiceList::Row> formats;
    const QString current = currentFormat();
    for (const auto& format : ImportSettings::nameFormats())
        formats.push_back(
            {QString::fromStdString(format.title), {}, QString::fromStdString(format.format.value_or("")) == current});
    m_formats.setRows(std::move(formats));

    // May write the settings and so cause a nested refresh(). That one finds the type already
    // equal and writes nothing, so the nesting ends there. The lists above do not depend on the
    // file type and stay valid.
    followCamera();
    const Album* project = pairsProject();
    // Counting goes through all of the project's photos, so it is started only when the project
    // differs from the one last counted, not on every refresh.
    if ((project ? std::optional(project->id) : std::nullopt) != m_pairsFor) countPairs();
    Q_EMIT changed();
}

void TetherImportState::write(const std::function<void(ImportSettings&)>& change) {
    if (!m_importer) return;
    // The change is made on a copy and handed over whole, so several fields altered in one call
    // reach the importer together. Without an importer the choice is dropped.
    ImportSettings settings = m_importer->importSettings();
    change(settings);
    m_importer->setImportSettings(std::move(settings));
}

// Save folder -------------------------------------------------------------------------------------

QString TetherImportState::folderSubtitle() const {
    const Album* active = m_browsing ? m_browsing->activeSession() : nullptr;
    if (!active) return {};
    // For a session at /Photos/Wedding only the last part is taken, giving "…/Wedding/Goc";
    // folderTip() gives the full /Photos/Wedding/Goc.
    const std::string* folder = active->kind.sessionPath();
    const std::string name = folder ? std::filesystem::path(*folder).filename().string() : std::string();
    return QString::fromStdString("…/" + name + "/Goc");
}

QString TetherImportState::folderTip() const {
    const Album* active = m_browsing ? m_browsing->activeSession() : nullptr;
    const std::string* folder = active ? active->kind.sessionPath() : nullptr;
    return folder ? QString::fromStdString((std::filesystem::path(*folder) / "Goc").string()) : QString();
}

QString TetherImportState::sessionTitle() const {
    const Album* active = m_browsing ? m_browsing->activeSession() : nullptr;
    return active ? QString::fromStdString(active->name) : say(QT_TRANSLATE_NOOP("Velmora", "Chọn phiên"));
}

// With three projects, rows 0 to 2 make that project active, row 3 opens the wizard at its first
// step and row 4 reveals the session's folder. Any other row is ignored.
void TetherImportState::chooseSession(int row) {
    if (row < 0) return;
    const auto projects = int(m_sessionIds.size());
    if (row < projects) {
        if (m_projects) m_projects->setActiveSession(m_sessionIds[std::size_t(row)]);
    } else if (row == projects) {
        if (m_cameraUse) m_cameraUse->openSessionWizard(0);
    } else if (row == projects + 1) {
        if (m_projects) m_projects->revealSession();
    }
}

// File type ----------------------------------------------------------------------------------------

std::optional<ImportFileTypes> TetherImportState::shootsTypes() const {
    // Empty both without a camera and when the camera does not report its type; callers treat the
    // two alike.
    const CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr;
    return camera ? camera->shootsFileTypes() : std::nullopt;
}

ImportFileTypes TetherImportState::effectiveType() const {
    const auto shoots = shootsTypes();
    // A camera that shoots a single type overrides the setting: RAW only with JPEG stored gives
    // RAW. A camera that shoots both, or an unknown one, leaves the stored choice in force.
    if (shoots && *shoots != ImportFileTypes::Both) return *shoots;
    return m_importer ? m_importer->importSettings().cameraFileTypes : ImportFileTypes::Jpeg;
}

int TetherImportState::cameraType() const {
    const auto shoots = shootsTypes();
    // -1 stands for an unknown type, as an int property cannot be empty.
    return shoots ? int(*shoots) : -1;
}

QString TetherImportState::fileTypeSubtitle() const {
    const auto shoots = shootsTypes();
    if (!shoots) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh: %@"), {title(*shoots)}));
}

QString TetherImportState::fixedFileType() const {
    const auto shoots = shootsTypes();
    // Text is given only when the camera leaves no choice; an empty result means that the type can
    // be chosen.
    if (!shoots || *shoots == ImportFileTypes::Both) return {};
    return effectiveType() == ImportFileTypes::Raw ? QStringLiteral("RAW") : QStringLiteral("JPEG");
}

int TetherImportState::storedFileType() const {
    return int(m_importer ? m_importer->importSettings().cameraFileTypes : ImportFileTypes::Jpeg);
}

void TetherImportState::chooseFileType(int type) {
    // The range check relies on Jpeg being the lowest and Both the highest value of the enum.
    if (type < int(ImportFileTypes::Jpeg) || type > int(ImportFileTypes::Both)) return;
    write([type](ImportSettings& settings) { settings.cameraFileTypes = ImportFileTypes(type); });
}

QString TetherImportState::fileTypeHint() const {
    const auto shoots = shootsTypes();
    // An empty optional equals neither type, so an unknown camera passes both of these checks and
    // gets the hint for the stored choice.
    if (shoots == ImportFileTypes::Jpeg)
        return say(QT_TRANSLATE_NOOP("Velmora", "Máy chỉ chụp JPEG. Muốn RAW: đặt RAW+FINE trên máy."));
    if (shoots == ImportFileTypes::Raw)
        return say(QT_TRANSLATE_NOOP(
            "Velmora",
            "Máy chỉ chụp RAW: ảnh gốc nặng (~25–50 MB/ảnh), tốn dung lượng. Muốn JPEG: đặt RAW+FINE trên máy."));
    // Here the camera shoots both or is unknown. JPEG needs no hint beyond the camera's own
    // fallback message, if it has one; RAW and both get the note on size below.
    if (effectiveType() == ImportFileTypes::Jpeg) {
        const CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr;
        return camera && camera->typeFallback() ? QString::fromStdString(*camera->typeFallback()) : QString();
    }
    return say(QT_TRANSLATE_NOOP("Velmora", "RAW gốc nặng (~25–50 MB/ảnh): cần nhiều dung lượng."));
}

QString TetherImportState::fileTypeHintSymbol() const {
    return effectiveType() == ImportFileTypes::Jpeg ? QStringLiteral("info.circle")
                                                    : QStringLiteral("externaldrive.badge.exclamationmark");
}

// Warns only when the camera itself is set to RAW alone; RAW picked in the settings keeps the hint
// but not the warning.
bool TetherImportState::fileTypeHintWarns() const { return shootsTypes() == ImportFileTypes::Raw; }

void TetherImportState::followCamera() {
    const auto shoots = shootsTypes();
    if (!m_importer || !shoots || *shoots == ImportFileTypes::Both) return;
    // Stops the circle of write, settings signal, refresh and back to here. The camera's type
    // replaces the stored one for good: after a RAW-only camera is unplugged, RAW remains the
    // setting.
    if (m_importer->importSettings().cameraFileTypes == *shoots) return;
    write([kind = *shoots](ImportSettings& settings) { settings.cameraFileTypes = kind; });
}

// JPEG instead of RAW -------------------------------------------------------------------------------

bool TetherImportState::preferJPEG() const {
    const Album* project = panelProject();
    return project && project->preferJPEG.value_or(false);
}

// The row stays while the preference is on even if no pairs are left, so that it can still be
// switched off.
bool TetherImportState::jpegRowShown() const { return panelProject() && (m_pairs > 0 || preferJPEG()); }

QString TetherImportState::pairsText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh có cả RAW và JPEG cùng tên"), {std::to_string(m_pairs)}));
}

void TetherImportState::setPreferJPEG(bool on) {
    if (const Album* project = panelProject(); project && m_importer) m_importer->setPreferJPEG(on, project->id);
}

void TetherImportState::countPairs() {
    const Album* project = pairsProject();
    // Noted before the count starts, so refreshes that come while it runs do not start another for
    // the same project.
    m_pairsFor = project ? std::optional(project->id) : std::nullopt;
    if (!project) {
        m_pairs = 0;
        Q_EMIT changed();
        return;
    }
    // Paths are copied out here on the calling thread, so the background count gets no photo
    // objects of the library. m_browsing needs no check, since pairsProject() gives null without
    // it.
    std::vector<std::filesystem::path> files;
    for (const PhotoRef& photo : m_browsing->photos(LibrarySource::album(project->id)))
        if (!photo->copyOf) files.push_back(photo->url);
    // A count for a project the panel has left since is dropped.
    m_pairCounter(std::move(files), [this, alive = std::weak_ptr<bool>(m_alive), key = project->id](int count) {
        // Must come before any use of this: the state may have been destroyed while the count ran,
        // and the counter knows nothing of that.
        if (alive.expired()) return;
        // The project was captured by id and is looked up again, because the album pointer from
        // the start of the count may no longer be valid.
        const Album* now = panelProject();
        if (!now || now->id != key) return;
        m_pairs = count;
        Q_EMIT changed();
    });
}

// New photo ----------------------------------------------------------------------------------------

QString TetherImportState::newPhotoTitle() const {
    return m_importer && !m_importer->importSettings().autoSelect
               ? say(QT_TRANSLATE_NOOP("Velmora", "Giữ ảnh đang xem"))
               : say(QT_TRANSLATE_NOOP("Velmora", "Hiện ảnh mới"));
}

void TetherImportState::chooseNewPhoto(int row) {
    // Rows as refresh() lists them: 0 shows the newest photo, 1 keeps the current one.
    if (row != 0 && row != 1) return;
    write([row](ImportSettings& settings) { settings.autoSelect = row == 0; });
}

// Naming -------------------------------------------------------------------------------------------

bool TetherImportState::renameEnabled() const { return m_importer && m_importer->importSettings().renameEnabled; }

QString TetherImportState::renameTemplate() const {
    return m_importer ? QString::fromStdString(m_importer->importSettings().renameTemplate) : QString();
}

void TetherImportState::setRenameTemplate(const QString& text) {
    // Unchanged text is not written, so a field that sets back the value it was just given causes
    // no further settings change.
    if (text == renameTemplate()) return;
    write([value = text.toStdString()](ImportSettings& settings) { settings.renameTemplate = value; });
}

int TetherImportState::nextNumber() const { return m_importer ? int(m_importer->importSettings().nextNumber) : 1; }

void TetherImportState::setNextNumber(int number) {
    // Zero is accepted, negative numbers are ignored, and an unchanged number causes no write.
    if (number < 0 || number == nextNumber()) return;
    write([number](ImportSettings& settings) { settings.nextNumber = number; });
}

QString TetherImportState::currentFormat() const { return renameEnabled() ? renameTemplate() : QString(); }

QString TetherImportState::formatTitle() const {
    // A template typed by hand that equals none of the listed formats falls through to the title
    // for a custom one.
    const QString current = currentFormat();
    for (const auto& format : ImportSettings::nameFormats())
        if (QString::fromStdString(format.format.value_or("")) == current) return QString::fromStdString(format.title);
    return say(QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh"));
}

QString TetherImportState::exampleName() const {
    if (!renameEnabled()) return QString::fromLatin1(kExampleFile);
    const Album* active = m_browsing ? m_browsing->activeSession() : nullptr;
    // m_importer is used without a check because renameEnabled() is true only when it is set.
    return QString::fromStdString(
        m_importer->importSettings().newName(kExampleFile, active ? active->name : kNoProjectName));
}

// Renaming on and its template go in one write, so no shot is named between the two.
void TetherImportState::chooseFormat(int row) {
    const auto& formats = ImportSettings::nameFormats();
    if (row < 0 || row >= int(formats.size())) return;
    const auto& format = formats[std::size_t(row)].format;
    // Capturing by reference is enough, as write() runs the change before it returns. A format
    // without a value turns renaming off and leaves the stored template as it was.
    write([&format](ImportSettings& settings) {
        settings.renameEnabled = format.has_value();
        if (format) settings.renameTemplate = *format;
    });
}

QString TetherImportState::advancedSummary() const {
    // Reads the stored type, not the effective one; after followCamera() the two agree for a
    // camera that shoots a single type.
    const ImportFileTypes stored = m_importer ? m_importer->importSettings().cameraFileTypes : ImportFileTypes::Jpeg;
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Loại tệp: %@ · Tên tệp: %@"),
                                            {title(stored), formatTitle().toStdString()}));
}

// The project whose pairs are counted: none until its photos can be listed.
const Album* TetherImportState::pairsProject() const { return m_browsing ? panelProject() : nullptr; }

const Album* TetherImportState::panelProject() const { return m_projects ? m_projects->panelSession() : nullptr; }

}  // namespace velmora::ui

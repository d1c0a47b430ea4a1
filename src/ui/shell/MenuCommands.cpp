/*
 * Carries out the menu bar's commands and supplies the titles and states its entries show. Most
 * commands are thin: they forward to one part of the library, and those that need the library do
 * nothing while m_library is null. The getters compute their answer at each call, and the changed
 * signal tells the menu to ask again. Some commands take several steps, such as undo, capture and
 * openDelivery, and there the order of the steps matters.
 */
#include "shell/MenuCommands.h"

#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Culling.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"

#include <QTextBoundaryFinder>

namespace velmora {
namespace {

// A project name in a menu title: the menu stays narrow, so a long (or date-made) name is cut
// after this many characters as the user sees them, and "…" says so.
constexpr int kMenuNameLength = 24;

// Counts graphemes, so a letter with combining accents is one character and is never cut in half.
// A name of exactly 24 characters reaches the end of the text at the 24th boundary and is returned
// whole; one of 25 gives its first 24 and "…". Trimming avoids a space before the "…".
std::string menuName(const std::string& name) {
    const QString text = QString::fromStdString(name);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int characters = 0; finder.toNextBoundary() != -1;)
        if (++characters == kMenuNameLength && finder.position() < text.size())
            return (text.left(finder.position()).trimmed() + QStringLiteral("…")).toStdString();
    return name;
}

// The menu bar takes a single '&' as the mark of the Alt key letter and hides it; "&&" shows one.
QString menuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

MenuCommands::MenuCommands(Library& library, QObject* parent) : WindowNotifications(parent), m_library(&library) {
    // The getters below keep no copies, so the menu learns of new albums, a new source, photo or
    // screen, or a shown or hidden panel only through these connections.
    connect(&library.catalog(), &PhotoCatalog::albumsChanged, this, &MenuCommands::changed);
    connect(library.cameraUse(), &CameraUse::showTetherChanged, this, &MenuCommands::changed);
    connect(library.selectionState(), &SelectionState::currentIDChanged, this, &MenuCommands::changed);
    connect(library.browsing(), &BrowsingState::sourceChanged, this, &MenuCommands::changed);
    connect(library.navigation(), &Navigation::screenChanged, this, &MenuCommands::changed);
}

bool MenuCommands::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

QString MenuCommands::deliveryTitle() const {
    if (!m_library) return {};
    const Album* project = m_library->browsing()->currentProject();
    // Only a session has a delivery. An empty title goes with openDelivery() doing nothing, as
    // both make the same test.
    if (!project || !project->kind.isSession()) return {};
    const char* key = project->live ? QT_TRANSLATE_NOOP("Velmora", "Giao khách của “%@”…")
                                    : QT_TRANSLATE_NOOP("Velmora", "Tạo album & mã QR cho “%@”…");
    // The name is shortened before '&' is doubled, so the added characters do not count towards
    // its length and a pair cannot be split: "A & B" becomes "A && B" last.
    return menuText(QString::fromStdString(localized(key, {menuName(project->name)})));
}

QString MenuCommands::filmstripPlacement() const {
    // KeyMonitor reads the same key with the same fallback: with "left", Up and Down step through
    // the photos while editing. Keep the two in agreement.
    return QString::fromStdString(Library::defaults().string("filmstripPlacement").value_or("bottom"));
}

bool MenuCommands::hasCamera() const { return m_library && m_library->cameraUse()->camera(); }

QString MenuCommands::sessionPanelTitle() const {
    const bool shown = m_library && m_library->cameraUse()->showTether();
    return QString::fromStdString(shown ? localized(QT_TRANSLATE_NOOP("Velmora", "Ẩn Bảng phiên chụp"))
                                        : localized(QT_TRANSLATE_NOOP("Velmora", "Hiện Bảng phiên chụp")));
}

bool MenuCommands::sessionPanelEnabled() const {
    // Includes the library check, on which toggleSessionPanel() relies before it uses m_library.
    return m_library && m_library->navigation()->screen() == Screen::Project;
}

void MenuCommands::setFilmstripPlacement(const QString& placement) {
    // Any other word is dropped, so this setter stores nothing the readers do not know.
    if (placement != u"bottom" && placement != u"left") return;
    Library::defaults().setString("filmstripPlacement", placement.toStdString());
    // The defaults are not among the signals connected in the constructor, so the change is
    // announced by hand.
    Q_EMIT changed();
}

void MenuCommands::selectAll() {
    if (m_library) m_library->selectionState()->selectAll();
}

void MenuCommands::showNimbra() {
    if (m_library) m_library->navigation()->openNimbra(std::nullopt);
}

void MenuCommands::goHome() {
    if (m_library) m_library->navigation()->goHome();
}

void MenuCommands::backToProject() {
    if (m_library) m_library->navigation()->backToProject();
}

void MenuCommands::editPhoto() {
    if (!m_library) return;
    // The project screen comes first, since the command can be called from another screen and
    // editing takes place there.
    m_library->navigation()->setScreen(Screen::Project);
    m_library->navigation()->enterEdit();
}

void MenuCommands::browse(int sourceKind) {
    if (!m_library) return;
    // sourceKind is a LibrarySource::Kind as an int, the way browseAll() and browseRecent() pass
    // it. Source and grid are set before the screen, so whatever reacts to the switch finds both
    // in place.
    m_library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind(sourceKind)));
    m_library->navigation()->setViewMode(ViewMode::Grid);
    m_library->navigation()->setScreen(Screen::Project);
}

void MenuCommands::browseAll() { browse(int(LibrarySource::Kind::All)); }
void MenuCommands::browseRecent() { browse(int(LibrarySource::Kind::Recent)); }

void MenuCommands::pick() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Pick, true);
}

void MenuCommands::reject() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Reject, true);
}

void MenuCommands::clearFilter() {
    if (m_library) m_library->browsing()->setFilter(LibraryFilter{});  // the neutral filter
}

void MenuCommands::previous() {
    if (m_library) m_library->selectionState()->step(-1);
}

void MenuCommands::next() {
    if (m_library) m_library->selectionState()->step(1);
}

void MenuCommands::openCopySheet() {
    if (m_library) m_library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
}

void MenuCommands::openSyncSheet() {
    if (m_library) m_library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

// While the toast offers to undo a removal, the removal was the last thing done: Ctrl+Z takes it back.
void MenuCommands::undo() {
    if (!m_library) return;
    if (const auto& offer = m_library->trashBin()->undoOffer()) {
        // Copied out first, because clearing the offer may destroy the action it holds. The offer
        // is cleared before the action runs, so one that the action itself sets would survive.
        const auto undoAction = offer->undo;
        m_library->trashBin()->setUndoOffer(std::nullopt);
        if (undoAction) undoAction();
        // A standing offer uses up this undo, even if its action is empty; the edit history is
        // left for the next one.
        return;
    }
    m_library->editing()->undo();
}

void MenuCommands::redo() {
    if (m_library) m_library->editing()->redo();
}

void MenuCommands::copyAllSettings() {
    if (m_library) m_library->presetUse()->copySettings({kSettingsParts.begin(), kSettingsParts.end()});
}

void MenuCommands::pasteSettings() {
    if (m_library) m_library->presetUse()->pasteSettings();
}

void MenuCommands::createVirtualCopy() {
    if (m_library) m_library->createVirtualCopy();
}

void MenuCommands::saveSnapshot() {
    if (m_library) m_library->snapshots()->promptSnapshot();
}

void MenuCommands::resetPhoto() {
    if (m_library) m_library->editing()->resetCurrent();
}

void MenuCommands::importPhotos() {
    if (m_library) m_library->importer()->pickAndImport();
}

void MenuCommands::showExportJobs() {
    if (m_library) m_library->exports()->setShowExportJobs(true);
}

void MenuCommands::newAlbumFromSelection() {
    if (!m_library) return;
    // The number is the album count plus one: with three albums the new one is "Album 4". Names
    // can repeat after a deletion, so the album is shown by its id below.
    const std::string name = "Album " + std::to_string(m_library->albums().size() + 1);
    const Album album = m_library->projects()->newAlbum(name, std::nullopt, m_library->selectionState()->targets());
    m_library->browsing()->setSource(LibrarySource::album(album.id));
}

void MenuCommands::zoomFit() {
    if (!m_library) return;
    m_library->editTools()->setZoom(1.0);
    // Zoom alone would leave the picture shifted by an earlier pan.
    m_library->editTools()->setPan({0, 0});
}

// Zoom steps multiply or divide by exactly 1.5 around the visible centre, as the view controls do.
void MenuCommands::zoomIn() {
    // From 1.0 two steps in ask for 1.5 and then 2.25; one step out from there asks for 1.5 again.
    if (m_library) m_library->editTools()->zoomAroundCenter(m_library->editTools()->zoom() * 1.5);
}

void MenuCommands::zoomOut() {
    if (m_library) m_library->editTools()->zoomAroundCenter(m_library->editTools()->zoom() / 1.5);
}

void MenuCommands::setCompare(int mode) {
    // The range check guards the cast: only 0, 1 and 2 become a CompareMode, and other numbers
    // change nothing.
    if (m_library && mode >= 0 && mode <= 2) m_library->editTools()->setCompare(EditToolState::CompareMode(mode));
}

// Ctrl+Return has this one owner in the window: with the camera remote open it is that screen's
// shutter; elsewhere it is the session panel's
// capture button, with its self-timer, and cancels a running countdown. Without a camera
// either says so on the status line.
void MenuCommands::capture() {
    if (!m_library) return;
    CameraController* camera = m_library->cameraUse()->camera();
    // The remote's shutter looks at canCapture() alone and fires directly, without the self-timer
    // of the other branch.
    if (m_library->cameraUse()->cameraRemote()) {
        if (camera && camera->canCapture()) return camera->capture();
    } else if (camera && (camera->canCapture() || camera->countdown() > 0)) {
        // A running countdown lets the press through even while canCapture() is false; otherwise
        // it could not be cancelled from here.
        return camera->pressShutter();
    }
    // Reached without a camera, and also when the camera there cannot capture now.
    m_library->navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối máy ảnh.")));
    if (camera) camera->capture();  // logs the refusal too, for the tether log
}

void MenuCommands::showSettings() {
    if (m_openSettings) m_openSettings();
}

void MenuCommands::readCameraSettings() {
    if (m_library && m_library->cameraUse()->camera()) m_library->cameraUse()->camera()->refreshProperties();
}

void MenuCommands::toggleSessionPanel() {
    if (!sessionPanelEnabled()) return;
    // Hiding only clears the flag, while showing goes through openSessionPanel(), here without
    // asking for a particular tab as openDelivery() does.
    if (m_library->cameraUse()->showTether()) m_library->cameraUse()->setShowTether(false);
    else m_library->cameraUse()->openSessionPanel(std::nullopt, std::nullopt);
}

void MenuCommands::openDelivery() {
    if (!m_library) return;
    const Album* project = m_library->browsing()->currentProject();
    if (!project || !project->kind.isSession()) return;
    // The project is opened only when another screen is showing. Its pointer is not used after
    // this call, which may change what is current.
    if (m_library->navigation()->screen() != Screen::Project) m_library->navigation()->openProject(project->id);
    // The screen is read again because it is what tells whether the project opened; without this
    // test the panel would be opened over another screen.
    if (m_library->navigation()->screen() != Screen::Project) return;  // refused: its folder is gone, and it said so
    m_library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
}

}  // namespace velmora

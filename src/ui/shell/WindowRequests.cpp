/*
 * Turns the library's pending requests and questions into plain values for the window's sheets,
 * and writes the user's closes and answers back. The getters keep no copy: each reads the library
 * when it is called, so the single changed() signal is enough to refresh them. setLibrary ties the
 * library's signals to that one signal. Without a library the getters give false, empty, 0 or -1,
 * and the closing and answering calls do nothing. Drops take a path of their own, through drop and
 * import, while the guide's seen flag lives in the shared defaults and needs no library set.
 */
#include "shell/WindowRequests.h"

#include "kit/LibraryBinding.h"

#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Screens.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace velmora::ui {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// A trailing slash is enough, for remote URLs too, and nothing is looked up then. Without one,
// only a local URL can count as a folder, and the disk decides.
bool isFolder(const QUrl& url) {
    return url.path().endsWith(QLatin1Char('/')) || (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir());
}

// QFileInfo gives an empty name for a path that ends in a slash, so trailing slashes go first:
// "/photos/Wedding/" becomes "/photos/Wedding" and gives "Wedding". The loop stops at one
// character, so the root stays "/" and its name is empty.
QString lastComponent(const QUrl& url) {
    QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return QFileInfo(path).fileName();
}

}  // namespace

void WindowRequests::setLibrary(Library* library) {
    // A false result ends the setter with neither signal sent. The member pointers list the
    // library signals that can alter a getter here; a new getter that reads another property needs
    // its signal added, or QML keeps showing the old value.
    if (!bindLibrary(
            m_library, library, this, {},
            {.catalog = {&PhotoCatalog::albumsChanged},
             .cameraUse = {&CameraUse::sessionWizardChanged, &CameraUse::sessionReadyChanged,
                           &CameraUse::cameraRemoteChanged},
             .exports = {&Exports::showExportJobsChanged},
             .importer = {&velmora::Importer::systemOpenChanged},
             .windowRequests = {&MainWindowRequests::copySheetChanged, &MainWindowRequests::cloudAIConsentChanged},
             .questions = {&Questions::alertChanged}},
            [this] {
                // Runs before changed(), so that QML does not read a ready session whose project
                // is empty. If clearing the request makes sessionReadyChanged run this lambda
                // again, the inner run finds no request and does not clear a second time.
                dropSessionReadyWithoutAlbum();
                Q_EMIT changed();
            }))
        return;
    // A newly set library may already hold such a request, and its signals only tell of later
    // changes, so the same check is made once here.
    dropSessionReadyWithoutAlbum();
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

int WindowRequests::copySheet() const {
    // The request is an optional, so "none" needs a number outside the enum: -1. A held value is
    // passed on as its enum number.
    if (!m_library || !m_library->windowRequests()->copySheet()) return -1;
    return int(*m_library->windowRequests()->copySheet());
}

bool WindowRequests::sessionWizard() const { return m_library && m_library->cameraUse()->sessionWizard(); }
bool WindowRequests::sessionReady() const { return m_library && m_library->cameraUse()->sessionReady(); }

QString WindowRequests::sessionReadyProject() const {
    // This guard makes both dereferences below valid: sessionReady() is true only with a library
    // and a held id.
    if (!sessionReady()) return {};
    const Uuid id = *m_library->cameraUse()->sessionReady();
    const Album* project = m_library->catalog().album(id);
    // An album that is not found and one that is no longer live give the same empty text, which is
    // what dropSessionReadyWithoutAlbum looks for.
    return project && project->live ? QString::fromStdString(id.string()) : QString();
}

void WindowRequests::dropSessionReadyWithoutAlbum() {
    // sessionReady() comes first because it also proves m_library is set before the write on the
    // right. An empty project alone would not tell "no request" from "request without a live
    // album".
    if (sessionReady() && sessionReadyProject().isEmpty()) m_library->cameraUse()->setSessionReady(std::nullopt);
}

bool WindowRequests::exportJobs() const { return m_library && m_library->exports()->showExportJobs(); }
bool WindowRequests::cameraRemote() const { return m_library && m_library->cameraUse()->cameraRemote(); }
bool WindowRequests::systemOpen() const { return m_library && m_library->importer()->systemOpen(); }
int WindowRequests::systemOpenCount() const {
    // systemOpen() covers both a missing library and a missing request, so the second read of the
    // optional is valid. A request with three URLs gives 3.
    return systemOpen() ? int(m_library->importer()->systemOpen()->urls.size()) : 0;
}
bool WindowRequests::cloudAIConsent() const { return m_library && m_library->windowRequests()->cloudAIConsent(); }
bool WindowRequests::alert() const { return m_library && m_library->questions()->alert(); }
// The alert getters all go through alert() first, which checks the library and the question
// together; only then may they follow the arrow.
QString WindowRequests::alertTitle() const {
    return alert() ? text(m_library->questions()->alert()->title) : QString();
}
QString WindowRequests::alertMessage() const {
    return alert() ? text(m_library->questions()->alert()->message) : QString();
}
QString WindowRequests::alertConfirm() const {
    return alert() ? text(m_library->questions()->alert()->confirmButton) : QString();
}
QString WindowRequests::alertCancel() const {
    return alert() ? text(m_library->questions()->alert()->cancelButton) : QString();
}
QString WindowRequests::alertAlternative() const {
    return alert() ? text(m_library->questions()->alert()->alternativeButton.value_or("")) : QString();
}
// Tells whether the question has a field at all, not whether it holds text: a field that starts
// empty gives true here and an empty alertField().
bool WindowRequests::alertHasField() const { return alert() && m_library->questions()->alert()->textField; }
QString WindowRequests::alertField() const {
    return alertHasField() ? text(*m_library->questions()->alert()->textField) : QString();
}
bool WindowRequests::alertWarning() const { return alert() && m_library->questions()->alert()->warning; }

void WindowRequests::closeCopySheet() {
    if (m_library) m_library->windowRequests()->setCopySheet(std::nullopt);
}

void WindowRequests::closeSessionWizard() {
    if (m_library) m_library->cameraUse()->setSessionWizard(false);
}

void WindowRequests::closeSessionReady() {
    if (m_library) m_library->cameraUse()->setSessionReady(std::nullopt);
}

void WindowRequests::closeExportJobs() {
    if (m_library) m_library->exports()->setShowExportJobs(false);
}

void WindowRequests::closeCameraRemote() {
    if (!m_library) return;
    // The screen's own close asks about test shots first; a sheet closed any other way throws
    // nothing away.
    m_library->cameraUse()->keepTrialShots();
    // Must stay after keepTrialShots(), so the shots are settled before the remote is closed.
    m_library->cameraUse()->closeCameraRemote();
}

void WindowRequests::closeSystemOpen() {
    if (m_library) m_library->importer()->setSystemOpen(std::nullopt);
}

void WindowRequests::openSessionWizard(int step, const QString& name) {
    if (m_library) m_library->cameraUse()->openSessionWizard(step, name.toStdString());
}

void WindowRequests::acceptCloudAI() {
    if (m_library) m_library->windowRequests()->acceptCloudAI();
}

void WindowRequests::refuseCloudAI() {
    if (m_library) m_library->windowRequests()->setCloudAIConsent(std::nullopt);
}

// The parameter hides the helper text() inside this method, so the helper cannot be called by its
// plain name here.
void WindowRequests::answerAlert(bool confirm, const QString& text) {
    if (m_library) m_library->questions()->answerAlert(confirm, text.toStdString());
}

void WindowRequests::chooseAlertAlternative() {
    if (m_library) m_library->questions()->chooseAlertAlternative();
}

void WindowRequests::openLiveView() {
    if (m_library) m_library->cameraUse()->openLiveView({});
}

bool WindowRequests::guideOpensAtStart(const QStringList& arguments) const {
    // The seen flag counts as false until guideClosed() stores it, and once stored it outranks the
    // arguments.
    if (Library::defaults().boolean(kGuideSeenKey, false)) return false;
    // One "--" argument anywhere is enough to hold the guide back: "velmora" alone lets it open,
    // "velmora --phone" does not. A single dash does not count.
    return std::none_of(arguments.begin(), arguments.end(),
                        [](const QString& argument) { return argument.startsWith(QLatin1String("--")); });
}

void WindowRequests::guideClosed() { Library::defaults().setBoolean(kGuideSeenKey, true); }

// On the home screen one dropped folder "/photos/Wedding" gives a project first named by the day
// and then "Wedding"; two folders, or one file, leave the day's name. On other screens no project
// is made and the items go straight to import.
void WindowRequests::drop(const QList<QUrl>& urls) {
    if (!m_library) return;
    if (m_library->navigation()->screen() == Screen::Home) {
        m_library->projects()->newSession(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        // The new project's id is read back from the catalog and kept in a local copy, so the
        // opening and renaming below work on the same project.
        const std::optional<Uuid> project = m_library->catalog().activeSessionID();
        if (project) m_library->navigation()->openProject(*project);
        // Named by the project this drop made, never by whatever is browsed when the name is known.
        if (project && urls.size() == 1 && !urls.front().isEmpty() && isFolder(urls.front()) &&
            m_library->catalog().album(*project))
            m_library->projects()->rename(*project, lastComponent(urls.front()).toStdString());
    }
    // Imports start last, when a project made by this drop is already open and named. Three items
    // make three calls, and an empty URL is skipped by import().
    for (const QUrl& url : urls) import(url);
}

void WindowRequests::import(const QUrl& url) {
    if (url.isEmpty()) return;
    // A set importer takes the place of the library's own. Both get std::nullopt for the copy
    // choice, so the drop itself decides nothing about copying.
    if (m_importer) {
        m_importer({url}, std::nullopt);
    } else if (m_library) {
        m_library->importer()->importFiles({url}, std::nullopt);
    }
}

}  // namespace velmora::ui

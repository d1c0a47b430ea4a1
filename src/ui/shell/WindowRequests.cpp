#include "WindowRequests.h"

#include "LibraryBinding.h"

#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/LibraryParts.h"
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

bool isFolder(const QUrl& url) {
    return url.path().endsWith(QLatin1Char('/')) || (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir());
}

QString lastComponent(const QUrl& url) {
    QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return QFileInfo(path).fileName();
}

}  // namespace

void WindowRequests::setLibrary(Library* library) {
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
                dropSessionReadyWithoutAlbum();
                Q_EMIT changed();
            }))
        return;
    dropSessionReadyWithoutAlbum();
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

int WindowRequests::copySheet() const {
    if (!m_library || !windowRequestsOf(*m_library).copySheet()) return -1;
    return int(*windowRequestsOf(*m_library).copySheet());
}

bool WindowRequests::sessionWizard() const { return m_library && cameraUseOf(*m_library).sessionWizard(); }
bool WindowRequests::sessionReady() const { return m_library && cameraUseOf(*m_library).sessionReady(); }

QString WindowRequests::sessionReadyProject() const {
    if (!sessionReady()) return {};
    const Uuid id = *cameraUseOf(*m_library).sessionReady();
    const Album* project = catalogOf(*m_library).album(id);
    return project && project->live ? QString::fromStdString(id.string()) : QString();
}

void WindowRequests::dropSessionReadyWithoutAlbum() {
    if (sessionReady() && sessionReadyProject().isEmpty()) cameraUseOf(*m_library).setSessionReady(std::nullopt);
}

bool WindowRequests::exportJobs() const { return m_library && exportsOf(*m_library).showExportJobs(); }
bool WindowRequests::cameraRemote() const { return m_library && cameraUseOf(*m_library).cameraRemote(); }
bool WindowRequests::systemOpen() const { return m_library && importerOf(*m_library).systemOpen(); }
int WindowRequests::systemOpenCount() const {
    return systemOpen() ? int(importerOf(*m_library).systemOpen()->urls.size()) : 0;
}
bool WindowRequests::cloudAIConsent() const { return m_library && windowRequestsOf(*m_library).cloudAIConsent(); }
bool WindowRequests::alert() const { return m_library && questionsOf(*m_library).alert(); }
QString WindowRequests::alertTitle() const {
    return alert() ? text(questionsOf(*m_library).alert()->title) : QString();
}
QString WindowRequests::alertMessage() const {
    return alert() ? text(questionsOf(*m_library).alert()->message) : QString();
}
QString WindowRequests::alertConfirm() const {
    return alert() ? text(questionsOf(*m_library).alert()->confirmButton) : QString();
}
QString WindowRequests::alertCancel() const {
    return alert() ? text(questionsOf(*m_library).alert()->cancelButton) : QString();
}
QString WindowRequests::alertAlternative() const {
    return alert() ? text(questionsOf(*m_library).alert()->alternativeButton.value_or("")) : QString();
}
bool WindowRequests::alertHasField() const { return alert() && questionsOf(*m_library).alert()->textField; }
QString WindowRequests::alertField() const {
    return alertHasField() ? text(*questionsOf(*m_library).alert()->textField) : QString();
}
bool WindowRequests::alertWarning() const { return alert() && questionsOf(*m_library).alert()->warning; }

void WindowRequests::closeCopySheet() {
    if (m_library) windowRequestsOf(*m_library).setCopySheet(std::nullopt);
}

void WindowRequests::closeSessionWizard() {
    if (m_library) cameraUseOf(*m_library).setSessionWizard(false);
}

void WindowRequests::closeSessionReady() {
    if (m_library) cameraUseOf(*m_library).setSessionReady(std::nullopt);
}

void WindowRequests::closeExportJobs() {
    if (m_library) exportsOf(*m_library).setShowExportJobs(false);
}

void WindowRequests::closeCameraRemote() {
    if (!m_library) return;
    // The screen's own close asks about test shots first; a sheet closed any other way throws
    // nothing away.
    cameraUseOf(*m_library).keepTrialShots();
    cameraUseOf(*m_library).closeCameraRemote();
}

void WindowRequests::closeSystemOpen() {
    if (m_library) importerOf(*m_library).setSystemOpen(std::nullopt);
}

void WindowRequests::openSessionWizard(int step, const QString& name) {
    if (m_library) cameraUseOf(*m_library).openSessionWizard(step, name.toStdString());
}

void WindowRequests::acceptCloudAI() {
    if (m_library) windowRequestsOf(*m_library).acceptCloudAI();
}

void WindowRequests::refuseCloudAI() {
    if (m_library) windowRequestsOf(*m_library).setCloudAIConsent(std::nullopt);
}

void WindowRequests::answerAlert(bool confirm, const QString& text) {
    if (m_library) questionsOf(*m_library).answerAlert(confirm, text.toStdString());
}

void WindowRequests::chooseAlertAlternative() {
    if (m_library) questionsOf(*m_library).chooseAlertAlternative();
}

void WindowRequests::openLiveView() {
    if (m_library) cameraUseOf(*m_library).openLiveView({});
}

bool WindowRequests::guideOpensAtStart(const QStringList& arguments) const {
    if (libraryDefaults().boolean(kGuideSeenKey, false)) return false;
    return std::none_of(arguments.begin(), arguments.end(),
                        [](const QString& argument) { return argument.startsWith(QLatin1String("--")); });
}

void WindowRequests::guideClosed() { libraryDefaults().setBoolean(kGuideSeenKey, true); }

void WindowRequests::drop(const QList<QUrl>& urls) {
    if (!m_library) return;
    if (navigationOf(*m_library).screen() == Screen::Home) {
        projectsOf(*m_library).newSession(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        const std::optional<Uuid> project = catalogOf(*m_library).activeSessionID();
        if (project) navigationOf(*m_library).openProject(*project);
        // Named by the project this drop made, never by whatever is browsed when the name is known.
        if (project && urls.size() == 1 && !urls.front().isEmpty() && isFolder(urls.front()) &&
            catalogOf(*m_library).album(*project))
            projectsOf(*m_library).rename(*project, lastComponent(urls.front()).toStdString());
    }
    for (const QUrl& url : urls) import(url);
}

void WindowRequests::import(const QUrl& url) {
    if (url.isEmpty()) return;
    if (m_importer) {
        m_importer({url}, std::nullopt);
    } else if (m_library) {
        importerOf(*m_library).importFiles({url}, std::nullopt);
    }
}

}  // namespace velmora::ui

/*
 * Sums up exports, thumbnails and the two upload services as figures and lines for the toolbar.
 * Nothing derived is stored: each getter reads its source when called, and the sources' signals
 * are passed on as changed(). Setting a source also sends sourcesChanged(), since the source
 * properties notify through that one. A missing source reads as idle, so the getters work in any
 * order of setting. The actions at the end write to the sources, not to this object.
 */
#include "workspace/ActivityState.h"

#include "kit/QtText.h"

#include "delivery/UploadStatus.h"
#include "library/Screens.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

// Gives a shared empty state when the service was not set or has been deleted, which the QPointer
// notices. The callers can then read fields without a null test, and the returned reference stays
// valid.
const UploadStatus::State& stateOf(const QPointer<UploadStatus>& status) {
    static const UploadStatus::State kNone;
    return status ? status->state() : kNone;
}

}  // namespace

UploadStatus* ActivityState::nimbra() const { return m_nimbra; }
UploadStatus* ActivityState::drive() const { return m_drive; }

void ActivityState::watch(UploadStatus* status) {
    if (status) connect(status, &UploadStatus::changed, this, &ActivityState::changed);
}

void ActivityState::setExports(Exports* exports) {
    // A false result ends the setter with no signal sent and no further connection made.
    if (!m_exports.hold(exports)) return;
    m_exports.follow({&Exports::exportJobsChanged}, this, &ActivityState::changed);
    Q_EMIT sourcesChanged();
    Q_EMIT changed();
}

void ActivityState::setRendering(Rendering* rendering) {
    if (!m_rendering.hold(rendering)) return;
    m_rendering.follow({&Rendering::thumbnailsPendingChanged}, this, &ActivityState::changed);
    Q_EMIT sourcesChanged();
    Q_EMIT changed();
}

void ActivityState::setNavigation(Navigation* navigation) {
    // Only sourcesChanged() is sent, because no figure or line is derived from the navigation.
    if (m_navigation.hold(navigation)) Q_EMIT sourcesChanged();
}

void ActivityState::setNimbra(UploadStatus* status) {
    // Without this the former service would go on triggering changed(). It also keeps setting the
    // same service twice from leaving two connections.
    if (m_nimbra) disconnect(m_nimbra, nullptr, this, nullptr);
    m_nimbra = status;
    watch(m_nimbra);
    Q_EMIT sourcesChanged();
    Q_EMIT changed();
}

void ActivityState::setDrive(UploadStatus* status) {
    if (m_drive) disconnect(m_drive, nullptr, this, nullptr);
    m_drive = status;
    watch(m_drive);
    Q_EMIT sourcesChanged();
    Q_EMIT changed();
}

int ActivityState::thumbnailsPending() const { return m_rendering ? m_rendering->thumbnailsPending() : 0; }

QString ActivityState::thumbnailsToolTip() const {
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tạo xem trước %n ảnh"), thumbnailsPending()));
}

bool ActivityState::hasExportProgress() const { return m_exports && m_exports->exportProgress().has_value(); }

int ActivityState::exportDone() const {
    // The optional is read once into a local, so the test and the value come from the same
    // progress. Without progress this is 0, as is exportTotal(), while progressTotal() stays at
    // least 1.
    const auto progress = m_exports ? m_exports->exportProgress() : std::nullopt;
    return progress ? progress->done : 0;
}

int ActivityState::exportTotal() const {
    const auto progress = m_exports ? m_exports->exportProgress() : std::nullopt;
    return progress ? progress->total : 0;
}

bool ActivityState::allPaused() const {
    if (!m_exports) return true;
    const auto& jobs = m_exports->exportJobs();
    // One running job is enough for false: of three jobs with two paused, the answer is false.
    // std::all_of is true for an empty list.
    return std::all_of(jobs.begin(), jobs.end(), [](const auto& job) { return job->paused(); });
}

// Drive counts by its running flag, Nimbra by its queue. Three queued Drive jobs that are not
// running give pending() 3 but, with no Nimbra queue, uploading() false.
bool ActivityState::uploading() const { return stateOf(m_drive).running || stateOf(m_nimbra).queued > 0; }

int ActivityState::pending() const { return stateOf(m_drive).queued + stateOf(m_nimbra).queued; }

QString ActivityState::problem() const {
    if (const auto& error = stateOf(m_drive).lastError) return text(*error);
    if (const auto& error = stateOf(m_nimbra).lastError) return text(*error);
    return {};
}

QString ActivityState::statusSymbol() const {
    // A failure comes before the queue: with an error and five jobs pending, the warning symbol
    // shows.
    if (!problem().isEmpty()) return QStringLiteral("exclamationmark.icloud");
    return pending() == 0 ? QStringLiteral("tray.full") : QStringLiteral("icloud.and.arrow.up");
}

QString ActivityState::toolTip() const {
    const QString failure = problem();
    return failure.isEmpty() ? say(QT_TRANSLATE_NOOP("Velmora", "Xuất & tải lên: đang xuất, Nimbra, Google Drive"))
                             : failure;
}

QString ActivityState::pauseTitle() const {
    // Reads the same allPaused() as togglePause(), so the title names what the next press does.
    return allPaused() ? say(QT_TRANSLATE_NOOP("Velmora", "Tiếp tục")) : say(QT_TRANSLATE_NOOP("Velmora", "Tạm dừng"));
}

QString ActivityState::nimbraLine() const {
    const UploadStatus::State& nimbra = stateOf(m_nimbra);
    // The queue is tested first: 2 queued and 5 sent reads as uploading 2. Only with an empty
    // queue does the sent count choose between "nothing yet" (0) and "finished".
    if (nimbra.queued > 0)
        return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh…"), nimbra.queued));
    if (nimbra.sent == 0) return say(QT_TRANSLATE_NOOP("Velmora", "Chưa tải gì lên"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Đã tải xong"));
}

QString ActivityState::nimbraProblem() const { return text(stateOf(m_nimbra).lastError.value_or("")); }

QString ActivityState::driveLine() const {
    const UploadStatus::State& drive = stateOf(m_drive);
    // A missing connection hides the queue: 4 queued jobs on an unconnected account still give the
    // connection line.
    if (!drive.connected) return say(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối — Cài đặt › Tài khoản & dịch vụ"));
    if (drive.queued > 0) {
        // The service's own activity text, when it has one, replaces the plain count.
        if (drive.activity) return text(*drive.activity);
        return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh…"), drive.queued));
    }
    return say(QT_TRANSLATE_NOOP("Velmora", "Đã tải xong · %@"), {drive.account.value_or("")});
}

QString ActivityState::driveProblem() const { return text(stateOf(m_drive).lastError.value_or("")); }

void ActivityState::togglePause() {
    // With one of three jobs still running allPaused() is false, so true is passed and every job
    // pauses; the next press passes false and resumes them.
    if (m_exports) m_exports->pauseAllExports(!allPaused());
}

void ActivityState::retryNimbra() {
    if (m_nimbra) m_nimbra->retry();
}

void ActivityState::retryDrive() {
    if (m_drive) m_drive->retry();
}

void ActivityState::showHistory() {
    if (!m_exports) return;
    // The tab is chosen before the window is shown, so it does not first appear on another tab.
    m_exports->setExportSheetTab(Exports::ExportSheetTab::Finished);
    m_exports->setShowExportJobs(true);
}

void ActivityState::showNimbraManager() {
    // The export window is closed before the screen changes, so it does not stay over the manager.
    // Each step is skipped on its own when its source is missing.
    if (m_exports) m_exports->setShowExportJobs(false);
    if (m_navigation) m_navigation->setScreen(Screen::Nimbra);
}

}  // namespace velmora::ui

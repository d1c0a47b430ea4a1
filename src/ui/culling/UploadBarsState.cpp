/*
 * Turns the stages of an upload run into counts, the counts into the texts and progress of a bar,
 * and the stale uploads into a number. The signals followed in the setters lead to refresh(),
 * which computes all of it again and emits changed(). refresh() also compares the run's finished
 * state with the one it saw last, to start the timer that clears a clean finish.
 */
#include "culling/UploadBarsState.h"

#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <set>

namespace velmora::ui {

UploadBarsState::Counts UploadBarsState::count(const std::vector<RefreshStage>& stages) {
    Counts counts;
    counts.total = int(stages.size());
    for (const RefreshStage stage : stages) {
        // `continue` skips the increment after the switch and `break` reaches it, so failed and
        // stopped photos count as past their export too. Waiting, Exporting, Uploading and Done
        // give total 4 and exported 2.
        switch (stage) {
        case RefreshStage::Waiting: ++counts.waiting; continue;
        case RefreshStage::Exporting: ++counts.exporting; continue;
        case RefreshStage::Exported: break;
        case RefreshStage::Uploading: ++counts.uploading; break;
        case RefreshStage::Done: ++counts.done; break;
        case RefreshStage::Failed:
        case RefreshStage::Stopped: ++counts.failed; break;
        }
        ++counts.exported;
    }
    return counts;
}

void UploadBarsState::setUploads(Uploads* uploads) {
    // The four setters work alike: when hold() returns false nothing is connected or announced,
    // otherwise the part's signals are tied to refresh() and partMoved() brings the state up to
    // date at once.
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::uploadsChanged}, this, &UploadBarsState::refresh);
    partMoved();
}

void UploadBarsState::setExports(Exports* exports) {
    if (!m_exports.hold(exports)) return;
    m_exports.follow({&Exports::exportJobsChanged}, this, &UploadBarsState::refresh);
    partMoved();
}

void UploadBarsState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &UploadBarsState::refresh);
    partMoved();
}

void UploadBarsState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged}, this, &UploadBarsState::refresh);
    partMoved();
}

void UploadBarsState::partMoved() {
    // Without this, a run that is already finished in the new part could pass for one that
    // finished just now, and the timer would clear it.
    m_wasFinished.reset();
    Q_EMIT partsChanged();
    refresh();
}

// The album the grid browses; none for any other source.
const Album* UploadBarsState::browsedAlbum() const {
    if (!m_browsing || !m_catalog) return nullptr;
    const LibrarySource& source = m_browsing->source();
    return source.kind == LibrarySource::Kind::Album ? m_catalog->album(source.albumID) : nullptr;
}

bool UploadBarsState::runShown() const { return m_uploads && m_uploads->uploadRun().has_value(); }

void UploadBarsState::refresh() {
    m_counts = m_uploads ? count(m_uploads->refreshStages()) : Counts{};
    m_look = describe(m_counts);
    m_staleCount = 0;
    if (m_uploads) {
        const std::vector<Uuid> candidates = m_uploads->staleUploads(browsedAlbum());
        std::set<Uuid> running;
        // Photos of an unfinished run are not counted as stale, nor are those being refreshed: 5
        // candidates with 2 of them in the run give 3. Once the run has finished, its photos count
        // again if they are still candidates.
        if (const auto& run = m_uploads->uploadRun(); run && !finished())
            running.insert(run->ids.begin(), run->ids.end());
        m_staleCount = int(std::count_if(candidates.begin(), candidates.end(), [&](const Uuid& id) {
            return !m_uploads->refreshingUploads().contains(id) && !running.contains(id);
        }));
    }
    if (!runShown()) {
        m_wasFinished.reset();
    } else {
        const bool now = finished();
        // Only the step from unfinished to finished starts the timer. The next refresh of the same
        // finished run finds true in m_wasFinished and starts no second one.
        if (m_wasFinished && !*m_wasFinished && now && m_counts.failed == 0) closeLater(m_uploads->uploadRun()->ids);
        m_wasFinished = now;
    }
    Q_EMIT changed();
}

// A clean finish goes by itself, unless the export queue is being looked at or another run
// has taken the place of this one meanwhile.
void UploadBarsState::closeLater(std::vector<Uuid> ids) {
    // With `this` as context the timer dies with the object, and the QPointers turn null if a part
    // is destroyed during the delay.
    QTimer::singleShot(m_closeDelay, this,
                       [uploads = QPointer<Uploads>(m_uploads.get()), exports = QPointer<Exports>(m_exports.get()),
                        ids = std::move(ids)] {
                           if (!uploads || (exports && exports->showExportJobs())) return;
                           const auto& run = uploads->uploadRun();
                           if (!run || run->ids != ids) return;
                           uploads->setUploadRun(std::nullopt);
                       });
}

UploadBarsState::Look UploadBarsState::describe(const Counts& c) {
    Look look;
    const std::string done = std::to_string(c.done);
    const std::string total = std::to_string(c.total);
    // Zero counts are finished as well (0 + 0 == 0), so this branch also gives the look while
    // there is no run.
    if (c.finished()) {
        look.symbol =
            c.failed > 0 ? QStringLiteral("exclamationmark.icloud.fill") : QStringLiteral("checkmark.icloud.fill");
        look.tone = c.failed > 0 ? QStringLiteral("warning") : QStringLiteral("success");
        look.title = say(QT_TRANSLATE_NOOP("Velmora", "Đã cập nhật %lld/%lld ảnh lên cloud"), {done, total});
        if (c.failed > 0)
            look.subtitle = QString::fromStdString(
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh chưa lên, vẫn chờ Cập nhật"), c.failed));
    } else {
        look.symbol = QStringLiteral("arrow.triangle.2.circlepath.icloud");
        look.tone = QStringLiteral("accent");
        look.title = say(QT_TRANSLATE_NOOP("Velmora", "Đang cập nhật lên cloud · %lld/%lld"), {done, total});
        look.canStop = c.waiting + c.exporting > 0;
        // While exports remain this names the photo being worked on: 1 exported of 4 shows 2/4.
        look.subtitle = look.canStop ? say(QT_TRANSLATE_NOOP("Velmora", "Đang xuất lại ảnh %lld/%lld"),
                                           {std::to_string(std::min(c.exported + 1, c.total)), total})
                                     : QString::fromStdString(localizedCount(
                                           QT_TRANSLATE_N_NOOP("Velmora", "Đang tải lên %n ảnh"), c.uploading));
    }
    // A done photo is in both counts and gives 2; a failed one is only in `exported` and gives 1.
    // So 3 done and 1 failed of 4 end at 7 of 8. An empty run gets a total of 1, which keeps the
    // range from being zero.
    look.progress = c.done + c.exported;
    look.progressTotal = c.total > 0 ? 2 * c.total : 1;
    return look;
}

QString UploadBarsState::staleTitle() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã chỉnh lại"), m_staleCount));
}

void UploadBarsState::showDetails() {
    if (!m_exports) return;
    // The tab is set before the sheet shows. While the sheet is open, a pending closeLater()
    // leaves the run in place.
    m_exports->setExportSheetTab(Exports::ExportSheetTab::Running);
    m_exports->setShowExportJobs(true);
}

void UploadBarsState::stop() {
    if (m_uploads) m_uploads->stopUploadRun();
}

void UploadBarsState::close() {
    if (m_uploads) m_uploads->setUploadRun(std::nullopt);
}

void UploadBarsState::updateStale() {
    if (m_uploads) m_uploads->updateStaleUploads(browsedAlbum());
}

}  // namespace velmora::ui

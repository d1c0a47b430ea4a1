#pragma once

#include "delivery/ExportQueue.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveGallery.h"
#include "library/ExportUploads.h"
#include "library/PhotoItem.h"
#include "service/Api.h"
#include "util/Uuid.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class BrowsingState;
class Desktop;
class ImportSettingsStore;
class LiveShare;
class Navigation;
class PhotoCatalog;
class PhotoLoading;
struct Album;

// The export jobs of the library and what happens to their files: the queue that runs them with
// the library's names, folders and loads, the history and settings, the export jobs window's
// requests, and the hand-off of finished files to Google Photos, Google Drive and the cloud
// albums. Main thread only.
class Exports : public QObject {
    Q_OBJECT
    // The export sheet's next tab; -1 for none.
    Q_PROPERTY(int exportSheetTab READ exportSheetTabValue NOTIFY exportSheetTabChanged)

public:
    // The parts it exports from, all of which outlive it; finished files go to `uploads`.
    // `desktop` is the library's slot, which tests fill with their own.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        Navigation& navigation;
        PhotoLoading& loading;
        ImportSettingsStore& importSettings;
        const std::shared_ptr<Desktop>& desktop;
        ExportUploads& uploads;
    };
    explicit Exports(Parts parts);
    ~Exports() override;

    ExportQueue& queue() { return *m_queue; }
    // Bytes that the analyses kept with photos for their later exports may take together; the
    // oldest go past it. A share of the machine's memory unless set.
    void setAnalysisBudget(std::size_t bytes);
    // How many photos the exports decoded and analysed for their renders so far: a later export
    // of photos whose analyses are still kept adds none.
    int analysesMade() const;

    // A new export job of the photos with the current export settings, started at once; none
    // for an empty list. Silent jobs are never listed, counted or recorded.
    std::shared_ptr<ExportJob> exportPhotos(const std::vector<PhotoRef>& photos, ExportJob::Flags flags);
    // The visible unfinished jobs, in creation order.
    const std::vector<std::shared_ptr<ExportJob>>& exportJobs() const { return m_queue->jobs(); }
    // What the export queue's renders and the loads beside them may hold together on this machine.
    std::size_t exportBudget() const { return m_exportBudget; }
    // The photos whose exports are in flight or made ahead: the decoded data their renders read stays.
    std::set<Uuid> photosInFlight() const;
    // Lists a job made elsewhere without running it.
    void addExportJob(std::shared_ptr<ExportJob> job) { m_queue->list(std::move(job)); }
    using ExportProgress = ExportQueue::Progress;
    // Summed over the visible jobs; none while there is none.
    std::optional<ExportProgress> exportProgress() const { return m_queue->progress(); }
    // Pauses or resumes every visible job; resuming starts waiting photos again.
    void pauseAllExports(bool paused) { m_queue->pauseAll(paused); }
    void resumeExport(ExportJob& job) { m_queue->resume(job); }
    void stopExport(ExportJob& job, std::size_t index) { m_queue->stop(job, index); }
    // Waiting photos of the job are skipped; photos in flight run to their end.
    void cancelExport(ExportJob& job) { m_queue->cancel(job); }
    const std::vector<ExportRecord>& exportHistory() const { return m_queue->history(); }
    void deleteExportRecord(const Uuid& id) { m_queue->deleteRecord(id); }
    const ExportSettings& exportSettings() const { return m_queue->settings(); }
    void setExportSettings(ExportSettings settings) { m_queue->setSettings(std::move(settings)); }
    // Asks the desktop for a folder; a confirmed one becomes the fixed export folder (and is
    // stored), a cancel changes nothing.
    void chooseExportFolder();
    // Shows a folder of written files in the file manager.
    void revealFolder(const std::filesystem::path& folder) const;
    // The browsed project, else the first project holding the first photo.
    const Album* project(const std::vector<PhotoRef>& photos) const;
    // The fixed export folder, else the exports folder in the photo's project folder, else in the
    // import root: an existing "Xuat" or "Export", else a new one named in the user's language.
    std::filesystem::path exportFolder(const PhotoRef& photo) const;

    // The export jobs window and the tab its sheet opens on next (the sheet clears the tab).
    bool showExportJobs() const { return m_showExportJobs; }
    void setShowExportJobs(bool show);
    // Not a QML enum: its Nimbra would clash with the screen's.
    enum class ExportSheetTab { Running, Finished, Upload, Nimbra };
    const std::optional<ExportSheetTab>& exportSheetTab() const { return m_exportSheetTab; }
    void setExportSheetTab(std::optional<ExportSheetTab> tab);

    // Where finished exports go beyond their files (ExportHandOff.cpp): Google Photos, the
    // project's cloud album and Google Drive, as the job asked; photos of no project go to
    // Google under `looseAlbumID` and "Ảnh khác".
    void afterExport(const std::vector<ExportedPhoto>& files, const std::vector<PhotoRef>& photos, bool silent,
                     bool upload, bool toNimbra, bool toPhotos, const std::set<Uuid>& sentEarly);
    static const Uuid& looseAlbumID();
    // The project's automatic upload of every export to Google Drive.
    void setGoogleDriveAuto(bool on, const Uuid& project);

    // Exported files sent to a cloud album (ExportAlbums.cpp) --------------------------------------
    // To the project's live album, else its delivered album, made first when it has neither.
    void sendToNimbra(const std::vector<ExportedPhoto>& files, const Uuid& project,
                      std::optional<LiveAlbumOptions> options = std::nullopt);
    // To the project that bears the title, else to the album made for these files' folders, else to
    // a new album made with the options. Tells in the status line; never throws.
    QCoro::Task<> uploadExported(std::vector<std::filesystem::path> files, std::string title,
                                 std::optional<LiveAlbumOptions> options);
    // The album uploadExported would send these files to; none when it would make one.
    std::optional<LiveGallery> exportUploadAlbum(const std::vector<std::filesystem::path>& files,
                                                 const std::string& title) const;
    // The files that can go to an album (JPEG, HEIC, PNG, TIFF that exist), in their order.
    static std::vector<std::filesystem::path> uploadable(const std::vector<std::filesystem::path>& files);
    // The files' folders, each once, sorted and joined by "|".
    static std::string folderKey(const std::vector<std::filesystem::path>& files);

Q_SIGNALS:
    // A job was added, ended or changed (progress, pause).
    void exportJobsChanged();
    void exportHistoryChanged();
    void exportSettingsChanged();
    void showExportJobsChanged();
    void exportSheetTabChanged();
    // A render that takes the whole export budget is about to start alone (a group portrait's
    // retouch): the caches make room for it.
    void renderAloneStarting();

private:
    class Host;

    int exportSheetTabValue() const { return m_exportSheetTab ? int(*m_exportSheetTab) : -1; }
    // Whether a live album waits for the photo's export to send it.
    bool awaitsExport(const Uuid& photo) const;
    QCoro::Task<> sendToNimbraTask(std::vector<ExportedPhoto> files, Uuid project,
                                   std::optional<LiveAlbumOptions> options);
    // A new album for edited photos: with options as chosen (and remembered), else 30 days, no PIN.
    QCoro::Task<API::Reply<LiveGallery>> createEditedAlbum(std::string title, std::optional<LiveAlbumOptions> options);
    // The first project whose name is the title, canonically equal Unicode forms alike.
    const Album* projectTitled(const std::string& title) const;
    // A written file as the photo the export history says it was made from, else as a loose file.
    ExportedPhoto exportedFile(const std::filesystem::path& file) const;
    void queueExported(const std::vector<ExportedPhoto>& files, const LiveGallery& gallery, bool storePrints);

    Parts m_parts;
    const std::size_t m_exportBudget;
    ExportUploads& m_uploads;
    bool m_showExportJobs = false;
    std::optional<ExportSheetTab> m_exportSheetTab;
    std::unique_ptr<Host> m_host;
    // After the host: it goes first, while everything its jobs use is there.
    std::unique_ptr<ExportQueue> m_queue;
};

}  // namespace velmora

#pragma once

#include "delivery/LiveGallery.h"
#include "edit/Preset.h"
#include "library/AlbumLink.h"
#include "library/FileProgress.h"
#include "library/ImportRequest.h"
#include "library/ImportSettings.h"
#include "library/PhotoItem.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

class BrowsingState;
class Culling;
class Desktop;
class ImportSettingsStore;
class MainLoop;
class Navigation;
class PhotoCatalog;
class PresetUse;
class Projects;
class Questions;
class Rendering;
class SelectionState;
struct LibraryOptions;

// How files reach the library: the import settings, imports from disk (the folder walk, the
// RAW+JPEG question, copies into the project's "Goc" folder or references in place), the RAW+JPEG
// choice of a project, and the files the system opens, waiting for their project. Imports run on
// the import worker: the folder walk, copies and metadata reads there, the photos registered here
// batch by batch as they come. Main thread only.
class Importer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pendingPickToEdit READ pendingPickToEdit WRITE setPendingPickToEdit NOTIFY pendingPickToEditChanged)

public:
    // The parts it imports through, all of which outlive it.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        SelectionState& selection;
        Navigation& navigation;
        Culling& culling;
        Questions& questions;
        Projects& projects;
        PresetUse& presets;
        Rendering& rendering;
        ImportSettingsStore& settings;
        MainLoop& loop;
        // The file operations of the copies, the hand-over of copied files and the step hook.
        const LibraryOptions& options;
        // The library's slot of the file chooser, which tests may fill with their own.
        const std::shared_ptr<Desktop>& desktop;
        // Asked at quit: the import worker stops at its next file.
        std::stop_token stop;
    };
    Importer(Parts parts, QObject* parent);
    ~Importer() override;

    // Settings ---------------------------------------------------------------------------------------
    const ImportSettings& importSettings() const;
    // Stores the settings (the camera takes its file types from them).
    void setImportSettings(ImportSettings settings);
    // The import preset of new camera shots; none unless the next effect is the preset.
    std::optional<Preset> tetherPreset() const;

    // Import from disk -------------------------------------------------------------------------------
    // Imports files and folders (searched for photos); copy: none when the caller made no choice.
    void importFiles(const QList<QUrl>& urls, std::optional<bool> copy);
    // The import command of the menus, the grid and the canvas: asks for photos or folders (no
    // videos) and imports what was chosen, the import settings deciding on copies. Returns at once.
    void pickAndImport();
    // The quick edit of the home screen: as pickAndImport, but what is chosen opens in the edit
    // view; a cancelled chooser takes the mark back so a later import is an ordinary one.
    void pickToEdit();
    // "Nhập ảnh / thư mục…" of the import command.
    static std::string importTitle();
    using ImportRequest = velmora::ImportRequest;
    // Local files only; the folder walk runs on the import worker, the RAW+JPEG question follows here.
    void importInto(const QList<QUrl>& urls, ImportRequest request);
    bool importRunning() const { return m_importJobs > 0; }
    // Of the copy and read step: files and bytes done of the whole import.
    const std::optional<FileProgress>& importProgress() const { return m_importProgress; }
    // Stops every import at its next file; what was imported so far stays imported.
    void cancelImport();
    // The next files picked for import open in the edit view (the quick edit of the home screen).
    bool pendingPickToEdit() const { return m_pendingPickToEdit; }
    void setPendingPickToEdit(bool pending);

    // Folders searched recursively (hidden entries skipped) for image files; other paths are kept
    // when their extension is an image extension, whether or not they exist.
    static std::vector<std::filesystem::path> imageFiles(const std::vector<std::filesystem::path>& urls);
    // Paths without extension (case kept) that name both a RAW and a non-RAW file.
    static int rawJPEGPairs(const std::vector<std::filesystem::path>& files);
    // One file per path without extension: the first whose RAW-ness is `preferRAW`, else the
    // first. The order of the result is not defined.
    static std::vector<std::filesystem::path> dropRAWDuplicates(const std::vector<std::filesystem::path>& files,
                                                                bool preferRAW);
    // Folder path -> names in it, listed once per caller run.
    using FolderListings = std::unordered_map<std::string, std::vector<std::string>>;
    // The file of the other kind (RAW or not) beside this one with the same name, case ignored.
    static std::optional<std::filesystem::path> pairFile(const std::filesystem::path& of, FolderListings& listings);
    // How many of the files have a partner of the other kind beside them.
    static int pairCount(const std::vector<std::filesystem::path>& files);
    // Switches the project's RAW+JPEG pairs to the JPEG (or RAW) file and records the choice.
    void setPreferJPEG(bool useJPEG, const Uuid& project);

    // Files opened from the system -------------------------------------------------------------------
    // Files and folders waiting for the photographer to choose their project.
    struct SystemOpen {
        Uuid id;
        QList<QUrl> urls;  // in arrival order, without duplicates
        // The folder the files belong to: the one folder opened, else the one folder holding
        // every file; none for files from several folders.
        std::optional<std::filesystem::path> folder() const;
        friend bool operator==(const SystemOpen&, const SystemOpen&) = default;
    };
    // The one entry for what the system opens: album links open their album; one photo the
    // library holds opens in the edit view; other files become the pending `systemOpen` request.
    void openFromSystem(const QList<QUrl>& urls);
    const std::optional<SystemOpen>& systemOpen() const { return m_systemOpen; }
    // A user close of the open sheet clears the request.
    void setSystemOpen(std::optional<SystemOpen> request);
    // The open sheet's "new project": the project of the request's folder (made, without a new
    // folder, when none has it), or a new project named `newProjectName` for files from several
    // folders; then the files are added in place. The active project stays what it was.
    void addSystemOpen(SystemOpen request, const std::string& newProjectName);
    // The open sheet's existing project: opened, and the files added once its screen shows (a
    // project whose folder is gone is refused and the request waits).
    void addSystemOpen(SystemOpen request, const Uuid& project);
    // Clears the request and adds its files, in place, to the open project; one photo opens.
    void finishSystemOpen(SystemOpen request);
    // Freshly copied originals, opened as if from the file manager a moment later.
    void editCopied(const QList<QUrl>& files);

Q_SIGNALS:
    void importSettingsChanged();
    void importProgressChanged();
    void pendingPickToEditChanged();
    void systemOpenChanged();
    // The active project was set back or moved by an import or a system open.
    void activeSessionSet();
    // Photos just imported into a project whose live album is on.
    void liveShareWanted(const std::vector<PhotoRef>& photos, const LiveGallery& gallery);
    // Photos now on their RAW or JPEG partner file; then, when the current photo is among them,
    // currentFileSwitched.
    void filesSwitched(const std::vector<Uuid>& photos);
    void currentFileSwitched();
    // A client album link the system opened.
    void albumLinkOpened(const AlbumLink& link);

private:
    // One file as the import worker left it.
    struct ImportedFile {
        enum class Kind { Placed, AlreadyThere, Failed, Damaged };
        Kind kind = Kind::Failed;
        std::filesystem::path file;
        std::optional<PhotoMeta> meta;
        std::string problem;  // Damaged: why, in the user's words
    };
    // What one import gathered so far, on the main thread.
    struct ImportRun {
        Uuid batch;
        std::optional<Uuid> album;  // the browsed project or manual album the photos join
        bool openEditor = false;
        std::vector<PhotoRef> imported;
        long long failures = 0;
        long long alreadyThere = 0;
        // Photos kept where they are but not taken in as good copies: "IMG_1.JPG (tệp bị cắt ngắn)".
        std::vector<std::string> damaged;
    };

    // The project a quick edit makes; returns the project that was active before.
    std::optional<Uuid> useQuickProject();
    void importWalked(const std::vector<std::filesystem::path>& files, int pairs, ImportRequest request);
    void importPicked(const std::vector<std::filesystem::path>& files, ImportRequest request, bool useJPEG);
    void importResolved(const std::vector<std::filesystem::path>& files, ImportRequest request, bool openEditor);
    void applyImportBatch(std::uint64_t run, std::vector<ImportedFile> batch, FileProgress progress);
    void finishImport(std::uint64_t run);
    void finishImportRun(ImportRun run);
    void setImportProgress(std::optional<FileProgress> progress);
    void setActiveSession(std::optional<Uuid> id);
    void passStep(std::string_view step) const;

    Parts m_parts;
    ImportSettingsStore& m_settings;
    std::map<std::uint64_t, ImportRun> m_importRuns;
    std::uint64_t m_lastImportRun = 0;
    int m_importJobs = 0;
    std::optional<FileProgress> m_importProgress;
    std::stop_source m_importCancel;
    bool m_pendingPickToEdit = false;
    std::optional<SystemOpen> m_systemOpen;
    // Last: it stops first, while what its work uses is still there.
    DispatchQueue m_importQueue{"velmora.import"};
};

}  // namespace velmora

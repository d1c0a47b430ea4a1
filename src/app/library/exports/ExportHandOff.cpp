// The hand-off of an export job's files to the destinations it asked for: Google Photos, the
// project's cloud album and Google Drive.
#include "library/Exports.h"

#include "delivery/GoogleDrive.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "util/Localized.h"

namespace velmora {

// One fixed id that stands in for the project when photos belong to none, so their Google uploads
// share one destination key. The literal must stay a valid UUID, since the parse result is
// dereferenced unchecked.
const Uuid& Exports::looseAlbumID() {
    static const Uuid id = *Uuid::parse("5E7F1A0E-0000-4000-8000-000000000001");
    return id;
}

// `exported` holds the files that were written, `photos` the whole job. The destinations are
// handled in turn and each message replaces the one before, so the last one set is what the user
// sees.
void Exports::afterExport(const std::vector<ExportedPhoto>& exported, const std::vector<PhotoRef>& photos, bool,
                          bool upload, bool toNimbra, bool toPhotos, const std::set<Uuid>& sentEarly) {
    if (exported.empty()) return;
    std::vector<std::filesystem::path> files;
    for (const ExportedPhoto& photo : exported) files.push_back(photo.file);
    const Album* project = this->project(photos);
    const Uuid projectID = project ? project->id : looseAlbumID();
    const std::string projectName = project ? project->name : localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh khác"));
    GoogleDrive* google = m_uploads.googleDrive();
    // Also covers the null pointer, so every use of `google` below has to stay behind this check.
    const bool connected = google && google->tokens();

    if (toPhotos) {
        // Being connected is not enough here: Google Photos needs its own grant, and without it
        // the user gets the not-connected message.
        if (connected && google->photosGranted()) {
            google->enqueue(files, projectID, projectName, true);
            m_parts.navigation.setLastMessage(
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh lên Google Photos"), files.size()));
        } else {
            m_parts.navigation.setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối Google Photos — ảnh đã xuất nhưng chưa tải lên")));
        }
    }

    if (toNimbra) {
        if (!project) {
            m_parts.navigation.setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Chỉ ảnh trong một dự án mới tải lên Nimbra được")));
        } else {
            std::vector<ExportedPhoto> kept;
            for (const ExportedPhoto& photo : exported) {
                const auto id = Uuid::parse(photo.uid);
                // Skips photos already sent while the job ran and those a live album is waiting
                // for, which would otherwise be queued twice. Of 10 files with 3 sent early and 1
                // awaited, 6 go out here.
                if (id && (sentEarly.contains(*id) || awaitsExport(*id))) continue;
                kept.push_back(photo);
            }
            // When nothing is left to send, the message counts the early ones, so the user still
            // learns of the upload.
            if (!kept.empty()) sendToNimbra(kept, project->id);
            else if (!sentEarly.empty())
                m_parts.navigation.setLastMessage(localizedCount(
                    QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh đã chỉnh lên Nimbra"), sentEarly.size()));
        }
    }

    if (!project) {
        if (upload && connected) google->enqueue(files, looseAlbumID(), projectName, false);
        return;
    }
    // Drive runs when the job asked for it or the project has automatic upload on; an unset choice
    // counts as off.
    if (!upload && !project->googleDriveAuto.value_or(false)) return;
    if (!connected) {
        // Only an explicit request is told about the missing connection; an automatic upload ends
        // quietly.
        if (upload)
            m_parts.navigation.setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối Google Drive — ảnh đã xuất nhưng chưa tải lên")));
        return;
    }
    const Uuid id = project->id;
    const std::string name = project->name;
    google->enqueue(files, id, name, false);
    // Only photos whose file was written: a failed one keeps its old print and stays out of date.
    std::set<std::string> written;
    for (const ExportedPhoto& file : exported) written.insert(file.uid);
    // Works on a copy of all prints and stores it back whole, so the entries of photos outside
    // this job are kept.
    auto prints = google->prints();
    for (const PhotoRef& photo : photos)
        if (written.contains(photo->id.string()))
            prints[photo->id.string()] = LiveShare::fingerprint(photo->settings());
    google->setPrints(prints);
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh lên Google Drive"), files.size()));
}

// Edits a copy of the album list and hands it back through setAlbums, then schedules the save. An
// unknown project changes and saves nothing.
void Exports::setGoogleDriveAuto(bool on, const Uuid& project) {
    auto albums = m_parts.catalog.albums();
    const auto found =
        std::find_if(albums.begin(), albums.end(), [&](const Album& album) { return album.id == project; });
    if (found == albums.end()) return;
    found->googleDriveAuto = on;
    m_parts.catalog.setAlbums(std::move(albums));
    m_parts.catalog.scheduleSave();
}

}  // namespace velmora

// Entry points where the library's flow hands over to its other parts. Each is called at the
// point its caller needs it; the part named beside it gives it its body.
#include "library/Library.h"

namespace velmora {

void Library::sessionChanged() {}                // navigation: camera download folder, project shown
void Library::currentChanged() {}                // editing: load and preview of the current photo
void Library::viewModeChangedEffect() {}         // edit-tool modes
void Library::purgeExpiredTrash() {}             // trash: entries older than 30 days
void Library::recheckAllStaleUploads() {}        // upload engine
void Library::groupLooseIntoProjects() {}        // projects
void Library::migrateAutoSendParent() {}         // projects
void Library::migrateLegacySessions() {}         // legacy session migration
void Library::checkMissingProjects() {}          // projects
void Library::startWarmUp() {}                   // editing: engine and model warm-up
void Library::applyCameraImportTypes(ImportFileTypes) {}  // camera controller
void Library::pickingChangedEffect() {}          // app shell: multi-select key modifier
void Library::openAlbumLink(const AlbumLink&) {}  // cloud albums: wait for a session, show the album
void Library::refreshThumbnail(const PhotoRef&, double) {}  // render engine: edited thumbnails

}  // namespace velmora

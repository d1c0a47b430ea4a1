// Entry points where the library's flow hands over to its other parts. Each is called at the
// point its caller needs it; the part named beside it gives it its body.
#include "library/Library.h"

#include "library/EditOperations.h"

namespace velmora {

void Library::startWarmUp() {}                    // the gate's splash runs the warm-up (warmUp) when it shows
void Library::pickingChangedEffect() {}           // app shell: multi-select key modifier
void Library::openAlbumLink(const AlbumLink&) {}  // cloud albums: wait for a session, show the album
void Library::refreshMaskOverlay() {              // editing: overlay of the selected mask, once the operations exist
    if (EditOperations* operations = EditOperations::existing(*this)) operations->refreshMaskOverlay();
}
void Library::placeBodyHandles() { EditOperations::of(*this).placeBodyHandles(); }  // editing: body handles

void Library::schedulePresetSync() { Q_EMIT presetSyncRequested(); }  // preset sync: the account's copy
void Library::runCloudAI(CloudAITask task) { EditOperations::of(*this).runCloudAI(task); }  // editing: AI retouch

}  // namespace velmora

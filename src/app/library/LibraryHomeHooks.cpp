// Projects, albums and trash operations the home screen calls, ahead of their own files: each
// body moves to the file of its part (projects, trash) when that part is written.
#include "library/Library.h"

namespace velmora {

PhotoRef Library::cover(const Album&) const { return nullptr; }

void Library::deleteProjectsAsking(const std::set<Uuid>&) {}
void Library::deleteAlbumAsking(const Uuid&) {}
void Library::trashProjects(const std::set<Uuid>&) {}
void Library::trashAlbum(const Uuid&) {}
void Library::trashPhotos(const std::set<Uuid>&, bool) {}
void Library::setUndoOffer(std::optional<UndoOffer> offer) {
    m_undoOffer = std::move(offer);
    Q_EMIT undoOfferChanged();
}
void Library::offerTrashUndo(const std::vector<Uuid>&) {}
void Library::restore(const Uuid&) {}
void Library::purge(const std::set<Uuid>&) {}

}  // namespace velmora

#pragma once

#include "library/Snapshot.h"
#include "util/Uuid.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Library;
class PhotoItem;

// Named copies of the current photo's settings: saved, overwritten, deleted (to the trash, after
// asking) and named "Snapshot 3 · 05/03 14:07" by default. Each change schedules the catalog save.
class PhotoSnapshots {
public:
    // Works on the current photo of `library`, which outlives it.
    explicit PhotoSnapshots(Library& library);

    // Asks for a name, then saves a snapshot of the current photo.
    void promptSnapshot();
    // A blank name takes the default name.
    void addSnapshot(const std::string& name);
    void updateSnapshot(const Uuid& id);
    void deleteSnapshot(const Uuid& id);
    void deleteSnapshotAsking(const Uuid& id);
    // "Snapshot 3 · 05/03 14:07": the next number and the local time now.
    std::string defaultSnapshotName(const PhotoItem& photo) const;

private:
    // Changes the current photo's snapshot list and schedules the save; `change` returns false
    // when it left the list alone.
    void changeSnapshots(const std::function<bool(std::vector<Snapshot>&, const PhotoItem&)>& change);

    Library& m_library;
};

}  // namespace velmora

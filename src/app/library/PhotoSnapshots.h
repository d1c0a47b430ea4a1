#pragma once

#include "library/Snapshot.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class PhotoCatalog;
class PhotoItem;
class Questions;
class SelectionState;

// Named copies of the current photo's settings: saved, overwritten, deleted (to the trash, after
// asking) and named "Snapshot 3 · 05/03 14:07" by default. Each change schedules the catalog save.
class PhotoSnapshots : public QObject {
    Q_OBJECT

public:
    // Works on the current photo of `selection`, asks through `questions` and saves `catalog`; all
    // outlive it. `now` dates the snapshots.
    PhotoSnapshots(PhotoCatalog& catalog, const SelectionState& selection, Questions& questions,
                   std::function<Date()> now);

    // Asks for a name, then saves a snapshot of the current photo.
    void promptSnapshot();
    // A blank name takes the default name.
    void addSnapshot(const std::string& name);
    void updateSnapshot(const Uuid& id);
    void deleteSnapshot(const Uuid& id);
    void deleteSnapshotAsking(const Uuid& id);
    // "Snapshot 3 · 05/03 14:07": the next number and the local time now.
    std::string defaultSnapshotName(const PhotoItem& photo) const;

Q_SIGNALS:
    // The user confirmed the deletion: the trash takes the snapshot.
    void trashRequested(velmora::Uuid id);

private:
    // Changes the current photo's snapshot list and schedules the save; `change` returns false
    // when it left the list alone.
    void changeSnapshots(const std::function<bool(std::vector<Snapshot>&, const PhotoItem&)>& change);

    PhotoCatalog& m_catalog;
    const SelectionState& m_selection;
    Questions& m_questions;
    std::function<Date()> m_now;
};

}  // namespace velmora

#pragma once

#include "util/Uuid.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <set>
#include <stop_token>

namespace velmora {

class BrowsingState;
class DispatchQueue;
class ImportSettingsStore;
class Navigation;
class PhotoCatalog;

// Keeping the library in step with the disk: the photos and projects whose files or folders were
// deleted behind its back, and the sessions of the earlier product that become projects when no
// catalog can be read.
class Upkeep : public QObject {
    Q_OBJECT

public:
    // The parts it looks after, all of which outlive it; `scans` runs its background scans, which
    // stop at `stop`.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        Navigation& navigation;
        ImportSettingsStore& importSettings;
        DispatchQueue& scans;
        std::stop_token stop;
    };
    explicit Upkeep(Parts parts);

    // Photos whose file is gone while its folder is there (virtual copies follow their original).
    const std::set<Uuid>& missingPhotos() const { return m_missingPhotos; }
    // Starts the background scan for photos whose file is gone; the result lands in missingPhotos.
    void checkMissingPhotos();
    // The photos were taken out of the library: they are missing no longer.
    void forgetMissingPhotos(const std::set<Uuid>& ids);

    // Projects whose folder is gone while its parent is there.
    const std::set<Uuid>& missingProjects() const { return m_missingProjects; }
    // Marks the projects and photos gone from disk; a project newly gone is told in the status
    // line, stops being active and is left when browsed.
    void checkMissingProjects();
    // True, with a message, when the project's folder is gone.
    bool refuseMissing(const Uuid& project);

    // Turns the earlier product's session folders under the import root into projects.
    void migrateLegacySessions();

    // The application shell calls this each time the application becomes active.
    void applicationBecameActive();

Q_SIGNALS:
    void missingPhotosChanged();
    void missingProjectsChanged();
    // The active project was chosen again (none, for one whose folder is gone).
    void activeSessionChosen();

private:
    void setActiveSession(std::optional<Uuid> id);

    Parts m_parts;
    std::set<Uuid> m_missingProjects;
    std::set<Uuid> m_missingPhotos;
    std::uint64_t m_missingPhotosScan = 0;  // the newest scan; an older one that ends later is dropped
};

}  // namespace velmora

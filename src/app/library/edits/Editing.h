#pragma once

#include "edit/PersonGroup.h"
#include "library/PhotoItem.h"
#include "util/Geometry.h"
#include "util/Uuid.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Navigation;
class PhotoCatalog;
class Rendering;
class SelectionState;
struct SectionReset;

// Every change of a photo's edit document with its undo history: the steps kept per photo, undo
// and redo, resets, the per-face entries, and what each change sets off (upload mark, project
// use, preview, thumbnail, save).
class Editing : public QObject {
    Q_OBJECT

public:
    // Edits the photos of `catalog` that `selection` names, redraws through `rendering`, tells on
    // the status line of `navigation` and groups undo steps by `clock`; all outlive it.
    Editing(PhotoCatalog& catalog, const SelectionState& selection, Rendering& rendering, Navigation& navigation,
            std::function<Date()> clock);

    // Stores a photo's new document. Changes less than 0.6 s apart form one undo step; each
    // photo keeps at most 100 steps. Equal settings change nothing at all.
    void setSettings(const EditSettings& settings, const PhotoRef& item, bool recordUndo = true);
    void undo();
    void redo();
    // Undoes the current photo's edits down to `index` steps; each undone state can be redone.
    void revertHistory(int index);
    // The targets back to the neutral document, keeping per-person and AI data; unlinks presets.
    void resetCurrent();
    // One inspector section reset on every target, with a message naming the section.
    void resetSection(const SectionReset& reset, const std::string& title);
    // Person group and personal profile of one face (its index in the current photo's analysis).
    void setGroup(PersonGroup group, int face);
    void clearGroup(int face);
    void setPersonProfile(std::optional<GroupProfile> profile, int face);
    // Marks the projects holding these photos as used now, at most once a minute each.
    void touchProjects(const std::vector<Uuid>& ids);
    // A photo's settings were replaced outside an edit (undo, redo, a restore): announced as an edit.
    void afterExternalChange(const PhotoRef& item);

Q_SIGNALS:
    // A photo's settings changed through an editing operation.
    void photoEdited(const Uuid& id);
    // The first of what a change of the photo's settings sets off (the uploads mark its sent
    // copies outdated).
    void editNoted(const velmora::PhotoRef& item);

private:
    void announceEdit(const PhotoRef& item, double thumbnailDelay);
    void replaceFaceEntries(int face, const std::function<void(EditSettings&, PointD centre)>& change);

    PhotoCatalog& m_catalog;
    const SelectionState& m_selection;
    Rendering& m_rendering;
    Navigation& m_navigation;
    std::function<Date()> m_clock;
};

}  // namespace velmora

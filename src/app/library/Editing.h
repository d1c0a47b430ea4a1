#pragma once

#include "edit/PersonGroup.h"
#include "library/CloudAITask.h"
#include "library/PhotoItem.h"
#include "util/Geometry.h"
#include "util/Uuid.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Library;
struct SectionReset;

// Every change of a photo's edit document with its undo history: the steps kept per photo, undo
// and redo, resets, the per-face entries, and what each change sets off (upload mark, project
// use, preview, thumbnail, save). Also the hooks into the editing operations the other parts call.
class Editing : public QObject {
    Q_OBJECT

public:
    // Edits the photos of `library`, which outlives it.
    explicit Editing(Library& library);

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

    // The overlay of the selected mask, once the editing operations exist.
    void refreshMaskOverlay();
    // In the body tab, gives the slim or zoom tool an area to show.
    void placeBodyHandles();
    // The server AI retouch of the current photo.
    void runCloudAI(CloudAITask task);

Q_SIGNALS:
    // A photo's settings changed through an editing operation.
    void photoEdited(const Uuid& id);

private:
    void announceEdit(const PhotoRef& item, double thumbnailDelay);
    void replaceFaceEntries(int face, const std::function<void(EditSettings&, PointD centre)>& change);

    Library& m_library;
};

}  // namespace velmora

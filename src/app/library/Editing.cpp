// Every change of a photo's edit document, its undo history, resets and per-face overrides.
#include "library/Editing.h"

#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include "library/SectionReset.h"
#include "library/SettingsPart.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace velmora {
namespace {

constexpr double kUndoQuietGap = 0.6;    // seconds; a pause longer than this opens a new step
constexpr std::size_t kUndoLimit = 100;  // steps kept per photo
constexpr double kThumbnailDelay = 0.6;  // seconds after an edit
constexpr double kThumbnailDelayExternal = 0.2;
constexpr double kTouchInterval = 60;  // seconds between two recent-use marks of a project
constexpr double kFaceReach = 0.08;    // normalised distance within which an override belongs to a face

double apart(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Editing::Editing(Library& library) : m_library(library) {}

// Recorded changes that follow each other within 0.6 seconds share one undo step, which holds the
// settings from before the first. Changes at 0, 0.3, 0.8 and 1.5 seconds give two steps, at 0 and
// 1.5. Equal settings or no photo change nothing, not even the time.
void Editing::setSettings(const EditSettings& settings, const PhotoRef& item, bool recordUndo) {
    if (!item || settings == item->settings()) return;
    const Date now = m_library.now();
    const bool tooSoon = now.secondsSince2001 - item->lastUndoPush.secondsSince2001 <= kUndoQuietGap;
    if (recordUndo && !tooSoon) {
        if (item->undoStack.size() >= kUndoLimit) item->undoStack.erase(item->undoStack.begin());
        item->undoStack.push_back(item->settings());
        item->redoStack.clear();
    }
    // Moves with every accepted change, not just with a new step, so a long drag stays one step.
    item->lastUndoPush = now;
    item->setSettings(settings);
    announceEdit(item, kThumbnailDelay);
}

// Settings move between the stacks through the photo: with undo steps A, B and current C, undo
// shows B and leaves A to undo and C to redo.
void Editing::undo() {
    const PhotoRef item = m_library.selectionState()->current();
    if (!item || item->undoStack.empty()) return;
    EditSettings previous = std::move(item->undoStack.back());
    item->undoStack.pop_back();
    item->redoStack.push_back(item->settings());
    // Without it a change soon after could join the last step and leave the redo steps in place.
    item->lastUndoPush = Date{-1e18};  // the next change always opens a new step
    item->setSettings(std::move(previous));
    afterExternalChange(item);
}

void Editing::redo() {
    const PhotoRef item = m_library.selectionState()->current();
    if (!item || item->redoStack.empty()) return;
    EditSettings next = std::move(item->redoStack.back());
    item->redoStack.pop_back();
    item->undoStack.push_back(item->settings());
    item->setSettings(std::move(next));
    afterExternalChange(item);
}

// For callers that have already put the new settings in the photo; it touches neither the undo nor
// the redo stack.
void Editing::afterExternalChange(const PhotoRef& item) { announceEdit(item, kThumbnailDelayExternal); }

void Editing::announceEdit(const PhotoRef& item, double thumbnailDelay) {
    m_library.uploads()->noteEdited(item);
    touchProjects({item->id});
    Q_EMIT photoEdited(item->id);
    if (item->id == m_library.selectionState()->currentID()) m_library.rendering()->renderPreview();
    m_library.rendering()->refreshThumbnail(item, thumbnailDelay);
    m_library.catalog().scheduleSave();
}

void Editing::touchProjects(const std::vector<Uuid>& ids) {
    const std::unordered_set<Uuid> wanted(ids.begin(), ids.end());
    const Date now = m_library.now();
    bool changed = false;
    for (Album& album : m_library.catalog().albumsToChange()) {
        if (!album.kind.isSession()) continue;
        // A project without a mark counts as used endlessly long ago, so its first edit marks it.
        // With edits at 0, 30 and 61 seconds, the marks are set at 0 and 61.
        const double since = now.secondsSince2001 - album.touched.value_or(Date{-1e18}).secondsSince2001;
        if (since <= kTouchInterval) continue;
        if (std::any_of(album.photoIDs.begin(), album.photoIDs.end(),
                        [&](const Uuid& id) { return wanted.contains(id); })) {
            album.touched = now;
            changed = true;
        }
    }
    if (changed) m_library.catalog().announce(PhotoCatalog::Change::Albums);
}

void Editing::resetCurrent() {
    for (const PhotoRef& item : m_library.selectionState()->targets()) {
        // Per-person assignments and AI results survive a reset.
        setSettings(settingsParts::keepingTags(EditSettings::neutral(), item->settings()), item, true);
        // These sit beside the settings, so they are cleared even when setSettings found nothing
        // to change, and undo doesn't bring them back.
        item->presetID.reset();
        item->presetBefore.reset();
    }
}

void Editing::resetSection(const SectionReset& reset, const std::string& title) {
    for (const PhotoRef& item : m_library.selectionState()->targets()) {
        EditSettings settings = item->settings();
        reset.reset(settings);
        setSettings(settings, item, true);
    }
    // Counts the chosen photos, including those the reset left as they were; 0 and 1 share the
    // message without a number.
    const std::size_t count = m_library.selectionState()->targets().size();
    m_library.navigation()->setLastMessage(
        count < 2 ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã đặt lại “%@”"), {title})
                  : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã đặt lại “%@” cho %n ảnh"), count, {title}));
}

// Hands the callback a copy of the settings and the face's centre, because entries are stored by
// position, not by face index. Without an analysis, or with an index outside it, nothing happens.
void Editing::replaceFaceEntries(int face, const std::function<void(EditSettings&, PointD)>& change) {
    const PhotoRef item = m_library.selectionState()->current();
    if (!item || !item->analysis || face < 0 || std::size_t(face) >= item->analysis->faces.size()) return;
    EditSettings settings = item->settings();
    change(settings, item->analysis->faces[std::size_t(face)].centre());
    setSettings(settings, item, true);
}

void Editing::setGroup(PersonGroup group, int face) {
    replaceFaceEntries(face, [group](EditSettings& s, PointD centre) {
        // Removing first leaves one tag within reach of the face. For a centre at (0.50, 0.40), a
        // tag at (0.53, 0.44) is 0.05 away and goes; one at (0.56, 0.48) is 0.10 away and stays.
        std::erase_if(s.beauty.faceTags, [&](const FaceTag& t) { return apart({t.x, t.y}, centre) < kFaceReach; });
        s.beauty.faceTags.push_back({centre.x, centre.y, group});
    });
}

void Editing::clearGroup(int face) {
    // With no tag in reach the settings stay equal, so setSettings records no undo step.
    replaceFaceEntries(face, [](EditSettings& s, PointD centre) {
        std::erase_if(s.beauty.faceTags, [&](const FaceTag& t) { return apart({t.x, t.y}, centre) < kFaceReach; });
    });
}

void Editing::setPersonProfile(std::optional<GroupProfile> profile, int face) {
    replaceFaceEntries(face, [&profile](EditSettings& s, PointD centre) {
        std::erase_if(s.beauty.personProfiles, [&](const PersonProfile& p) {
            return apart({p.x, p.y}, centre) < kFaceReach;
        });
        // An empty profile just removes the face's entry.
        if (profile) s.beauty.personProfiles.push_back({centre.x, centre.y, *profile});
    });
}

void Editing::refreshMaskOverlay() {
    // When existing gives no object, the call does nothing.
    if (EditOperations* operations = EditOperations::existing(m_library)) operations->refreshMaskOverlay();
}

void Editing::placeBodyHandles() { EditOperations::of(m_library).placeBodyHandles(); }

void Editing::runCloudAI(CloudAITask task) { EditOperations::of(m_library).runCloudAI(task); }

}  // namespace velmora

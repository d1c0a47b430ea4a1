// Bursts: frames of one camera, lens and focal length each within a second of the previous one.
// The grid folds them into stacks, and the sharpness scores mark the soft frames blurry.
#include "library/Culling.h"

#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoLoading.h"
#include "library/PhotoOrder.h"
#include "library/SelectionState.h"

#include "analysis/Sharpness.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <span>

namespace velmora {

namespace {

// Failed (-1) and missing scores are never blurry.
bool isBlurry(std::optional<double> score, std::optional<double> reference) {
    // A zero score is a valid measurement and goes to the test; a photo without a usable score
    // comes out as not blurry.
    return score && *score >= 0 && Sharpness::isBlurry(*score, reference);
}

std::optional<double> scoreOf(const PhotoItem& photo) { return photo.meta ? photo.meta->sharpness : std::nullopt; }

// B is the better representative of a stack than A.
bool betterRepresentative(const PhotoItem& a, const PhotoItem& b) {
    // The pick flag decides first, then the higher rating, then the sharper score. On a full tie
    // the answer is false, so the earlier candidate keeps its place. A failed score of -1 ranks
    // below a missing one, which counts as 0.
    const bool aPick = a.flag() == PhotoFlag::Pick, bPick = b.flag() == PhotoFlag::Pick;
    if (aPick != bPick) return bPick;
    if (a.rating() != b.rating()) return b.rating() > a.rating();
    return scoreOf(b).value_or(0) > scoreOf(a).value_or(0);
}

}  // namespace

// Two photos exactly one second apart still belong together. A photo with `copyOf` set matches
// nothing, so it forms a group of its own. Absent capture data also rules out a match.
bool Culling::sameBurst(const PhotoItem& a, const PhotoItem& b) {
    if (!a.meta || !b.meta || !a.meta->captureDate || !b.meta->captureDate) return false;
    if (a.copyOf || b.copyOf) return false;
    if (std::abs(a.meta->captureDate->secondsSince2001 - b.meta->captureDate->secondsSince2001) > 1.0) return false;
    return a.meta->camera == b.meta->camera && a.meta->lens == b.meta->lens && a.meta->focal == b.meta->focal;
}

namespace {

// The dated photos in time order, each burst a run of them, as views of the caller's references:
// a hundred thousand shared references copied and dropped would cost the main thread more than
// the grouping.
template <class Each>
void forEachBurst(const std::vector<PhotoRef>& photos, Each each) {
    // These pointers lead into the caller's `photos`, so that vector must stay unchanged until the
    // last call of `each` returns.
    std::vector<const PhotoRef*> dated;
    dated.reserve(photos.size());
    for (const PhotoRef& photo : photos)
        if (photo->meta && photo->meta->captureDate) dated.push_back(&photo);
    sortByKey(
        dated, [](const PhotoRef& photo) { return *photo->meta->captureDate; }, true);
    for (std::size_t begin = 0, end = 0; begin < dated.size(); begin = end) {
        // Each frame is compared with the one before it, not with the first of the run. Frames at
        // 0, 0.8 and 1.6 seconds form one burst although its ends lie 1.6 seconds apart. This
        // works only because the list was sorted by time beforehand.
        for (end = begin + 1; end < dated.size() && Culling::sameBurst(**dated[end - 1], **dated[end]);) ++end;
        // A burst may hold a single photo. The span is valid just for the call, so a callback that
        // keeps photos must copy the references, as bursts does.
        each(std::span<const PhotoRef* const>(dated.data() + begin, end - begin));
    }
}

}  // namespace

std::vector<std::vector<PhotoRef>> Culling::bursts(const std::vector<PhotoRef>& photos) {
    std::vector<std::vector<PhotoRef>> groups;
    forEachBurst(photos, [&groups](std::span<const PhotoRef* const> burst) {
        std::vector<PhotoRef>& group = groups.emplace_back();
        group.reserve(burst.size());
        for (const PhotoRef* photo : burst) group.push_back(*photo);
    });
    return groups;
}

// The sharpest valid score of a burst is the reference for all its frames: scores of -1, 40 and 90
// give 90. A lone frame is tested without a reference. Photos without a capture date are in no
// burst, so their mark stays as it was.
void Culling::markBlurryFrames(const std::vector<PhotoRef>& candidates) {
    forEachBurst(candidates, [](std::span<const PhotoRef* const> group) {
        std::optional<double> reference;
        if (group.size() >= 2)
            for (const PhotoRef* photo : group)
                if (const auto score = scoreOf(**photo); score && *score >= 0)
                    reference = std::max(reference.value_or(*score), *score);
        for (const PhotoRef* photo : group) {
            const bool blurry = isBlurry(scoreOf(**photo), reference);
            // Sets the mark only where it differs, so unchanged photos are not touched.
            if (blurry != (*photo)->blurry()) (*photo)->setBlurry(blurry);
        }
    });
}

bool Culling::stackBursts() { return Library::standardDefaults().boolean("stackBursts", true); }

// Folds neighbours of the given list, without sorting it, so it does so only while the list is in
// capture order. m_stacks is emptied before the early return, which leaves no old stacks behind
// when folding is off.
std::vector<PhotoRef> Culling::collapseStacks(const std::vector<PhotoRef>& list) {
    m_stacks.clear();
    if (!stackBursts() || m_library.browsing()->sortKey() != SortKey::CaptureDate || list.size() < 2) return list;

    std::vector<PhotoRef> shown;
    std::vector<PhotoRef> run;
    const auto flush = [&] {
        if (run.size() == 1) shown.push_back(run.front());
        if (run.size() >= 2) {
            // The current photo represents its stack ahead of any better frame, so folding does
            // not hide it.
            const auto current = std::find_if(run.begin(), run.end(), [&](const PhotoRef& p) {
                return m_library.selectionState()->currentID() == p->id;
            });
            PhotoRef representative = current != run.end() ? *current : run.front();
            if (current == run.end())
                for (const PhotoRef& photo : run)
                    if (betterRepresentative(*representative, *photo)) representative = photo;
            std::vector<Uuid> members;
            for (const PhotoRef& photo : run) members.push_back(photo->id);
            m_stacks[representative->id] = std::move(members);
            // The representative can change with marks, scores or the current photo. The expanded
            // state therefore hangs on the first frame's id, and this map leads from the
            // representative to it.
            m_stackKeys[representative->id] = run.front()->id;
            if (m_expandedStacks.contains(run.front()->id)) shown.insert(shown.end(), run.begin(), run.end());
            else shown.push_back(representative);
        }
        run.clear();
    };
    for (const PhotoRef& photo : list) {
        // On the first photo the run is empty and flush adds nothing.
        if (run.empty() || !sameBurst(*run.back(), *photo)) flush();
        run.push_back(photo);
    }
    // The last run has no following photo to close it, so it is closed here.
    flush();
    return shown;
}

void Culling::toggleStack(const Uuid& id) {
    const auto key = m_stackKeys.find(id);
    if (key == m_stackKeys.end()) return;
    // erase returns 0 when the stack was not expanded, and only then is the key inserted; one call
    // thus flips the state either way.
    if (!m_expandedStacks.erase(key->second)) m_expandedStacks.insert(key->second);
    m_library.browsing()->refreshVisible(true);
}

void Culling::forgetStacks() {
    m_stacks.clear();
    m_stackKeys.clear();
    m_expandedStacks.clear();
}

void Culling::measureSharpness() {
    // One pass runs at a time. The flag stays set until the batch marked `last` has been applied.
    if (m_sharpnessRunning || !m_sharpnessMeasure) return;
    std::vector<std::pair<Uuid, std::filesystem::path>> jobs;
    for (const PhotoRef& photo : m_library.items())
        if (photo->meta && !photo->meta->sharpness) jobs.emplace_back(photo->id, photo->url);
    if (jobs.empty()) return;
    m_sharpnessRunning = true;

    // The background task works only on its own copies; the library may be gone when it ends.
    // It stops at the next file once the library quits or goes.
    m_library.loading()->backgroundQueue().async([measure = m_sharpnessMeasure, jobs = std::move(jobs),
                                                  self = QPointer<Culling>(this),
                                                  stop = m_library.m_stopWork.get_token()] {
        std::vector<std::pair<Uuid, double>> batch;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (stop.stop_requested()) return;
            // A failed measurement is stored as -1 rather than left empty; otherwise the photo
            // would be queued again in every pass.
            batch.emplace_back(jobs[i].first, measure(jobs[i].second).value_or(-1));
            const bool last = i + 1 == jobs.size();
            // The last job sends its batch even when it is not full, because that batch also ends
            // the pass.
            if (batch.size() < kSharpnessBatch && !last) continue;
            QMetaObject::invokeMethod(
                self.data(),
                [self, batch = std::move(batch), last] {
                    if (self) self->applySharpnessBatch(batch, last);
                },
                Qt::QueuedConnection);
            batch = {};
        }
    });
}

void Culling::applySharpnessBatch(const std::vector<std::pair<Uuid, double>>& batch, bool last) {
    // Photos are looked up again by id, since one may have left the library during the
    // measurement; its score is then dropped.
    for (const auto& [id, score] : batch)
        if (const PhotoRef held = m_library.photo(id); held && held->meta) held->meta->sharpness = score;
    m_library.browsing()->refreshVisible(true);
    m_library.scheduleSave();
    if (!last) return;
    m_sharpnessRunning = false;
    // Picks up photos that came in during the pass. With none left to measure, the call returns at
    // its empty job list.
    measureSharpness();
}

}  // namespace velmora

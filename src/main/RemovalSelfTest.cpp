/*
 * Removes photos from the library in four ways and checks which photo is current afterwards: the
 * next one that stays, or the one before when the last is removed. The cases run in order on the
 * same shrinking list, and one miss makes the exit code 1.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

namespace velmora {

void runRemovalTest(const SelfTestContext& context) {
    Library& library = context.library;
    std::vector<PhotoRef> visible = library.browsing()->visible();
    // Three single removals leave three of six photos, just enough for the last case, which uses
    // indexes 0 to 2.
    if (visible.size() < 6) {
        printResult("FAIL cần ≥ 6 ảnh");
        exitProcess(1);
    }
    bool verdict = true;
    const auto check = [&](const char* label, const std::vector<PhotoRef>& removed, const PhotoRef& first,
                           const PhotoRef& wanted) {
        library.selectionState()->select(first);
        std::set<Uuid> ids;
        for (const PhotoRef& photo : removed) ids.insert(photo->id);
        library.removeFromLibrary(ids, false);
        const PhotoRef now = library.selectionState()->current();
        const bool passed = library.selectionState()->currentID() == std::optional<Uuid>(wanted->id);
        verdict = verdict && passed;
        printResult(std::string(passed ? "ok  " : "FAIL") + " " + label + " → " + (now ? now->name() : "-") +
                    " (muốn " + wanted->name() + ")");
        // Refreshed last: first and wanted refer to elements of this vector.
        visible = library.browsing()->visible();
    };
    check("xoá ảnh đầu", {visible[0]}, visible[0], visible[1]);
    check("xoá ảnh giữa", {visible[2]}, visible[2], visible[3]);
    const std::size_t last = visible.size() - 1;
    check("xoá ảnh cuối", {visible[last]}, visible[last], visible[last - 1]);
    check("xoá nhiều ảnh", {visible[0], visible[1]}, visible[0], visible[2]);
    printResult(verdict ? "PASS" : "FAIL");
    exitProcess(verdict ? 0 : 1);
}

}  // namespace velmora

/*
 * Computes what the header button and a project card's badge show from the usage, the galleries
 * and the seen submissions passed in. Neither function keeps state, so a caller must call again
 * when any of these change.
 */
#include "NimbraFacts.h"

namespace velmora::ui {

NimbraButtonFacts nimbraButtonFacts(const std::optional<NimbraUsage>& usage,
                                    const std::vector<gallery::Remote>& newSelections) {
    NimbraButtonFacts facts;
    // Unknown usage or a maximum of zero gives no warning and avoids the division. 70 of 100
    // warns, 69 doesn't.
    facts.nearlyFull = usage && usage->max > 0 && double(usage->used) / double(usage->max) >= 0.7;
    for (const gallery::Remote& gallery : newSelections) facts.hearts += gallery.hearts;
    facts.hasNew = !newSelections.empty();
    if (facts.hasNew) facts.first = newSelections.front().id;
    return facts;
}

NimbraBadgeFacts nimbraBadgeFacts(const Album& project, const std::vector<gallery::Remote>& galleries,
                                  const std::map<std::string, std::string>& seenSubmits) {
    NimbraBadgeFacts facts;
    if (!project.live && !project.delivery) return facts;
    facts.shown = true;
    facts.live = project.live.has_value();
    facts.on = project.live && project.live->on;
    const auto ofProject = [&](const std::string& id) {
        return (project.live && project.live->id == id) || (project.delivery && project.delivery->id == id);
    };
    std::optional<std::string> firstUnseen;
    for (const gallery::Remote& gallery : galleries) {
        if (!ofProject(gallery.id)) continue;
        // Hearts count before the submission checks, so seen and unsubmitted galleries add theirs
        // too.
        facts.hearts += gallery.hearts;
        if (!gallery.submittedAt) continue;
        const auto seen = seenSubmits.find(gallery.id);
        // Seen means the stored value equals the current one; a different submittedAt makes the
        // gallery new again.
        if (seen != seenSubmits.end() && seen->second == *gallery.submittedAt) continue;
        facts.isNew = true;
        if (!firstUnseen) firstUnseen = gallery.id;
    }
    // The early return above ensures that delivery is set whenever live isn't.
    facts.target = firstUnseen ? *firstUnseen : project.live ? project.live->id : project.delivery->id;
    return facts;
}

}  // namespace velmora::ui

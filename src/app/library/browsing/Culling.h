#pragma once

#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <QObject>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

class BrowsingState;
class DispatchQueue;
class Navigation;
class PhotoCatalog;
class SelectionState;

// Culling the browsed photos: the marks on the targets of an action, the bursts the grid folds
// into stacks, and the sharpness scores that mark a burst's soft frames blurry.
class Culling : public QObject {
    Q_OBJECT

public:
    // Marks the targets of `selection` among the photos of `catalog`, asks `browsing` for a new
    // visible list and tells of the marks on the status line of `navigation`; the sharpness
    // scores run on `background` until `stop` is asked. All outlive it.
    Culling(PhotoCatalog& catalog, BrowsingState& browsing, SelectionState& selection, Navigation& navigation,
            DispatchQueue& background, std::stop_token stop);

    // Toggles the flag on the targets; with `advance`, in the edit view, moves on to the next photo.
    void setFlag(PhotoFlag flag, bool advance);
    void setRating(long long rating);
    // Toggles the label on the targets.
    void setLabel(ColorLabel label);
    // Clears the flag of every target without a message or a move.
    void unflagTargets();
    // Gives each photo the comma-separated words of the text (trimmed, empty ones dropped).
    void setKeywords(std::string_view text, const std::vector<PhotoRef>& photos);

    // Whether two photos can be neighbours in one burst: same camera, lens and focal length,
    // captured at most a second apart, neither a virtual copy.
    static bool sameBurst(const PhotoItem& a, const PhotoItem& b);
    // The photos with a capture date, grouped into bursts in time order.
    static std::vector<std::vector<PhotoRef>> bursts(const std::vector<PhotoRef>& photos);
    // Marks the frames of each burst among the candidates blurry that are soft against its sharpest.
    static void markBlurryFrames(const std::vector<PhotoRef>& candidates);
    // Folds each closed burst of the sorted list into its representative; rebuilds `stacks`.
    std::vector<PhotoRef> collapseStacks(const std::vector<PhotoRef>& list);
    // Opens or closes the stack the photo represents.
    void toggleStack(const Uuid& id);
    // Forgets the stacks and which of them were open (the catalog closed).
    void forgetStacks();
    // The "stackBursts" setting of the standard defaults; true when absent.
    static bool stackBursts();
    const std::unordered_map<Uuid, std::vector<Uuid>>& stacks() const { return m_stacks; }
    const std::set<Uuid>& expandedStacks() const { return m_expandedStacks; }

    bool sharpnessRunning() const { return m_sharpnessRunning; }
    // Scores one file, higher is sharper; none when it cannot be read. Runs off the main thread.
    using SharpnessMeasure = std::function<std::optional<double>(const std::filesystem::path&)>;
    // Without a measure the background measurement does not run.
    void setSharpnessMeasure(SharpnessMeasure measure) { m_sharpnessMeasure = std::move(measure); }
    // Scores, in the background, every photo with metadata and no score yet.
    void measureSharpness();
    // How many scores the background measurement hands to the main thread at once.
    static constexpr std::size_t kSharpnessBatch = 40;

private:
    bool marksMoveVisible(const std::vector<PhotoRef>& marked) const;
    void applySharpnessBatch(const std::vector<std::pair<Uuid, double>>& batch, bool last);

    PhotoCatalog& m_catalog;
    BrowsingState& m_browsing;
    SelectionState& m_selection;
    Navigation& m_navigation;
    DispatchQueue& m_background;
    std::stop_token m_stop;
    std::unordered_map<Uuid, std::vector<Uuid>> m_stacks;
    std::unordered_map<Uuid, Uuid> m_stackKeys;
    std::set<Uuid> m_expandedStacks;
    bool m_sharpnessRunning = false;
    SharpnessMeasure m_sharpnessMeasure;
};

}  // namespace velmora

#include "image/GraphReach.h"

#include "image/GeometryNodes.h"
#include "image/Node.h"

#include <unordered_map>
#include <vector>

namespace velmora {

namespace {

// Past this many nodes a graph is not followed: its render is taken to read everything.
constexpr std::size_t kMostNodes = 4096;

Rect unitedWith(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a.united(b);
}

}  // namespace

Rect areaRead(const Image& image, const Rect& area, const Node& target, const Node* below) {
    const Node* root = image.node();
    if (!root || area.isEmpty()) return {};
    // Every node the render can reach, with how many of them read it: a node's region is only
    // handed on once all of its readers added theirs.
    std::unordered_map<const Node*, int> readers{{root, 0}};
    std::vector<const Node*> pending{root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node == &target || node == below) continue;
        for (const Image& input : node->inputs()) {
            if (!input.node()) continue;
            const auto [at, added] = readers.try_emplace(input.node(), 0);
            ++at->second;
            if (added) pending.push_back(input.node());
        }
        if (readers.size() > kMostNodes) return target.extent();
    }
    if (!readers.contains(&target)) return {};
    std::unordered_map<const Node*, Rect> regions{{root, area}};
    std::vector<const Node*> ready{root};
    while (!ready.empty()) {
        const Node* node = ready.back();
        ready.pop_back();
        if (node == &target || node == below) continue;
        const Rect out = regions[node];
        for (int i = 0; i < int(node->inputs().size()); ++i) {
            const Image& input = node->inputs()[std::size_t(i)];
            if (!input.node()) continue;
            if (!out.isEmpty()) {
                const Rect roi = node->readsWholeInputs() ? input.extent() : node->regionOfInterest(i, out);
                Rect& region = regions[input.node()];
                region = unitedWith(region, roi.intersected(input.extent()));
            }
            if (--readers[input.node()] == 0) ready.push_back(input.node());
        }
    }
    return regions[&target].intersected(target.extent());
}

std::optional<Rect> changedOver(const Image& result, const Image& base) {
    if (!base.node() || result.extent() != base.extent()) return std::nullopt;
    Rect changed;
    const Node* node = result.node();
    for (std::size_t depth = 0; node && depth < kMostNodes; ++depth) {
        if (node == base.node()) return changed;
        if (const auto* inset = dynamic_cast<const InsetNode*>(node)) {
            changed = unitedWith(changed, inset->rect().intersected(inset->extent()));
        } else if (!dynamic_cast<const CropNode*>(node) || !node->extent().contains(base.extent())) {
            return std::nullopt;
        }
        node = node->inputs()[0].node();
    }
    return std::nullopt;
}

}  // namespace velmora

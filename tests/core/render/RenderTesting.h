#pragma once

// Helpers for tests of the render engine: looking into a built graph, and recording the memory
// hook's labels.

#include "image/Node.h"
#include "render/EditRenderer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

// Passes its input through and counts how often it renders.
class RecordingNode final : public Node {
public:
    explicit RecordingNode(const Image& input) : Node({input}) {}
    std::string name() const override { return "recording"; }
    Rect extent() const override { return inputs()[0].extent(); }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        ++m_renders;
        for (int y = int(out.y); y < int(out.maxY()); ++y)
            for (int x = int(out.x); x < int(out.maxX()); ++x) dst.row(y)[x] = in[0].at(x, y);
    }
    int renders() const { return m_renders; }

private:
    mutable std::atomic<int> m_renders{0};
};

// Every node of the graph named `name`, found depth first from the top.
inline void collectNodes(const Node* node, const std::string& name, std::vector<const Node*>& out) {
    if (!node) return;
    if (node->name() == name) out.push_back(node);
    for (const Image& input : node->inputs()) collectNodes(input.node(), name, out);
}

inline std::vector<const Node*> nodesNamed(const Image& image, const std::string& name) {
    std::vector<const Node*> out;
    collectNodes(image.node(), name, out);
    return out;
}

// The "values" parameter of a node: a matrix, a table, a curve's points.
inline std::vector<double> valuesOf(const Node& node) { return std::get<std::vector<double>>(*node.param("values")); }

inline double numberOf(const Node& node, const std::string& key) {
    const auto value = node.param(key);
    return value ? std::get<double>(*value) : -1;
}

// Installs a memory hook that records its labels, and removes it again.
class MemHookLabels {
public:
    MemHookLabels() {
        EditRenderer::memHook = [this](const std::string& label) {
            std::lock_guard lock(m_lock);
            m_labels.push_back(label);
        };
    }
    ~MemHookLabels() { EditRenderer::memHook = nullptr; }
    MemHookLabels(const MemHookLabels&) = delete;
    MemHookLabels& operator=(const MemHookLabels&) = delete;

    std::vector<std::string> labels() const {
        std::lock_guard lock(m_lock);
        return m_labels;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_labels;
};

// A flat colour over a rectangle: cheap to render at any size.
inline Image flat(const Rect& rect, float4 colour = {0.25f, 0.5f, 0.75f, 1}) {
    return Image::constant(colour).cropped(rect);
}

}  // namespace velmora::test

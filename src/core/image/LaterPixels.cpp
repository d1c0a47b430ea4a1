#include "image/LaterPixels.h"

#include "image/Node.h"
#include "image/Render.h"

#include <chrono>
#include <unordered_set>
#include <vector>

namespace velmora {

namespace {

// LaterPixels this thread made that are still to come: a thread that made none has none to wait
// for (the work making them runs on others), and walks no graph to find them.
thread_local int madeHere = 0;

class LaterNode final : public Node {
public:
    LaterNode(const Rect& extent, std::shared_future<Image> pixels) : m_extent(extent), m_pixels(std::move(pixels)) {}
    std::string name() const override { return "later"; }
    Rect extent() const override { return m_extent; }
    void render(const Rect& out, const NodeInputs&, PixelSpan dst) const override {
        renderInto(pixels(), dst.sub(out));
    }
    std::optional<PixelView> view(const Rect& rect) const override {
        const Image* given = ready();
        if (!given || !given->node() || !given->extent().integral().contains(rect)) return std::nullopt;
        return given->node()->view(rect);
    }
    std::optional<float4> uniformColour(const Rect& rect) const override {
        const Image* given = ready();
        if (!given || !given->node() || !given->extent().integral().contains(rect)) return std::nullopt;
        return given->node()->uniformColour(rect);
    }

    void wait() const { m_pixels.wait(); }

private:
    // The given pixels, waited for (a failure rethrown).
    const Image& pixels() const { return m_pixels.get(); }
    // The given pixels when they are there already, without waiting: a render only plans on them then.
    const Image* ready() const {
        if (m_pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        return &m_pixels.get();
    }

    Rect m_extent;
    std::shared_future<Image> m_pixels;
};

}  // namespace

LaterPixels::LaterPixels(const Rect& extent)
    : m_image(std::make_shared<LaterNode>(extent, m_promise.get_future().share())) {
    ++madeHere;
}

LaterPixels::~LaterPixels() { --madeHere; }

void LaterPixels::give(const Image& pixels) { m_promise.set_value(pixels); }

void LaterPixels::fail(std::exception_ptr error) { m_promise.set_exception(std::move(error)); }

void waitForLaterPixels(const Image& image) {
    if (madeHere == 0 || !image.node()) return;
    std::vector<const Node*> pending{image.node()};
    std::unordered_set<const Node*> seen;
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second) continue;
        if (const auto* later = dynamic_cast<const LaterNode*>(node)) later->wait();
        for (const Image& input : node->inputs())
            if (input.node()) pending.push_back(input.node());
    }
}

}  // namespace velmora

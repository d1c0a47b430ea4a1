#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"
#include "image/Rect.h"
#include "util/ObjectSerial.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

class RowSourceNode;

// What a node says about itself, so tests can pin the stages and parameters of a graph.
using ParamValue = std::variant<double, std::vector<double>, std::string>;
using NodeParams = std::vector<std::pair<std::string, ParamValue>>;

// The rendered inputs of a node: input i covers at least regionOfInterest(i, out).
using NodeInputs = std::vector<PixelView>;

// A node of the image graph. Rendering asks each input for regionOfInterest(i, out), grown by
// whatever the node reads around a pixel, so tiles need no special case; `render` writes exactly
// `out`, which lies inside the node's whole-pixel extent.
class Node {
public:
    explicit Node(std::vector<Image> inputs = {}) : m_inputs(std::move(inputs)) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual std::string name() const = 0;
    virtual Rect extent() const = 0;
    virtual NodeParams params() const { return {}; }
    virtual Rect regionOfInterest(int input, const Rect& out) const {
        (void)input;
        return out;
    }
    virtual void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const = 0;
    // True when every output pixel may depend on the whole of an input: the renderer then makes the
    // whole extent once per output and serves every band and tile from it.
    virtual bool readsWholeInputs() const { return false; }
    // The node's pixels over `rect` when they already sit in memory (a float source, or a crop or
    // whole-pixel shift of one), so rendering can read them without a copy.
    virtual std::optional<PixelView> view(const Rect& rect) const {
        (void)rect;
        return std::nullopt;
    }
    // The one colour of every pixel over `rect` when the node knows it without rendering (a
    // constant, or a crop or shift of one), so a colour kernel can read it as a value.
    virtual std::optional<float4> uniformColour(const Rect& rect) const {
        (void)rect;
        return std::nullopt;
    }

    // Whether renderGrey may give grey values from some inputs: only then are they tried.
    virtual bool mayRenderGrey() const { return false; }
    // The node's pixels over `out`, as render() gives them, held as grey values (red, green and
    // blue the very same, one alpha for all: a quarter of the bytes) when these inputs make them
    // so (a blur of a mask); null, with nothing kept, when they do not.
    virtual std::shared_ptr<const RowSourceNode> renderGrey(const Rect& out, const NodeInputs& in) const {
        (void)out, (void)in;
        return nullptr;
    }

    const std::vector<Image>& inputs() const { return m_inputs; }
    std::optional<ParamValue> param(const std::string& key) const;
    // Names this node among every node the process ever made (Image::serial).
    std::uint64_t serial() const { return m_serial.value(); }

private:
    std::vector<Image> m_inputs;
    ObjectSerial m_serial;
};

}  // namespace velmora

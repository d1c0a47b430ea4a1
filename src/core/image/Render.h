#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"
#include "image/PixelPool.h"
#include "image/SpanSink.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// What outlives one pass through the graph: pooled working memory, and the results of nodes that
// read their whole input (made once, then served to every band and tile). Hand one to every tile
// of an output; drop it when the output is done. Not thread-safe.
class RenderResources {
public:
    PixelPool& pool() { return m_pool; }
    // The whole-pixel extent of a node that reads whole inputs, rendered once per resources.
    const PixelBuffer* wholeResult(std::uint64_t serial) const;
    const PixelBuffer& keepWholeResult(std::uint64_t serial, PixelBuffer pixels);

private:
    PixelPool m_pool;
    std::unordered_map<std::uint64_t, PixelBuffer> m_wholeResults;
};

// Pulls dst.rect through the graph and writes every pixel of dst: the image's pixels inside its
// extent, clear outside. Before rendering, one walk counts each node's readers and merges the
// regions they read, so a node read several times renders once, and its pixels go back to the pool
// after the last reader. Row bands run in parallel; chains of colour kernels run as one pass.
void renderInto(const Image& image, PixelSpan dst);
void renderInto(const Image& image, PixelSpan dst, RenderResources& resources);

// renderInto's pixels with every value rounded to the nearest half float and back, as
// roundToHalfPrecision rounds them (the same bits), each part as it is written.
void renderIntoRounded(const Image& image, PixelSpan dst, RenderResources& resources);
// The same rounded inside `within` alone: parts of the render that reach into none of its
// rectangles are left as rendered (they hold half floats already, say).
void renderIntoRounded(const Image& image, PixelSpan dst, RenderResources& resources, const std::vector<Rect>& within);

// Renders `rect` (whole-pixel) of the image into `sink` when the image is a colour chain over all
// of it (under crops that cover it), which then runs span by span into the sink with no frame of
// floats between: true. False, with nothing rendered, for any other image: render it into pixels.
bool renderIntoSink(const Image& image, const Rect& rect, const SpanSink& sink, RenderResources& resources);

// The pixels of `rect` (made whole-pixel) in a new buffer.
PixelBuffer render(const Image& image, const Rect& rect);
// Each image over its rectangle (made whole-pixel) in a new buffer, in one pass: a node they share
// renders once, as it does within one image. The same pixels as rendering each alone.
std::vector<PixelBuffer> renderTogether(const std::vector<std::pair<Image, Rect>>& parts);

// Node renders since the process started, each stage of a fused colour chain counted: what
// benchmarks report next to their times.
std::uint64_t renderedNodeCount();

}  // namespace velmora

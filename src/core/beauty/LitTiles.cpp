#include "beauty/LitTiles.h"

#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/Render.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace velmora::beauty {

bool worthTiling(const Rect& bounds) {
    constexpr double kFewestPixels = 1'000'000;  // about 250 tiles
    return bounds.width * bounds.height >= kFewestPixels;
}

namespace {

// Whether the mask can light the tile from left to right, bottom to top, once scaled up: its
// footprint widened by two held pixels each way, clamped to the held pixels as a read past them
// gives their edge.
bool lights(const HeldMask& mask, int left, int bottom, int right, int top) {
    const Rect held = mask.rect();
    const int mx0 = int(held.x), my0 = int(held.y), mx1 = mx0 + int(held.width), my1 = my0 + int(held.height);
    if (mx1 <= mx0 || my1 <= my0) return false;
    const auto clampTo = [](int v, int lo, int hi) { return std::min(std::max(v, lo), hi); };
    const int ax = clampTo(int(std::floor(left * mask.scale)) - 2, mx0, mx1 - 1);
    const int bx = clampTo(int(std::ceil(right * mask.scale)) + 2, ax + 1, mx1);
    const int ay = clampTo(int(std::floor(bottom * mask.scale)) - 2, my0, my1 - 1);
    const int by = clampTo(int(std::ceil(top * mask.scale)) + 2, ay + 1, my1);
    if (mask.grey) {
        const int gx0 = int(mask.grey->extent().x);
        for (int y = ay; y < by; ++y) {
            const float* row = mask.grey->values(y) - gx0;
            for (int x = ax; x < bx; ++x)
                if (!(row[x] <= 0)) return true;
        }
        return false;
    }
    for (int y = ay; y < by; ++y) {
        const float4* row = mask.pixels.row(y);
        for (int x = ax; x < bx; ++x)
            if (!(row[x].r <= 0)) return true;
    }
    return false;
}

}  // namespace

Rect HeldMask::rect() const {
    const Rect held = grey ? grey->extent() : pixels.rect;
    return read.isEmpty() ? held : read.intersected(held);
}

std::optional<Rect> litBounds(const HeldMask& mask) {
    const Rect held = mask.rect();
    if (!mask.grey) {
        if (held.isEmpty()) return std::nullopt;
        return litBounds(PixelView{mask.pixels.row(int(held.y)) + int(held.x), held, mask.pixels.stride});
    }
    const int x0 = int(held.x), x1 = x0 + int(held.width), y0 = int(held.y), y1 = y0 + int(held.height);
    const int gx0 = int(mask.grey->extent().x);
    int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        const float* row = mask.grey->values(y) - gx0;
        int first = x0;
        while (first < x1 && row[first] <= 0) ++first;
        if (first == x1) continue;
        int last = x1 - 1;
        while (row[last] <= 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    if (right < left) return std::nullopt;
    return Rect::fromEdges(left, top, right + 1, bottom + 1);
}

std::vector<Rect> litRuns(const PixelView& mask, double scale, const Rect& rect) {
    return litRuns(std::vector<HeldMask>{{mask, scale}}, rect);
}

namespace {

// A piece of a mask to look for lit tiles in: the rectangle rendered, and the one searched.
struct MaskPiece {
    Rect rendered, searched;
};

// The lit runs of each piece, side by side, in the pieces' order.
std::vector<Rect> litRunsOfPieces(const Image& mask, const std::vector<MaskPiece>& pieces) {
    std::vector<std::vector<Rect>> found(pieces.size());
    tbb::parallel_for(std::size_t(0), pieces.size(), [&](std::size_t i) {
        // Isolated: while a piece's render is waited for, a thread takes no other piece's, so no
        // more pieces are held at once than there are threads.
        tbb::this_task_arena::isolate([&] {
            const PixelBuffer pixels = render(mask, pieces[i].rendered);
            found[i] = litRuns(pixels.view(), 1, pieces[i].searched);
        });
    });
    std::vector<Rect> runs;
    for (const std::vector<Rect>& piece : found) runs.insert(runs.end(), piece.begin(), piece.end());
    return runs;
}

}  // namespace

std::vector<Rect> litRuns(const Image& mask, const Rect& rect) {
    if (const auto view = mask.node() ? mask.node()->view(rect) : std::nullopt) return litRuns(*view, 1, rect);
    // Grey values held over the rectangle (skinHeldForTiles) are read where they are, inside it
    // alone as the rows below read it: the rows of tiles rendered into the working format took a
    // portrait's zone smoothing half a millisecond, most of it spreading the grey values into four
    // channels.
    const Rect whole = rect.integral();
    if (const auto* inset = dynamic_cast<const InsetNode*>(mask.node()); inset && inset->rect().contains(whole))
        if (const auto* grey = dynamic_cast<const GreySourceNode*>(inset->inputs()[1].node());
            grey && grey->extent().contains(whole))
            return litRuns(std::vector<HeldMask>{{{}, 1, grey, whole}}, rect);
    // Each row of tiles reads two rows past it either way, clamped to the rectangle, as litRuns
    // over the whole view does. The rows side by side: one after another, each row's small render
    // left most cores waiting, a millisecond and a half of a portrait's zone smoothing.
    const int x0 = int(rect.x), y0 = int(rect.y), x1 = int(rect.maxX()), y1 = int(rect.maxY());
    std::vector<MaskPiece> rows;
    for (int bottom = y0; bottom < y1; bottom += kLitTile) {
        const int top = std::min(bottom + kLitTile, y1);
        rows.push_back({Rect::fromEdges(x0, std::max(y0, bottom - 2), x1, std::min(y1, top + 2)),
                        Rect::fromEdges(x0, bottom, x1, top)});
    }
    return litRunsOfPieces(mask, rows);
}

std::vector<Rect> litRunsWithin(const Image& mask, const std::vector<Rect>& runs) {
    std::vector<MaskPiece> pieces;
    for (const Rect& run : runs) pieces.push_back({run, run});
    return litRunsOfPieces(mask, pieces);
}

std::vector<Rect> litRuns(const std::vector<HeldMask>& masks, const Rect& rect) {
    const int x0 = int(rect.x), y0 = int(rect.y), x1 = int(rect.maxX()), y1 = int(rect.maxY());
    const int tileRows = y1 > y0 ? (y1 - y0 + kLitTile - 1) / kLitTile : 0;
    // The rows of tiles side by side: a dark tile is read whole, and a group portrait's zone skin
    // took a millisecond and a half on one core.
    std::vector<std::vector<Rect>> rows(static_cast<std::size_t>(tileRows));
    tbb::parallel_for(0, tileRows, [&](int row) {
        const int bottom = y0 + row * kLitTile, top = std::min(bottom + kLitTile, y1);
        std::vector<Rect>& runs = rows[std::size_t(row)];
        bool joining = false;
        for (int left = x0; left < x1; left += kLitTile) {
            const int right = std::min(left + kLitTile, x1);
            const bool on = std::any_of(masks.begin(), masks.end(),
                                        [&](const HeldMask& m) { return lights(m, left, bottom, right, top); });
            if (on && joining) runs.back().width = right - runs.back().x;
            else if (on) runs.push_back(Rect{double(left), double(bottom), double(right - left), double(top - bottom)});
            joining = on;
        }
    });
    std::vector<Rect> runs;
    for (const std::vector<Rect>& row : rows) runs.insert(runs.end(), row.begin(), row.end());
    return runs;
}

Rect scaledUpReads(const ReducedBlur& blur, const Rect& rect) {
    const Image up = blur.blurred.transformed(Affine::scale(1 / blur.scale, 1 / blur.scale));
    return up.node() == blur.blurred.node() ? rect : up.node()->regionOfInterest(0, rect).integral();
}

ReducedBlur heldOver(const ReducedBlur& blur, const Rect& rect) {
    // About this many pixels of the full-size image under each band of the reduced one.
    constexpr double kFullSizeBandPixels = 4'000'000;
    PixelBuffer pixels(scaledUpReads(blur, rect).integral());
    const Rect whole = pixels.rect();
    // In bands of rows: each reads the image at full size under itself and the blur's reach alone.
    // In one piece, an image whose pixels are not in memory there (a checkpoint over a photo read
    // as it is decoded) was rendered at full size over all of a group portrait's bounds at once.
    const double rows =
        std::max(16.0, std::floor(kFullSizeBandPixels * blur.scale * blur.scale / std::max(whole.width, 1.0)));
    RenderResources resources;  // each band reuses the last one's blocks
    for (double top = whole.y; top < whole.maxY(); top += rows)
        renderInto(blur.blurred, pixels.span().sub(Rect{whole.x, top, whole.width, std::min(rows, whole.maxY() - top)}),
                   resources);
    return {Image::fromPixels(std::move(pixels)).clampedToExtent(), blur.scale};
}

bool cheaperHeld(const ReducedBlur& blur, double sigma, const std::vector<Rect>& runs, const Rect& bounds) {
    // The blur's radius at its reduced size, and the pixel scaling up reads either side, at full size.
    const double reach = (std::ceil(3 * blur.scale * sigma) + 2) / blur.scale;
    const auto area = [&](const Rect& r) { return (r.width + 2 * reach) * (r.height + 2 * reach); };
    double runsArea = 0;
    for (const Rect& run : runs) runsArea += area(run);
    return runsArea > area(bounds);
}

namespace {

// How many groups of runs render side by side. Four left a portrait's crease dodges and zone
// smoothing with cores waiting on the groups' small nodes: six took them from about 29.5 to 28 ms
// on 7 cores, with the hour's peak where it was.
constexpr int kRunGroups = 6;

// The runs in at most `count` groups of about equal area, each a stretch of the runs in order.
std::vector<std::vector<Rect>> runGroups(const std::vector<Rect>& runs, int count) {
    double total = 0;
    for (const Rect& run : runs) total += run.width * run.height;
    std::vector<std::vector<Rect>> groups;
    double done = 0;
    for (const Rect& run : runs) {
        // A new group each time the runs so far pass the next share of the area.
        if (groups.empty() || (int(groups.size()) < count && done >= total * double(groups.size()) / count))
            groups.emplace_back();
        groups.back().push_back(run);
        done += run.width * run.height;
    }
    return groups;
}

// How many pixels a band of the input rendered whole holds at most.
constexpr double kWholeInputBandPixels = 2'000'000;

// The input's pixels over `bounds` into `out` wherever no run covers a whole pixel: the runs'
// renders write all of theirs again. Without pixels in memory over the bounds, all of them: a
// lazy input would be rendered again round every gap. Those are rendered a band of rows at a
// time: a checkpoint's inset over a photo read as it is decoded renders its base into working
// pixels as large as what is asked for, over a group portrait's bounds most of the frame.
void copyAroundRuns(const Image& image, const std::vector<Rect>& runs, const Rect& bounds, PixelSpan out) {
    const auto stored = image.node() ? image.node()->view(bounds) : std::nullopt;
    if (!stored) {
        RenderResources resources;  // each band reuses the last one's blocks
        const double rows = std::max(16.0, std::floor(kWholeInputBandPixels / std::max(out.rect.width, 1.0)));
        for (double top = out.rect.y; top < out.rect.maxY(); top += rows)
            renderInto(image, out.sub(Rect{out.rect.x, top, out.rect.width, std::min(rows, out.rect.maxY() - top)}),
                       resources);
        return;
    }
    const int x0 = int(bounds.x), x1 = int(bounds.maxX());
    parallelRows(int(bounds.y), int(bounds.maxY()), int(bounds.width), [&](int y) {
        std::vector<std::pair<int, int>> covered;
        for (const Rect& run : runs)
            if (y >= std::ceil(run.y) && y + 1 <= std::floor(run.maxY()))
                covered.emplace_back(int(std::ceil(run.x)), int(std::floor(run.maxX())));
        std::sort(covered.begin(), covered.end());
        const float4* from = stored->row(y);
        float4* to = out.row(y);
        int x = x0;
        for (const auto& [left, right] : covered) {
            if (left > x) std::copy(from + x, from + std::min(left, x1), to + x);
            x = std::max(x, right);
        }
        if (x < x1) std::copy(from + x, from + x1, to + x);
    });
}

}  // namespace

PixelBuffer pixelsWithRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs,
                           const Rect& bounds) {
    PixelBuffer pixels(bounds.integral());
    const PixelSpan out = pixels.span();
    copyAroundRuns(image, runs, pixels.rect(), out);
    // A run's graph is a few dozen small nodes, each on every core: one run after another, the
    // cores would mostly wait between them. A few groups of runs side by side keep them busy;
    // within a group the runs share one pool, so its working blocks serve the next run, and the
    // memory held at once grows with the groups, not with the runs (four groups took a 24-megapixel
    // portrait's export peak from 1,629 to about 1,700 MB; every run side by side took it over
    // 100 MB more).
    const std::vector<std::vector<Rect>> groups = runGroups(runs, kRunGroups);
    tbb::parallel_for(std::size_t(0), groups.size(), [&](std::size_t g) {
        // Isolated: while its nodes' bands are waited for, a thread takes no other group.
        tbb::this_task_arena::isolate([&] {
            RenderResources resources;
            for (const Rect& run : groups[g]) renderInto(changed, out.sub(run), resources);
        });
    });
    return pixels;
}

Image withPixels(const Image& image, PixelBuffer pixels) {
    const Rect bounds = pixels.rect();
    // Around the bounds the result is what `image` shows there: when that is an inset's outer image,
    // the result rests on it directly, and the inset's own pixels go once the caller lets go of
    // `image`, instead of lasting as long as every step stacked on top.
    const Image* outer = &image;
    while (const auto* inset = dynamic_cast<const InsetNode*>(outer->node())) {
        if (!bounds.contains(inset->rect())) break;
        outer = &inset->inputs()[0];
    }
    return Image(std::make_shared<InsetNode>(*outer, Image::fromPixels(std::move(pixels)), bounds));
}

Image withRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs, const Rect& bounds) {
    if (runs.empty()) return image;
    return withPixels(image, pixelsWithRuns(image, changed, runs, bounds));
}

namespace {

// Whether `node` reads `target`, itself or through its inputs; worked out once a node.
bool reaches(const Node* node, const Node* target, std::map<const Node*, bool>& known) {
    if (node == target) return true;
    if (!node) return false;
    if (const auto it = known.find(node); it != known.end()) return it->second;
    bool found = false;
    for (const Image& input : node->inputs()) found = reaches(input.node(), target, known) || found;
    return known[node] = found;
}

// What rendering `node` over `area` reads of `target`, as the renderer asks each input for its
// region of interest (the whole input where a node reads it whole).
std::optional<Rect> readsOf(const Node* node, const Rect& area, const Node* target,
                            std::map<const Node*, bool>& known) {
    if (node == target) return area;
    if (!reaches(node, target, known)) return std::nullopt;
    std::optional<Rect> reads;
    for (std::size_t i = 0; i < node->inputs().size(); ++i) {
        const Image& input = node->inputs()[i];
        const Rect roi = node->readsWholeInputs() ? input.extent() : node->regionOfInterest(int(i), area).integral();
        if (const auto more = readsOf(input.node(), roi, target, known)) reads = reads ? reads->united(*more) : *more;
    }
    return reads;
}

// A run's pixels rendered, waiting to be written back.
struct Staged {
    Rect run;
    PixelBuffer pixels;
};

void writeBack(std::vector<Staged>& staged, PixelSpan out) {
    for (const Staged& s : staged) {
        const PixelView from = s.pixels.view();
        const int x0 = from.x0(), width = from.width();
        for (int y = from.y0(); y < from.y0() + from.height(); ++y)
            std::copy_n(from.row(y) + x0, width, out.row(y) + x0);
    }
    staged.clear();
}

// Every group's staged runs written back row by row, side by side: no two runs share a pixel.
// One thread copying them all left the other cores waiting, about 9 MB of a portrait's retouch.
void writeBackSideBySide(std::vector<std::vector<Staged>>& groups, PixelSpan out) {
    std::vector<std::pair<PixelView, int>> rows;
    for (const std::vector<Staged>& staged : groups)
        for (const Staged& s : staged) {
            const PixelView from = s.pixels.view();
            for (int y = from.y0(); y < from.y0() + from.height(); ++y) rows.emplace_back(from, y);
        }
    tbb::parallel_for(std::size_t(0), rows.size(), [&](std::size_t i) {
        const auto& [from, y] = rows[i];
        std::copy_n(from.row(y) + from.x0(), from.width(), out.row(y) + from.x0());
    });
    groups.clear();
}

}  // namespace

std::optional<Rect> readsOf(const Node& node, const Rect& area, const Node& target) {
    std::map<const Node*, bool> known;
    return readsOf(&node, area, &target, known);
}

bool renderRunsInPlace(PixelBuffer& pixels, const Node& source, const Image& changed, const std::vector<Rect>& runs) {
    if (runs.empty()) return true;
    std::map<const Node*, bool> known;
    for (const Rect& run : runs) {
        const auto reads = readsOf(changed.node(), run, &source, known);
        if (reads && (reads->y < run.y - kLitTile || reads->maxY() > run.maxY() + kLitTile)) return false;
    }
    // Groups of whole rows of tiles (litRuns gives them row by row, each row's runs at one height).
    std::vector<std::vector<Rect>> rows;
    for (const Rect& run : runs) {
        if (rows.empty() || rows.back().front().y != run.y) rows.emplace_back();
        rows.back().push_back(run);
    }
    std::vector<Rect> rowBounds;
    for (const auto& row : rows)
        rowBounds.push_back(Rect::fromEdges(row.front().x, row.front().y, row.back().maxX(), row.front().maxY()));
    const std::vector<std::vector<Rect>> groups = runGroups(rowBounds, kRunGroups);
    const PixelSpan out = pixels.span();
    // Each group's first and last rows are read by the neighbouring groups' rows: written back
    // once every group is done.
    std::vector<std::vector<Staged>> edges(groups.size());
    tbb::parallel_for(std::size_t(0), groups.size(), [&](std::size_t g) {
        tbb::this_task_arena::isolate([&] {
            RenderResources resources;
            std::size_t first = 0;
            for (std::size_t k = 0; k < g; ++k) first += groups[k].size();
            // The row before the one just rendered, waiting for it.
            std::vector<Staged> pending;
            for (std::size_t k = 0; k < groups[g].size(); ++k) {
                std::vector<Staged> rendered;
                for (const Rect& run : rows[first + k]) {
                    PixelBuffer staged(run);
                    renderInto(changed, staged.span(), resources);
                    rendered.push_back({run, std::move(staged)});
                }
                // Rows of tiles are at least a tile apart: the one before is read by no row still
                // to be rendered.
                writeBack(pending, out);
                auto& into = k == 0 ? edges[g] : pending;
                for (Staged& s : rendered) into.push_back(std::move(s));
            }
            for (Staged& s : pending) edges[g].push_back(std::move(s));
        });
    });
    writeBackSideBySide(edges, out);
    return true;
}

}  // namespace velmora::beauty

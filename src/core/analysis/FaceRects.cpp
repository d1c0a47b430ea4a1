/*
 * Runs a face detector over a picture in two ways and keeps a process-wide table of stage times.
 * The tiled search cuts a large image into overlapping enlarged or reduced pieces and merges what
 * they yield, while the padded search adds a border and reads landmarks. Both hand the detector
 * callbacks that produce pixels on demand, then map its normalised boxes back to the picture.
 * Timers and spans on any thread write to one table, and its mutex guards every read and write.
 */
#include "analysis/FaceRects.h"

#include "analysis/AnalysisImage.h"
#include "analysis/FaceTile.h"
#include "analysis/PhotoAnalyzer.h"
#include "util/Srgb.h"

#include <tbb/parallel_for.h>
#include <chrono>
#include <cmath>
#include <mutex>

namespace velmora::PhotoAnalyzer {

// Measuring against the smaller box catches a face cut off by a tile's edge: a 10 × 10 box inside
// a 20 × 20 one shares all its area, though their intersection over union is only 0.25.
bool overlapsMore(const RectD& a, const RectD& b, double fraction) {
    return a.intersected(b).area() > fraction * std::min(a.area(), b.area());
}

TileGrid tileGrid(double W, double H) {
    TileGrid g;
    g.columns = H <= W ? 4 : 3;
    g.rows = H <= W ? 3 : 4;
    g.tileWidth = W / g.columns * 1.3;
    g.tileHeight = H / g.rows * 1.3;
    g.scale = 1536 / std::max(g.tileWidth, g.tileHeight);
    // 0.115 of a tile is about 0.15 of a cell, half the 0.3 excess, so inner tiles sit centred on
    // their cells. Outer ones are pushed back inside: for 4000 × 3000 the tiles are 1300 square
    // and xs is 0, 850.5, 1850.5, 2700, the last clamped from 2850.5.
    const double mx = 0.115 * g.tileWidth, my = 0.115 * g.tileHeight;
    for (int c = 0; c < g.columns; ++c) g.xs.push_back(std::clamp(W * c / g.columns - mx, 0.0, W - g.tileWidth));
    for (int r = 0; r < g.rows; ++r) g.ys.push_back(std::clamp(H * r / g.rows - my, 0.0, H - g.tileHeight));
    return g;
}

std::vector<RectD> tiledFaceRects(const Image& image, const FaceDetector& detector) {
    const Rect e = image.extent();
    if (e.isInfinite() || e.width < 64 || e.height < 64) return {};
    const TileGrid g = tileGrid(e.width, e.height);
    const double tw = g.tileWidth, th = g.tileHeight;

    // Tiles are searched in parallel; their results join in tile order, rows from the bottom.
    const int count = g.columns * g.rows;
    // One slot per tile, sized beforehand, lets the parallel bodies write without a lock and keeps
    // the merge independent of which finishes first. The one detector is called from several
    // threads at once.
    std::vector<std::vector<RectD>> found(static_cast<std::size_t>(count));
    tbb::parallel_for(0, count, [&](int i) {
        const double x = g.xs[std::size_t(i % g.columns)], y = g.ys[std::size_t(i / g.columns)];
        const FaceTile tile{{e.x + x, e.y + y, tw, th}, g.scale};
        const Image placed = tile.of(image);
        const Rect area = placed.extent().integral();
        if (area.isEmpty() || area.isInfinite()) return;
        // A detector that reads the tile averaged down gets that from the image's own pixels; one
        // that reads its rows gets them rendered a band at a time, the tile never held whole.
        const RowsOfPicture picture{int(area.width), int(area.height),
                                    [&](const auto& sink) { forEachRGBA8Row(placed, area, sink); },
                                    [&](int width, int height) { return averagedTile(image, tile, width, height); }};
        // Boxes come as fractions of the tile: with tw 1300, x 850.5 and a width of 4000, b.x 0.5
        // becomes 1500.5 / 4000, about 0.375.
        for (const RectD& b : detector.faceRectangles(picture))
            found[std::size_t(i)].push_back({(b.x * tw + x) / e.width, (b.y * th + y) / e.height,
                                             b.width * tw / e.width, b.height * th / e.height});
    });

    // The first box met wins, whatever its size, so tile order decides which duplicate stays.
    std::vector<RectD> kept;
    for (const auto& tileRects : found)
        for (const RectD& r : tileRects)
            if (std::none_of(kept.begin(), kept.end(), [&](const RectD& k) { return overlapsMore(r, k, 0.3); }))
                kept.push_back(r);
    return kept;
}

std::vector<RectD> paddedFaceRects(const Bitmap8& picture, const FaceDetector& detector) {
    if (picture.empty()) return {};
    const int w = picture.width, h = picture.height;
    const int paddedWidth = int(std::lround(1.3 * w)), paddedHeight = int(std::lround(1.3 * h));
    const int left = int(std::lround(0.15 * w)), top = int(std::lround(0.15 * h));
    // The picture framed in grey, made a row at a time in one row's memory: a detector that finds
    // no face never holds it whole.
    const RowsOfPicture padded{paddedWidth, paddedHeight, [&](const auto& sink) {
                                   // Half of linear light, encoded like the picture's bytes: about
                                   // 188, not 128.
                                   const std::uint8_t grey = linearToSrgb8(0.5f);
                                   std::vector<std::uint8_t> row(std::size_t(paddedWidth) * 4);
                                   const auto fillGrey = [&] {
                                       for (std::size_t i = 0; i < row.size(); i += 4)
                                           row[i] = row[i + 1] = row[i + 2] = grey, row[i + 3] = 255;
                                   };
                                   // Picture rows overwrite only the middle of the row, so the
                                   // side borders stay grey; one refill below the picture wipes
                                   // its last row. The sink must use each row before returning, as
                                   // the next reuses its memory.
                                   fillGrey();
                                   for (int y = 0; y < paddedHeight; ++y) {
                                       if (y >= top && y < top + h)
                                           std::copy_n(picture.row(y - top), std::size_t(w) * 4,
                                                       row.data() + std::size_t(left) * 4);
                                       else if (y == top + h) fillGrey();
                                       sink(y, row.data());
                                   }
                               }};

    std::vector<RectD> rects;
    for (const FaceObservation& face : detector.faceLandmarks(padded)) {
        const RectD& b = face.boundingBox;
        // The border is equal on opposite sides, so one formula serves both axes. A box 0.1 square
        // becomes 0.13 square, area 0.0169, and is dropped; 0.12 square gives about 0.024 and
        // stays.
        const RectD mapped =
            RectD{1.3 * b.x - 0.15, 1.3 * b.y - 0.15, 1.3 * b.width, 1.3 * b.height}.intersected({0, 0, 1, 1});
        if (mapped.area() > 0.02) rects.push_back(mapped);
    }
    return rects;
}

namespace {

// PhotoAnalyzer.timings with its lock: shared by every analysis in the process.
struct TimingTable {
    std::mutex lock;
    std::vector<std::pair<std::string, double>> entries;
    std::vector<StageSpan> spans;
};

// The static is built once, on first use, even when threads race to it.
TimingTable& timingTable() {
    static TimingTable table;
    return table;
}

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

StageTimer::StageTimer() : m_start(now()) {}

void StageTimer::lap(const std::string& stage) {
    // Read before locking, so waiting for the table is not charged to this stage.
    const double t = now();
    {
        TimingTable& table = timingTable();
        std::lock_guard lock(table.lock);
        const auto it =
            std::find_if(table.entries.begin(), table.entries.end(), [&](const auto& e) { return e.first == stage; });
        if (it != table.entries.end()) it->second = t - m_start;
        else table.entries.emplace_back(stage, t - m_start);
    }
    // The clock is read afresh, keeping the table's update out of the next lap.
    m_start = now();
}

void recordSpan(const std::string& name, std::chrono::steady_clock::time_point start) {
    const auto end = std::chrono::steady_clock::now();
    TimingTable& table = timingTable();
    std::lock_guard lock(table.lock);
    const auto it = std::find_if(table.spans.begin(), table.spans.end(), [&](const auto& s) { return s.name == name; });
    if (it != table.spans.end()) *it = {name, start, end};
    else table.spans.push_back({name, start, end});
}

std::vector<StageSpan> spans() {
    TimingTable& table = timingTable();
    std::lock_guard lock(table.lock);
    // Copied while the lock is held, so callers can read it as others record.
    return table.spans;
}

std::vector<std::pair<std::string, double>> timings() {
    TimingTable& table = timingTable();
    std::lock_guard lock(table.lock);
    return table.entries;
}

}  // namespace velmora::PhotoAnalyzer

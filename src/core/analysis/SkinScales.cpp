#include "analysis/SkinScales.h"

#include "analysis/MaskStatistics.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <optional>

namespace velmora::PhotoAnalyzer {

namespace {

constexpr int kColumns = kScaleColumns;
constexpr double kMinFaceWidth = 0.002;

// A face size at a place: the centre (normalised, y up), the face width as a fraction of the
// image width, and the person instance it belongs to.
struct SizeAnchor {
    PointD centre;
    double width = 0;
    std::optional<int> instance;
};

double logWidth(double width) { return std::log2(std::max(width, kMinFaceWidth)); }

std::vector<SizeAnchor> anchorsOf(const PhotoAnalysis& record, double aspect) {
    std::vector<SizeAnchor> anchors;
    for (const auto& face : record.faces) anchors.push_back({face.bounds.centre(), face.bounds.width, face.instance});
    if (!anchors.empty()) return anchors;
    // A face is taken to be a tenth of its person's height.
    for (std::size_t k = 0; k < record.personInstances.size(); ++k) {
        if (!record.personInstances[k]) continue;
        if (const auto box = bbox(*record.personInstances[k], 128))
            anchors.push_back({box->centre(), std::max(box->height * aspect * 0.1, 0.004), int(k)});
    }
    if (!anchors.empty()) return anchors;
    // The person reaches from the bottom edge up to its top.
    if (record.personMask && record.personTop) {
        const double top = *record.personTop;
        anchors.push_back({{0.5, top * 0.5}, std::max(aspect * top * 0.1, 0.01), std::nullopt});
    }
    return anchors;
}

// Ascending log widths grouped while within half a stop of the group's first; each group's mean.
std::vector<double> levelsOf(const std::vector<SizeAnchor>& anchors) {
    std::vector<double> values;
    for (const auto& a : anchors) values.push_back(logWidth(a.width));
    std::sort(values.begin(), values.end());
    std::vector<double> levels;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= values.size(); ++i) {
        if (i < values.size() && values[i] - values[start] < 0.5) continue;
        double sum = 0;
        for (std::size_t k = start; k < i; ++k) sum += values[k];
        levels.push_back(sum / double(i - start));
        start = i;
    }
    return levels;
}

// Which grid cells each instance holds (raster value above 128).
std::vector<std::vector<bool>> instanceCells(const PhotoAnalysis& record, int G) {
    std::vector<std::vector<bool>> cells;
    for (const MaskImage& mask : record.personInstances) {
        std::vector<bool> inside(std::size_t(kColumns) * G, false);
        if (mask && !mask->empty()) {
            const cv::Mat src(mask->height, mask->width, CV_8UC(mask->channels),
                              const_cast<std::uint8_t*>(mask->data.data()));
            cv::Mat grey, raster;
            if (mask->channels == 1) grey = src;
            else cv::extractChannel(src, grey, 0);
            cv::resize(grey, raster, cv::Size(kColumns, G), 0, 0, cv::INTER_AREA);
            for (int r = 0; r < G; ++r)
                for (int c = 0; c < kColumns; ++c)
                    inside[std::size_t(r) * kColumns + c] = raster.at<std::uint8_t>(r, c) > 128;
        }
        cells.push_back(std::move(inside));
    }
    return cells;
}

// Each cell takes the log width of the anchor nearest in multiples of its own face width, among
// the anchors of the instance holding the cell when there are any.
std::vector<float> assignedGrid(const std::vector<SizeAnchor>& anchors, const std::vector<std::vector<bool>>& cells,
                                int G, double aspect) {
    std::vector<float> grid(std::size_t(kColumns) * G);
    std::vector<std::size_t> candidates;
    for (int r = 0; r < G; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::size_t cell = std::size_t(r) * kColumns + c;
            const double x = (c + 0.5) / kColumns, y = 1 - (r + 0.5) / G;
            candidates.clear();
            for (std::size_t i = 0; i < anchors.size(); ++i) {
                const auto& k = anchors[i].instance;
                if (k && *k >= 0 && std::size_t(*k) < cells.size() && cells[std::size_t(*k)][cell])
                    candidates.push_back(i);
            }
            if (candidates.empty())
                for (std::size_t i = 0; i < anchors.size(); ++i) candidates.push_back(i);
            std::size_t best = candidates.front();
            double bestScore = INFINITY;
            for (std::size_t i : candidates) {
                const SizeAnchor& a = anchors[i];
                const double score = std::hypot(x - a.centre.x, (y - a.centre.y) * aspect) / a.width;
                if (score < bestScore) best = i, bestScore = score;
            }
            grid[cell] = float(logWidth(anchors[best].width));  // single precision, as the grid keeps it
        }
    }
    return grid;
}

// The mean of each cell's 5 × 5 neighbourhood inside the grid.
std::vector<float> boxMean(const std::vector<float>& grid, int G) {
    std::vector<float> out(grid.size());
    for (int r = 0; r < G; ++r)
        for (int c = 0; c < kColumns; ++c) {
            double sum = 0;
            int n = 0;
            for (int rr = std::max(0, r - 2); rr <= std::min(G - 1, r + 2); ++rr)
                for (int cc = std::max(0, c - 2); cc <= std::min(kColumns - 1, c + 2); ++cc)
                    sum += grid[std::size_t(rr) * kColumns + cc], ++n;
            out[std::size_t(r) * kColumns + c] = float(sum / n);
        }
    return out;
}

// Tent functions over the log face width; the lowest level is flat below itself, the highest above.
double rawWeight(double v, const std::vector<double>& L, std::size_t k) {
    if (v <= L[k]) return k == 0 ? 1 : std::clamp((v - L[k - 1]) / (L[k] - L[k - 1]), 0.0, 1.0);
    return k + 1 == L.size() ? 1 : std::clamp((L[k + 1] - v) / (L[k + 1] - L[k]), 0.0, 1.0);
}

}  // namespace

int scaleGridRows(int width, int height) {
    const double aspect = double(height) / std::max(1, width);
    return std::max(8, int(std::lround(kColumns * aspect)));
}

std::vector<PhotoAnalysis::SkinScale> buildSkinScales(const PhotoAnalysis& record, int W, int H) {
    const double aspect = double(H) / std::max(1, W);
    const std::vector<SizeAnchor> anchors = anchorsOf(record, aspect);
    if (anchors.empty()) return {};
    const std::vector<double> L = levelsOf(anchors);
    if (L.size() == 1) return {{std::exp2(L[0]), nullptr, {0, 0, 1, 1}}};

    const int G = scaleGridRows(W, H);
    const std::vector<float> smooth =
        boxMean(boxMean(assignedGrid(anchors, instanceCells(record, G), G, aspect), G), G);

    std::vector<PhotoAnalysis::SkinScale> scales;
    std::vector<double> sum(smooth.size(), 0.0);
    for (std::size_t k = 0; k < L.size(); ++k) {
        Bitmap8 weight(kColumns, G, 1);
        int c0 = kColumns, c1 = -1, r0 = G, r1 = -1;
        for (int r = 0; r < G; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const std::size_t cell = std::size_t(r) * kColumns + c;
                const double e = rawWeight(smooth[cell], L, k);
                sum[cell] += e;
                const auto byte = sum[cell] > 0 ? std::uint8_t(std::clamp(std::lround(255 * e / sum[cell]), 0L, 255L))
                                                : std::uint8_t(0);
                weight.data[cell] = byte;
                if (byte) c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
            }
        if (c1 < 0) continue;
        PhotoAnalysis::SkinScale scale{std::exp2(L[k]), nullptr, {0, 0, 1, 1}};
        if (!scales.empty()) {
            scale.rect =
                RectD{(c0 - 1.0) / kColumns, 1 - (r1 + 2.0) / G, (c1 - c0 + 3.0) / kColumns, (r1 - r0 + 3.0) / G}
                    .intersected({0, 0, 1, 1});
            scale.weight = std::make_shared<const Bitmap8>(std::move(weight));
        }
        scales.push_back(std::move(scale));
    }
    return scales;
}

}  // namespace velmora::PhotoAnalyzer

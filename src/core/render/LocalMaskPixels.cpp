/*
 * Renders a lazy mask graph once, keeps its red channel as half floats and serves those values
 * back to the pipeline as a grey image. The caller has to charge bytesFor(area) to a budget before
 * calling render, which itself charges nothing. image() wraps the finished pixels in a node whose
 * readRow widens them to floats again. Finished pixels are handed out as const, so readers share
 * them without a lock.
 */
#include "render/LocalMaskPixels.h"

#include "image/Node.h"
#include "image/Parallel.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "io/PixelLimits.h"
#include "util/Localized.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

// Rows per band: about a million pixels of working memory, whatever the width.
int bandRows(int width) { return std::max(1, (1 << 20) / std::max(width, 1)); }

// Rounds up, so one byte over 3 MB reads as 4.
std::string megabytes(std::size_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); }

}  // namespace

LocalMaskBudgetError::LocalMaskBudgetError(std::size_t needed, std::size_t budget)
    : std::runtime_error(
          localized(QT_TRANSLATE_NOOP(
                        "Velmora", "Các điều chỉnh cục bộ cần %@ MB bộ nhớ, vượt giới hạn %@ MB: hãy bớt vùng chỉnh"),
                    {megabytes(needed), megabytes(budget)})),
      m_needed(needed),
      m_budget(budget) {}

std::size_t LocalMaskBudget::standard() { return std::size_t(PixelLimits::memoryBudget() / 2); }

void LocalMaskBudget::charge(std::size_t bytes) {
    // The first test keeps the subtraction from wrapping below zero. With 100 allowed and 70 used,
    // a charge of 40 fails as 70 > 60 and leaves m_used at 70. Nothing charged is given back.
    if (bytes > m_bytes || m_used > m_bytes - bytes) throw LocalMaskBudgetError(m_used + bytes, m_bytes);
    m_used += bytes;
}

namespace {

// The mask as the pipeline reads it: grey over the area, alpha 1, clear beyond.
class LocalMaskNode final : public RowSourceNode {
public:
    explicit LocalMaskNode(std::shared_ptr<const LocalMaskPixels> pixels) : m_pixels(std::move(pixels)) {}
    std::string name() const override { return "localMask"; }
    Rect extent() const override { return m_pixels->area(); }
    void readRow(int x, int y, int count, float4* out) const override {
        float values[512];
        for (int done = 0; done < count; done += int(std::size(values))) {
            const int n = std::min(count - done, int(std::size(values)));
            m_pixels->readRow(x + done, y, n, values);
            for (int i = 0; i < n; ++i) out[done + i] = {values[i], values[i], values[i], 1};
        }
    }

private:
    std::shared_ptr<const LocalMaskPixels> m_pixels;
};

}  // namespace

LocalMaskPixels::LocalMaskPixels(const Rect& area) : m_area(area) {}

std::size_t LocalMaskPixels::bytesFor(const Rect& area) {
    return std::size_t(area.width) * std::size_t(area.height) * sizeof(std::uint16_t);
}

std::shared_ptr<const LocalMaskPixels> LocalMaskPixels::render(const Image& mask, const Rect& area) {
    auto made = std::shared_ptr<LocalMaskPixels>(new LocalMaskPixels(area));
    const int width = int(area.width), height = int(area.height), x0 = int(area.x), y0 = int(area.y);
    made->m_halves.resize(std::size_t(width) * std::size_t(height));
    // A mask 4000 wide goes in bands of 262 rows, so 3000 rows take twelve bands, the last of 118.
    for (int first = 0; first < height; first += bandRows(width)) {
        const int rows = std::min(bandRows(width), height - first);
        // Qualified, because the class's own render hides the free function here.
        const PixelBuffer band =
            velmora::render(mask, Rect{double(x0), double(y0 + first), double(width), double(rows)});
        const PixelView view = band.view();
        parallelRows(0, rows, width, [&](int r) {
            // The band is addressed in image coordinates, while m_halves starts at the area's
            // corner.
            const float4* from = view.row(y0 + first + r) + x0;
            std::uint16_t* to = made->m_halves.data() + std::size_t(first + r) * std::size_t(width);
            float red[512];
            for (int x = 0; x < width; x += int(std::size(red))) {
                const int n = std::min(width - x, int(std::size(red)));
                for (int i = 0; i < n; ++i) red[i] = from[x + i].r;
                const cv::Mat floats(1, n, CV_32F, red);
                // Wraps the destination itself: size and type already match, so convertTo writes
                // into m_halves instead of allocating a new matrix.
                cv::Mat halves(1, n, CV_16F, to + x);
                floats.convertTo(halves, CV_16F);
            }
        });
    }
    return made;
}

void LocalMaskPixels::readRow(int x, int y, int count, float* out) const {
    const std::size_t offset =
        std::size_t(y - int(m_area.y)) * std::size_t(m_area.width) + std::size_t(x - int(m_area.x));
    const cv::Mat halves(1, count, CV_16F, const_cast<std::uint16_t*>(m_halves.data() + offset));
    cv::Mat floats(1, count, CV_32F, out);
    halves.convertTo(floats, CV_32F);
}

// Works only on an object owned by a shared_ptr, which render guarantees; the node then keeps the
// pixels alive.
Image LocalMaskPixels::image() const { return Image(std::make_shared<LocalMaskNode>(shared_from_this())); }

}  // namespace velmora

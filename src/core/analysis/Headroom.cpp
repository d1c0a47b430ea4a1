#include "analysis/Headroom.h"

#include "image/AreaReduce.h"
#include "image/Render.h"

#include <algorithm>
#include <vector>

namespace velmora::PhotoAnalyzer {

double measureHeadroom(const Image& photo) {
    const Rect e = photo.extent();
    if (e.isEmpty() || e.isInfinite()) return 1;
    const double scale = std::min(1.0, 384 / std::max(e.width, e.height));
    // Averaged, not sampled: a bright speck must not decide the headroom by landing on a sample.
    const Image scaled = scale < 1 ? scaledDown(photo, scale, scale) : photo;
    const Rect r = scaled.extent().integral();
    if (r.width < 1 || r.height < 1) return 1;

    const PixelBuffer pixels = render(scaled, r);
    std::vector<float> brightest;
    brightest.reserve(std::size_t(r.pixelCount()));
    const PixelView view = pixels.view();
    for (int y = view.y0(); y < view.y0() + view.height(); ++y) {
        const float4* row = view.row(y);
        for (int x = view.x0(); x < view.x0() + view.width(); ++x)
            brightest.push_back(std::max({row[x].r, row[x].g, row[x].b}));
    }
    const std::size_t n = brightest.size();
    const std::size_t index = std::min(n - 1, std::size_t(0.999 * double(n)));
    std::nth_element(brightest.begin(), brightest.begin() + std::ptrdiff_t(index), brightest.end());
    return std::max(1.0, double(brightest[index]));
}

}  // namespace velmora::PhotoAnalyzer

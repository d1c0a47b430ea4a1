#include "image/JointBilateral.h"

#include "image/Parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Table entries per unit of the guide's range.
constexpr int kRangeBins = 1 << 12;

struct Neighbourhood {
    std::vector<int> offsets;  // in pixels of the padded planes
    std::vector<float> weights;
};

// The disc of neighbours, row by row from the top left, with their distance weights.
Neighbourhood neighbourhood(int radius, int paddedWidth, double sigmaSpace) {
    const double spaceCoefficient = -0.5 / (sigmaSpace * sigmaSpace);
    Neighbourhood disc;
    for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j) {
            const double r2 = i * i + j * j;
            if (r2 > double(radius) * radius) continue;
            disc.weights.push_back(float(std::exp(r2 * spaceCoefficient)));
            disc.offsets.push_back(i * paddedWidth + j);
        }
    return disc;
}

}  // namespace

cv::Mat jointBilateralFilter(const cv::Mat& guide, const cv::Mat& colour, int diameter, double sigmaColor,
                             double sigmaSpace) {
    CV_Assert(guide.type() == CV_32FC1 && colour.type() == CV_32FC3 && guide.size() == colour.size());
    if (!(sigmaColor > 0)) sigmaColor = 1;
    if (!(sigmaSpace > 0)) sigmaSpace = 1;
    const int radius = std::max(diameter / 2, 1);

    double lowest = 0, highest = 0;
    cv::minMaxLoc(guide, &lowest, &highest);
    cv::Mat filtered;
    if (std::abs(highest - lowest) < FLT_EPSILON) {
        cv::GaussianBlur(colour, filtered, cv::Size(2 * radius + 1, 2 * radius + 1), sigmaSpace, 0,
                         cv::BORDER_REPLICATE);
        return filtered;
    }

    // The range weight, tabulated over the guide's span and read with linear interpolation.
    const float span = std::max(0.01f, float(highest - lowest));
    const float toBin = float(kRangeBins) / span;
    const double colourCoefficient = -0.5 / (sigmaColor * sigmaColor);
    std::vector<float> rangeWeights(kRangeBins + 2);
    for (int i = 0; i < kRangeBins + 2; ++i) {
        const double difference = i / toBin;
        rangeWeights[std::size_t(i)] = float(std::exp(difference * difference * colourCoefficient));
    }

    cv::Mat paddedGuide, paddedColour;
    cv::copyMakeBorder(guide, paddedGuide, radius, radius, radius, radius, cv::BORDER_REPLICATE);
    cv::copyMakeBorder(colour, paddedColour, radius, radius, radius, radius, cv::BORDER_REPLICATE);
    const Neighbourhood disc = neighbourhood(radius, paddedGuide.cols, sigmaSpace);
    const std::size_t taps = disc.offsets.size();

    filtered.create(colour.size(), CV_32FC3);
    parallelRows(0, colour.rows, colour.cols, [&](int y) {
        const float* guideRow = paddedGuide.ptr<float>(y + radius) + radius;
        const cv::Vec3f* colourRow = paddedColour.ptr<cv::Vec3f>(y + radius) + radius;
        cv::Vec3f* out = filtered.ptr<cv::Vec3f>(y);
        for (int x = 0; x < colour.cols; ++x) {
            const float centre = guideRow[x];
            float r = 0, g = 0, b = 0, weightSum = 0;
            for (std::size_t k = 0; k < taps; ++k) {
                const int at = x + disc.offsets[k];
                float bin = std::abs(centre - guideRow[at]) * toBin;
                if (!(bin < float(kRangeBins + 1))) bin = float(kRangeBins);  // a value outside the range seen (NaN)
                const int index = int(bin);
                const float fraction = bin - float(index);
                const float lower = rangeWeights[std::size_t(index)], upper = rangeWeights[std::size_t(index) + 1];
                const float weight = disc.weights[k] * (lower + fraction * (upper - lower));
                const cv::Vec3f& sample = colourRow[at];
                r += weight * sample[0];
                g += weight * sample[1];
                b += weight * sample[2];
                weightSum += weight;
            }
            const float scale = 1.0f / weightSum;
            out[x] = {r * scale, g * scale, b * scale};
        }
    });
    return filtered;
}

}  // namespace velmora

#include "image/JointBilateral.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

// Noisy colour over the whole frame, so any smoothing shows.
cv::Mat noisyColour(int width, int height) {
    cv::Mat colour(height, width, CV_32FC3);
    cv::randu(colour, cv::Scalar::all(0), cv::Scalar::all(1));
    return colour;
}

TEST(JointBilateral, AFlatGuideGivesTheGaussianBlurOfTheColour) {
    const cv::Mat colour = noisyColour(40, 30);
    const cv::Mat flat(30, 40, CV_32FC1, cv::Scalar(0.4));
    cv::Mat blurred;
    cv::GaussianBlur(colour, blurred, cv::Size(9, 9), 2.0, 0, cv::BORDER_REPLICATE);
    EXPECT_EQ(cv::norm(jointBilateralFilter(flat, colour, 9, 0.1, 2.0), blurred, cv::NORM_INF), 0);
}

TEST(JointBilateral, SmoothsEachSideOfAGuideEdgeApart) {
    // Left half dark red in a dark guide, right half bright blue in a bright one.
    constexpr int kWidth = 60, kHeight = 20;
    cv::Mat guide(kHeight, kWidth, CV_32FC1), colour(kHeight, kWidth, CV_32FC3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool right = x >= kWidth / 2;
            guide.at<float>(y, x) = right ? 0.9f : 0.1f;
            colour.at<cv::Vec3f>(y, x) = right ? cv::Vec3f{0, 0, 1} : cv::Vec3f{1, 0, 0};
        }
    const cv::Mat filtered = jointBilateralFilter(guide, colour, 15, 0.05, 4.0);
    for (int y = 0; y < kHeight; ++y) {
        // The pixels either side of the edge keep their own colour, where a blur would mix them.
        EXPECT_GT(filtered.at<cv::Vec3f>(y, kWidth / 2 - 1)[0], 0.999f);
        EXPECT_GT(filtered.at<cv::Vec3f>(y, kWidth / 2)[2], 0.999f);
    }

    // A guide value outside every range (NaN) weighs least instead of reading past the table.
    guide.at<float>(10, 10) = std::numeric_limits<float>::quiet_NaN();
    const cv::Mat withHole = jointBilateralFilter(guide, colour, 15, 0.05, 4.0);
    EXPECT_TRUE(std::isfinite(withHole.at<cv::Vec3f>(10, 11)[0]));
    EXPECT_GT(withHole.at<cv::Vec3f>(10, kWidth - 1)[2], 0.999f);
}

}  // namespace
}  // namespace velmora

/*
 * Compares the layer made by convolutionLayer with OpenCV's own convolution, bit for bit, on
 * seeded random weights and inputs. Each case is turned into layer parameters, run once through
 * OpenCV as the reference and then twice through our layer, with the widest vectors allowed and
 * without. The same helper drives both layers, and for ours it also records whether the layer did
 * the sums itself or left them to OpenCV. A last test covers convolutions that must be handed to
 * OpenCV's layer outright.
 */
#include "analysis/DepthwiseConvolution.h"

#include <gtest/gtest.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/dnn/all_layers.hpp>
#include <opencv2/dnn/shape_utils.hpp>

#include <cstring>
#include <string>

namespace velmora {
namespace {

using cv::Mat;
using namespace cv::dnn;

// The activation fused into the convolution; ChannelSlopes has a separate negative slope for each
// channel.
enum class Activation { None, Relu, Relu6, ChannelSlopes };

// Kernel, stride and pad apply to both axes. With kernel 5, stride 2 and no padding, for example,
// 17 pixels give (17 − 5) / 2 + 1 = 7.
struct Case {
    const char* name;
    int kernel, stride, pad;
    int batch, channels, height, width;
    Activation activation;
    bool bias;
    bool oursSums;  // false where OpenCV's own depthwise code or its scalar blocks must keep it
};

// Setting both group and num_output to the channel count is what makes the convolution depthwise.
// Weights and then bias are drawn from the caller's generator, which afterwards fills the input,
// so changing the order or number of draws changes the test data.
LayerParams convolutionParams(const Case& c, cv::RNG& rng) {
    LayerParams p;
    p.type = "Convolution";
    p.name = c.name;
    const int kernel[] = {c.kernel, c.kernel}, stride[] = {c.stride, c.stride}, pad[] = {c.pad, c.pad};
    p.set("kernel_size", DictValue::arrayInt(kernel, 2));
    p.set("stride", DictValue::arrayInt(stride, 2));
    p.set("pad", DictValue::arrayInt(pad, 2));
    p.set("num_output", c.channels);
    p.set("group", c.channels);
    p.set("bias_term", c.bias);
    // The second dimension is 1 because each group reads a single input channel.
    const int shape[] = {c.channels, 1, c.kernel, c.kernel};
    p.blobs.emplace_back(4, shape, CV_32F);
    rng.fill(p.blobs.back(), cv::RNG::UNIFORM, -1, 1);
    if (c.bias) {
        p.blobs.emplace_back(1, c.channels, CV_32F);
        rng.fill(p.blobs.back(), cv::RNG::UNIFORM, -0.5, 0.5);
    }
    return p;
}

// Builds a new activation at each call, so no two convolutions share one. For ChannelSlopes, both
// sides match only if their generators start from the same seed.
cv::Ptr<ActivationLayer> activationLayer(Activation a, int channels, cv::RNG& rng) {
    LayerParams p;
    switch (a) {
    case Activation::None: return {};
    case Activation::Relu: p.set("negative_slope", 0.0f); return ReLULayer::create(p);
    case Activation::Relu6:
        p.set("min_value", 0.0f);
        p.set("max_value", 6.0f);
        return ReLU6Layer::create(p);
    case Activation::ChannelSlopes:
        p.blobs.emplace_back(1, channels, CV_32F);
        rng.fill(p.blobs.back(), cv::RNG::UNIFORM, 0.0, 0.5);
        return ChannelsPReLULayer::create(p).dynamicCast<ActivationLayer>();
    }
    return {};
}

// Takes a layer through its life in the order it needs: activation attached, shapes computed,
// buffers allocated, finalize, then forward. Whether our layer sums itself is asked after
// finalize, with the very matrices forward will use.
Mat run(const cv::Ptr<Layer>& layer, const cv::Ptr<ActivationLayer>& activation, const Mat& input,
        bool* summedItself = nullptr) {
    // If the layer refused the activation, forward would return plain sums and the comparison
    // would mean nothing.
    if (activation) EXPECT_TRUE(layer->setActivation(activation));
    std::vector<MatShape> outShapes, internalShapes;
    layer->getMemoryShapes({shape(input)}, 1, outShapes, internalShapes);
    // The outputs start at −7, so an element that one layer fails to write differs from the value
    // the other computed.
    std::vector<Mat> inputs{input}, outputs{Mat(outShapes[0], CV_32F, cv::Scalar(-7))}, internals;
    for (const auto& s : internalShapes) internals.emplace_back(s, CV_32F);
    layer->finalize(inputs, outputs);
    if (summedItself) *summedItself = sumsItself(*layer, inputs[0], outputs[0]);
    layer->forward(inputs, outputs, internals);
    return outputs[0];
}

// Every case against OpenCV's own layer: the same bits, whichever of the two sums them.
TEST(DepthwiseConvolution, GivesOpenCvsOwnBitsForEveryKernelItTakesOrLeaves) {
    // Without AVX2 and FMA our layer sums nothing itself: every case is OpenCV's, with its bits.
    const bool vectorUnits = cv::checkHardwareSupport(CV_CPU_AVX2) && cv::checkHardwareSupport(CV_CPU_FMA3);
    const Case cases[] = {
        {"five-wide, padded", 5, 1, 2, 1, 16, 14, 14, Activation::Relu6, true, true},
        {"five-wide, halving", 5, 2, 0, 1, 8, 17, 17, Activation::None, true, true},
        {"three-wide on a narrow plane", 3, 1, 1, 1, 12, 12, 12, Activation::Relu, true, true},
        {"three-wide, halving, channel slopes", 3, 2, 0, 2, 8, 9, 9, Activation::ChannelSlopes, false, true},
        {"five-wide on two by two", 5, 1, 2, 1, 8, 2, 2, Activation::Relu6, true, true},
        {"five-wide, rows of seven", 5, 1, 2, 1, 24, 7, 7, Activation::None, true, true},
        {"three-wide on a wide plane (OpenCV's own code)", 3, 1, 1, 1, 8, 40, 40, Activation::Relu, true, false},
        {"one pixel (OpenCV's scalar code)", 3, 1, 1, 1, 8, 1, 1, Activation::None, true, false},
        {"a last block of one pixel", 5, 1, 2, 1, 4, 17, 17, Activation::None, true, false},
    };
    // One thread: OpenCV cuts each plane into blocks by its thread count.
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeding for each case keeps its data independent of the cases before it, so the list
        // can be reordered or extended freely.
        cv::RNG rng(20270103);
        LayerParams params = convolutionParams(c, rng);
        // Copying the parameters copies only matrix headers, so all the layers of a case start
        // from the same weights in memory.
        LayerParams copy = params;
        const int inShape[] = {c.batch, c.channels, c.height, c.width};
        Mat input(4, inShape, CV_32F);
        rng.fill(input, cv::RNG::UNIFORM, -2, 2);
        cv::RNG slopes(7);
        const auto opencvActivation = activationLayer(c.activation, c.channels, slopes);

        const Mat theirs = run(ConvolutionLayer::create(copy), opencvActivation, input);
        for (const bool widest : {true, false}) {
            SCOPED_TRACE(widest ? "widest vectors" : "AVX2");
            LayerParams own = params;
            bool summedItself = false;
            // The same seed as for OpenCV's activation, so the channel slopes are identical.
            cv::RNG ownSlopes(7);
            const Mat ours = run(convolutionLayer(own, widest), activationLayer(c.activation, c.channels, ownSlopes),
                                 input, &summedItself);
            EXPECT_EQ(summedItself, c.oursSums && vectorUnits);
            // Equal sizes are required first, because memcmp reads as many bytes from both
            // buffers.
            ASSERT_EQ(ours.total(), theirs.total());
            // Comparing bytes is stricter than comparing floats: 0 and −0 count as different, and
            // no rounding difference passes.
            EXPECT_EQ(std::memcmp(ours.ptr(), theirs.ptr(), ours.total() * sizeof(float)), 0);
        }
    }
    cv::setNumThreads(threads);
}

// A 1 × 1 or grouped (not depthwise) convolution is OpenCV's layer itself.
TEST(DepthwiseConvolution, LeavesEveryOtherConvolutionToOpenCv) {
    cv::RNG rng(1);
    // The helper still sets one group per channel, so here it is the 1 × 1 kernel that sends the
    // convolution to OpenCV.
    Case pointwise{"pointwise", 1, 1, 0, 1, 8, 8, 8, Activation::None, true, false};
    LayerParams p = convolutionParams(pointwise, rng);
    EXPECT_TRUE(convolutionLayer(p).dynamicCast<ConvolutionLayer>());

    Case grouped{"grouped", 3, 1, 1, 1, 8, 8, 8, Activation::None, true, false};
    LayerParams g = convolutionParams(grouped, rng);
    // Four groups over eight channels read two inputs each, so the weights are replaced by an 8 ×
    // 2 × 3 × 3 blob. The bias keeps its eight values, one per output.
    g.set("group", 4);
    const int shape[] = {8, 2, 3, 3};
    g.blobs[0] = Mat(4, shape, CV_32F, cv::Scalar(0.5));
    EXPECT_TRUE(convolutionLayer(g).dynamicCast<ConvolutionLayer>());
}

}  // namespace
}  // namespace velmora

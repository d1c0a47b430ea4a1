/*
 * Replaces OpenCV's depthwise convolution with AVX2 and AVX-512 code that adds its terms in the
 * same order as OpenCV. useOwnDepthwiseConvolution registers convolutionLayer as the maker of
 * convolution layers; that maker wraps OpenCV's layer in DepthwiseConvolutionLayer when the kernel
 * qualifies and otherwise returns OpenCV's own. The wrapper passes setup calls on to the wrapped
 * layer, so at each forward it can either sum the planes itself or hand the run over. Float
 * addition depends on order, so the conditions in convolutionLayer and takes, and the order of
 * operations in both kernels, belong together and must change together.
 */
#include "analysis/DepthwiseConvolution.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/core/version.hpp>
#include <opencv2/dnn/all_layers.hpp>
#include <opencv2/dnn/layer.hpp>

#include <immintrin.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

using cv::Mat;
using cv::Ptr;
using namespace cv::dnn;

// OpenCV pads each weights row to a multiple of 8 (its vectors' width), cuts a plane into blocks of
// 32 pixels and sums four pixels at a time; a block of fewer than four takes plain scalar code.
constexpr int kVectorWidth = 8;
constexpr int kBlockPixels = 32;
constexpr int kPixelsAtOnce = 4;

// Weights are read row by row, so tap k sits at row k / width and column k % width of the kernel.
struct KernelShape {
    int height = 0, width = 0;
    int strideY = 1, strideX = 1;
    int padTop = 0, padLeft = 0;

    int taps() const { return height * width; }
    // The taps rounded up to whole vectors: the padding taps add a zero to their partial sums.
    int paddedTaps() const { return (taps() + kVectorWidth - 1) / kVectorWidth * kVectorWidth; }
};

// Whether every block OpenCV cuts from a plane of `plane` pixels, in `batch` planes run as `stripes`
// stripes, holds at least four pixels: a smaller one would be summed in another order.
bool everyBlockVectorised(int plane, int batch, int stripes) {
    if (plane < kPixelsAtOnce) return false;
    const auto blocksOf = [](int start, int end) {
        // A range shorter than 32 pixels is one block; otherwise only the last block can be short.
        // 100 pixels leave a block of 4 and pass, 98 leave a block of 2 and fail.
        const int size = std::min(kBlockPixels, end - start);
        for (int block = start; block < end; block += size)
            if (std::min(block + size, end) - block < kPixelsAtOnce) return false;
        return true;
    };
    // With fewer than two stripes to a plane, planes are not split, so the blocks are cut from the
    // whole plane.
    if (stripes < batch * 2) return blocksOf(0, plane);
    const int perPlane = stripes / batch;
    const int perStripe = (plane + perPlane - 1) / perPlane;
    // Stripes are rounded up to 8 pixels. A plane of 49 pixels in four stripes takes 16 at a time,
    // which leaves a last stripe of one pixel, so the answer is no.
    const int stripe = std::min((perStripe + kVectorWidth - 1) / kVectorWidth * kVectorWidth, plane);
    for (int start = 0; start < plane; start += stripe)
        if (!blocksOf(start, std::min(start + stripe, plane))) return false;
    return true;
}

// How an output is finished once its sum is made.
struct Finish {
    // Without a bias blob this stays zero and is still added.
    float bias = 0;
    bool slope = false;  // a fused ReLU or per-channel PReLU: negative sums times `negativeSlope`
    // 1 leaves negative sums as they are, and 0 is a plain ReLU.
    float negativeSlope = 1;
};

// One plane: `padded` holds the input with the convolution's padding and enough zero columns and
// rows for every vector's taps. Each output is OpenCV's sum: eight partial sums, tap k adding
// weight × input to partial sum k mod 8 by a fused multiply-add (the padding taps adding zero),
// then ((s0 + s1) + (s2 + s3)) + ((s4 + s5) + (s6 + s7)), then the bias. The AVX-512 build takes
// sixteen outputs at a time, the AVX2 build eight: every output gets the same operations.
[[gnu::target("avx2,fma")]] void convolvePlaneAvx2(const float* padded, int paddedWidth, const float* weights,
                                                   const KernelShape& k, const Finish& finish, float* out,
                                                   int outHeight, int outWidth) {
    constexpr int lanes = 8;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 bias = _mm256_set1_ps(finish.bias);
    const __m256 negativeSlope = _mm256_set1_ps(finish.negativeSlope);
    const int paddedTaps = k.paddedTaps();
    // Aligned to 32 bytes because the aligned store below requires it.
    alignas(32) float last[lanes];
    for (int y = 0; y < outHeight; ++y) {
        // Padding is already part of the buffer, so output row y starts at buffer row y × stride,
        // with no offset for the padding.
        const float* top = padded + std::size_t(y * k.strideY) * std::size_t(paddedWidth);
        // The last step may reach past outWidth; its surplus lanes read buffer columns that run()
        // has provided, and their results are not stored.
        for (int x = 0; x < outWidth; x += lanes) {
            __m256 partial[kVectorWidth] = {zero, zero, zero, zero, zero, zero, zero, zero};
            int tap = 0;
            for (int i = 0; i < k.height; ++i) {
                const float* row = top + std::size_t(i) * std::size_t(paddedWidth) + std::size_t(x * k.strideX);
                for (int j = 0; j < k.width; ++j, ++tap) {
                    __m256 v;
                    // The other branch assumes a stride of 2; convolutionLayer lets no larger one
                    // through.
                    if (k.strideX == 1) {
                        v = _mm256_loadu_ps(row + j);
                    } else {  // every other input: the even lanes of sixteen
                        const __m256 a = _mm256_loadu_ps(row + j), b = _mm256_loadu_ps(row + j + lanes);
                        // With a holding inputs 0 to 7 and b 8 to 15, the permutes give 0–3, 8–11
                        // and 4–7, 12–15, and the shuffle picks 0, 2, 4, 6, 8, 10, 12, 14 in
                        // order.
                        v = _mm256_shuffle_ps(_mm256_permute2f128_ps(a, b, 0x20), _mm256_permute2f128_ps(a, b, 0x31),
                                              0x88);
                    }
                    // Tap 9 adds to partial sum 1, after tap 1. Collecting the taps in any other
                    // way would change the rounding.
                    __m256& sum = partial[tap % kVectorWidth];
                    sum = _mm256_fmadd_ps(_mm256_set1_ps(weights[tap]), v, sum);
                }
            }
            for (; tap < paddedTaps; ++tap)
                partial[tap % kVectorWidth] = _mm256_add_ps(partial[tap % kVectorWidth], zero);
            // The pairing is part of the result: another grouping of the same eight numbers can
            // differ in the last bits.
            const __m256 total = _mm256_add_ps(
                _mm256_add_ps(_mm256_add_ps(partial[0], partial[1]), _mm256_add_ps(partial[2], partial[3])),
                _mm256_add_ps(_mm256_add_ps(partial[4], partial[5]), _mm256_add_ps(partial[6], partial[7])));
            // The slope acts on the sum with its bias: with a slope of 0.25, −2 becomes −0.5. Only
            // sums above zero bypass the product.
            __m256 s = _mm256_add_ps(bias, total);
            if (finish.slope)
                s = _mm256_blendv_ps(_mm256_mul_ps(s, negativeSlope), s, _mm256_cmp_ps(s, zero, _CMP_GT_OS));
            float* o = out + std::size_t(y) * std::size_t(outWidth) + std::size_t(x);
            if (x + lanes <= outWidth) {
                _mm256_storeu_ps(o, s);
            } else {
                // A short end goes through `last`, as a full store would run into the next row or
                // past the plane. At outWidth 20 the step at x = 16 copies 4 values.
                _mm256_store_ps(last, s);
                std::copy_n(last, outWidth - x, o);
            }
        }
    }
}

// The same arithmetic as convolvePlaneAvx2 with twice the lanes. There are still eight partial
// sums per output, since their number fixes the rounding; a change to the sums in one function has
// to be made in the other.
[[gnu::target("avx512f")]] void convolvePlaneAvx512(const float* padded, int paddedWidth, const float* weights,
                                                    const KernelShape& k, const Finish& finish, float* out,
                                                    int outHeight, int outWidth) {
    constexpr int lanes = 16;
    const __m512 zero = _mm512_setzero_ps();
    const __m512 bias = _mm512_set1_ps(finish.bias);
    const __m512 negativeSlope = _mm512_set1_ps(finish.negativeSlope);
    // Indices 0 to 15 select from the first vector and 16 to 31 from the second, so this takes
    // every other input of the 32 loaded.
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const int paddedTaps = k.paddedTaps();
    for (int y = 0; y < outHeight; ++y) {
        const float* top = padded + std::size_t(y * k.strideY) * std::size_t(paddedWidth);
        for (int x = 0; x < outWidth; x += lanes) {
            __m512 partial[kVectorWidth] = {zero, zero, zero, zero, zero, zero, zero, zero};
            int tap = 0;
            for (int i = 0; i < k.height; ++i) {
                const float* row = top + std::size_t(i) * std::size_t(paddedWidth) + std::size_t(x * k.strideX);
                for (int j = 0; j < k.width; ++j, ++tap) {
                    const __m512 v = k.strideX == 1 ? _mm512_loadu_ps(row + j)
                                                    : _mm512_permutex2var_ps(_mm512_loadu_ps(row + j), evens,
                                                                             _mm512_loadu_ps(row + j + lanes));
                    __m512& sum = partial[tap % kVectorWidth];
                    sum = _mm512_fmadd_ps(_mm512_set1_ps(weights[tap]), v, sum);
                }
            }
            for (; tap < paddedTaps; ++tap)
                partial[tap % kVectorWidth] = _mm512_add_ps(partial[tap % kVectorWidth], zero);
            const __m512 total = _mm512_add_ps(
                _mm512_add_ps(_mm512_add_ps(partial[0], partial[1]), _mm512_add_ps(partial[2], partial[3])),
                _mm512_add_ps(_mm512_add_ps(partial[4], partial[5]), _mm512_add_ps(partial[6], partial[7])));
            __m512 s = _mm512_add_ps(bias, total);
            if (finish.slope)
                s = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(s, zero, _CMP_GT_OS), _mm512_mul_ps(s, negativeSlope), s);
            // The mask stores only the lanes inside the row: 5 outputs left give binary 11111, and
            // a full vector sets all 16 bits.
            const int count = std::min(lanes, outWidth - x);
            _mm512_mask_storeu_ps(out + std::size_t(y) * std::size_t(outWidth) + std::size_t(x),
                                  __mmask16((1u << count) - 1), s);
        }
    }
}

// Both are needed: the AVX2 kernel uses fused multiply-adds, and a separate multiply and add would
// round twice.
bool hasVectorUnits() { return cv::checkHardwareSupport(CV_CPU_AVX2) && cv::checkHardwareSupport(CV_CPU_FMA3); }
bool hasWideVectorUnits() { return cv::checkHardwareSupport(CV_CPU_AVX_512F); }

// Keeps OpenCV's layer beside its own copy of the kernel's shape. Shapes, backends and cost are
// answered by that layer, so the network plans as it would without the wrapper.
class DepthwiseConvolutionLayer final : public Layer {
public:
    // `wide` must be true only on a processor with AVX-512F, as run() does not check again.
    // setParamsFrom fills `blobs`, from which takes() and run() read weights and bias.
    DepthwiseConvolutionLayer(const LayerParams& params, Ptr<Layer> opencv, KernelShape kernel, bool wide)
        : m_opencv(std::move(opencv)), m_kernel(kernel), m_wide(wide) {
        setParamsFrom(params);
    }

    bool supportBackend(int backendId) override { return m_opencv->supportBackend(backendId); }
    bool getMemoryShapes(const std::vector<MatShape>& inputs, const int requiredOutputs, std::vector<MatShape>& outputs,
                         std::vector<MatShape>& internals) const override {
        return m_opencv->getMemoryShapes(inputs, requiredOutputs, outputs, internals);
    }
    // The wrapped layer has to be finalized even if this class does the sums, because a later
    // forward may still go to it.
    void finalize(cv::InputArrayOfArrays inputs, cv::OutputArrayOfArrays outputs) override {
        m_opencv->finalize(inputs, outputs);
    }
    // An activation is applied as OpenCV's layer applies it; a batch norm or scale folded into the
    // weights leaves every run to OpenCV's layer, which holds the folded weights.
    bool setActivation(const Ptr<ActivationLayer>& layer) override {
        // OpenCV's layer decides first, and the activation is recorded only if it accepts; both
        // paths then apply the same one.
        if (!m_opencv->setActivation(layer)) return false;
        m_activation = layer;
        return true;
    }
    bool tryFuse(Ptr<Layer>& top) override {
        if (!m_opencv->tryFuse(top)) return false;
        // Never reset: `blobs` here no longer matches the folded weights, so the wrapped layer
        // must take every later run.
        m_folded = true;
        return true;
    }
    int64 getFLOPS(const std::vector<MatShape>& inputs, const std::vector<MatShape>& outputs) const override {
        return m_opencv->getFLOPS(inputs, outputs);
    }

    void forward(cv::InputArrayOfArrays inputsArray, cv::OutputArrayOfArrays outputsArray,
                 cv::OutputArrayOfArrays internals) override {
        std::vector<Mat> inputs, outputs;
        inputsArray.getMatVector(inputs);
        outputsArray.getMatVector(outputs);
        // Decided anew on each run, since the answer depends on the shapes of the blobs and the
        // current number of threads.
        if (!takes(inputs, outputs)) return m_opencv->forward(inputsArray, outputsArray, internals);
        run(inputs[0], outputs[0]);
    }

    bool takes(const std::vector<Mat>& inputs, const std::vector<Mat>& outputs) const {
        if (m_folded || inputs.size() != 1 || outputs.size() != 1 || blobs.empty() || !hasVectorUnits()) return false;
        const Mat& in = inputs[0];
        const Mat& out = outputs[0];
        // run() walks raw float pointers plane by plane, which needs continuous 4-dimensional
        // float data, one output channel per input channel and one filter for each.
        if (in.dims != 4 || out.dims != 4 || in.type() != CV_32F || out.type() != CV_32F || !in.isContinuous() ||
            !out.isContinuous() || in.size[1] != out.size[1] || blobs[0].size[0] != in.size[1])
            return false;
        // OpenCV's own depthwise code takes these, with sums of its own order.
        const KernelShape& k = m_kernel;
        const bool opencvDepthwise = k.height == 3 && k.width == 3 && in.size[3] >= 16 + 2 && k.padLeft <= 1 &&
                                     k.padTop <= 1 && k.strideX >= k.padLeft && k.strideY >= k.padTop;
        // The pixels of an output plane, the planes in the batch and the thread count decide how
        // OpenCV would cut its blocks. A 7 × 7 output run as a single range leaves a block of 17
        // after the first 32 and passes.
        return !opencvDepthwise && everyBlockVectorised(out.size[2] * out.size[3], in.size[0] * in.size[1],
                                                        std::max(cv::getNumThreads(), 1));
    }

private:
    // Expects that takes() has accepted these blobs.
    void run(const Mat& in, Mat& out) const {
        const int channels = in.size[1], height = in.size[2], width = in.size[3];
        const int outHeight = out.size[2], outWidth = out.size[3];
        const KernelShape& k = m_kernel;
        const auto convolvePlane = m_wide ? convolvePlaneAvx512 : convolvePlaneAvx2;
        // The rows and columns every output's taps read, whole vectors of outputs included.
        const int lanes = m_wide ? 16 : 8;
        // At outWidth 20 with 16 lanes this is 32. A stride of 2 and a kernel 5 wide then give 31
        // × 2 + 5 + 32 = 99 columns; the extra lanes × stride cover loads that reach beyond the
        // last input used.
        const int vectorWidth = (outWidth + lanes - 1) / lanes * lanes;
        const int paddedHeight = (outHeight - 1) * k.strideY + k.height;
        const int paddedWidth = (vectorWidth - 1) * k.strideX + k.width + lanes * k.strideX;
        // One row of weights per channel, the taps in kernel order.
        const Mat weights = blobs[0].reshape(1, channels);
        const float* bias = blobs.size() > 1 && !blobs[1].empty() ? blobs[1].ptr<float>() : nullptr;
        // These two activations are applied inside the kernels. For any other both casts come back
        // empty, and the activation runs on the finished plane.
        const Ptr<ReLULayer> relu = m_activation.dynamicCast<ReLULayer>();
        const Ptr<ChannelsPReLULayer> prelu = m_activation.dynamicCast<ChannelsPReLULayer>();
        const int outPlane = outHeight * outWidth;
        const float* source = in.ptr<float>();
        float* target = out.ptr<float>();
        // One unit of work is one channel of one picture. Each writes its own output plane, so the
        // threads share no output and need no lock.
        cv::parallel_for_(
            cv::Range(0, in.size[0] * channels),
            [&](const cv::Range& planes) {
                // One buffer per range, reused for its planes.
                std::vector<float> padded(std::size_t(paddedHeight) * std::size_t(paddedWidth));
                for (int p = planes.start; p < planes.end; ++p) {
                    // Planes run through the channels of one picture after another: with 64
                    // channels, plane 70 is channel 6 of the second picture.
                    const int c = p % channels;
                    // Clears the previous plane; the padding and the surplus columns must read as
                    // zero.
                    std::fill(padded.begin(), padded.end(), 0.0f);
                    const float* plane = source + std::size_t(p) * std::size_t(height) * std::size_t(width);
                    // Clips the row to the buffer, so input columns at the right that no output
                    // reaches are not written past its end. The test on y does the same for rows
                    // at the bottom.
                    const int columns = std::min(width, paddedWidth - k.padLeft);
                    for (int y = 0; y < height; ++y)
                        if (y + k.padTop < paddedHeight)
                            std::copy_n(plane + std::size_t(y) * std::size_t(width), columns,
                                        padded.data() + std::size_t(y + k.padTop) * std::size_t(paddedWidth) +
                                            std::size_t(k.padLeft));
                    Finish finish{bias ? bias[c] : 0.0f, !relu.empty() || !prelu.empty(), 1.0f};
                    if (!relu.empty()) finish.negativeSlope = relu->negativeSlope;
                    if (!prelu.empty()) finish.negativeSlope = prelu->blobs[0].ptr<float>()[c];
                    float* o = target + std::size_t(p) * std::size_t(outPlane);
                    convolvePlane(padded.data(), paddedWidth, weights.ptr<float>(c), k, finish, o, outHeight, outWidth);
                    // Works in place on this plane; the range c to c + 1 tells an activation with
                    // per-channel parameters which channel it is.
                    if (!finish.slope && m_activation) m_activation->forwardSlice(o, o, outPlane, outPlane, c, c + 1);
                }
            },
            std::max(cv::getNumThreads(), 1));
    }

    // Used for each run that takes() declines, and for all setup calls.
    Ptr<Layer> m_opencv;
    KernelShape m_kernel;
    // Picks the kernel, and with it the number of lanes run() sizes its buffer for.
    bool m_wide;
    Ptr<ActivationLayer> m_activation;
    bool m_folded = false;
};

}  // namespace

// OpenCV's layer is made first because it parses the parameters and is what every early return
// gives back. It comes from ConvolutionLayer::create and not from the layer factory, so
// registering this function does not make it call itself.
Ptr<Layer> convolutionLayer(LayerParams& params, bool widestVectors) {
    Ptr<Layer> opencv = ConvolutionLayer::create(params);
    const auto* conv = dynamic_cast<const ConvolutionLayer*>(opencv.get());
    // With pad_mode the padding depends on the input's size, while the kernel's shape is fixed
    // here; such layers, and those without constant weights, stay with OpenCV.
    if (!conv || params.blobs.empty() || params.blobs[0].dims != 4 || params.has("pad_mode")) return opencv;
    const Mat& weights = params.blobs[0];
    // Depthwise means one input channel per filter and as many groups as filters: weights of 64 ×
    // 1 × 5 × 5 need group 64.
    if (weights.size[1] != 1 || params.get<int>("group", 1) != weights.size[0]) return opencv;
    // Only two-dimensional kernels without dilation, since the kernels above read neighbouring
    // inputs for neighbouring taps.
    if (conv->kernel_size.size() != 2 || conv->strides.size() != 2 || conv->pads_begin.size() != 2 ||
        std::any_of(conv->dilations.begin(), conv->dilations.end(), [](std::size_t d) { return d != 1; }))
        return opencv;
    const KernelShape kernel{int(conv->kernel_size[0]), int(conv->kernel_size[1]), int(conv->strides[0]),
                             int(conv->strides[1]),     int(conv->pads_begin[0]),  int(conv->pads_begin[1])};
    // From 32 taps OpenCV's AVX-512 code sums sixteen partial sums; one tap is a 1 × 1 convolution.
    if (kernel.taps() < 2 || kernel.taps() >= 32 || kernel.strideY < 1 || kernel.strideX < 1 || kernel.strideX > 2)
        return opencv;
    return cv::makePtr<DepthwiseConvolutionLayer>(params, std::move(opencv), kernel,
                                                  widestVectors && hasWideVectorUnits());
}

// Answers for a given input and output without running anything. It is false for layers of other
// classes, and may change with the number of threads.
bool sumsItself(const Layer& layer, const Mat& input, const Mat& output) {
    const auto* own = dynamic_cast<const DepthwiseConvolutionLayer*>(&layer);
    return own && own->takes({input}, {output});
}

void useOwnDepthwiseConvolution() {
#if CV_VERSION_MAJOR == 4 && CV_VERSION_MINOR == 6
    // Registers at most once in the process, however often and from whichever threads this is
    // called. Built against another OpenCV than 4.6, the function does nothing, as the order of
    // sums copied here is tied to that release.
    static std::once_flag once;
    std::call_once(once, [] {
        // Without AVX2 and FMA no wrapper could ever take a run, so OpenCV's own registration
        // stays in place.
        if (hasVectorUnits())
            LayerFactory::registerLayer("Convolution", [](LayerParams& params) { return convolutionLayer(params); });
    });
#endif
}

}  // namespace velmora

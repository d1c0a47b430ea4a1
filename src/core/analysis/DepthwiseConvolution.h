#pragma once

#include <opencv2/dnn.hpp>

namespace velmora {

// OpenCV's dnn module (4.6) runs a depthwise convolution through its own fast code only when the
// kernel is 3 × 3 with at most one pixel of padding and the picture at least 18 pixels wide; every
// other one (the 5 × 5 kernels of the pose, hand and face models, the 3 × 3 kernels of their small
// late layers) takes its general path, which copies each pixel's window into a row and then sums
// one row at a time: most of those models' time on one core. Our layer computes the same sums in
// the same order, each of its eight partial sums and then their tree, vectorised across pixels
// instead, so every output keeps its bits; it leaves every other convolution to OpenCV's own layer.

// Has the dnn module build its convolution layers through `convolutionLayer`, before the first net
// is read. Once per process; later calls do nothing. Without AVX2 and FMA, or with another OpenCV
// than the one whose order it keeps, every layer stays OpenCV's.
void useOwnDepthwiseConvolution();

// The convolution `params` describe: ours where it would run OpenCV's general path for a depthwise
// kernel of at most 31 taps, else OpenCV's own layer. Ours takes the processor's widest vectors,
// or AVX2's eight lanes when `widestVectors` is false (a test of that build on any machine).
cv::Ptr<cv::dnn::Layer> convolutionLayer(cv::dnn::LayerParams& params, bool widestVectors = true);

// Whether `layer` (from convolutionLayer, with its activation set) sums an input of `input`'s shape
// into an output of `output`'s itself rather than leave it to OpenCV's layer.
bool sumsItself(const cv::dnn::Layer& layer, const cv::Mat& input, const cv::Mat& output);

}  // namespace velmora

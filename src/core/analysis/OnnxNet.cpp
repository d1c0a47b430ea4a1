#include "analysis/OnnxNet.h"

#include "analysis/ModelFiles.h"
#include "util/Log.h"

#include <mutex>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

namespace velmora {

struct OnnxNet::State {
    mutable std::mutex lock;
    mutable cv::dnn::Net net;
};

OnnxNet::OnnxNet(std::unique_ptr<State> state) : m_state(std::move(state)) {}
OnnxNet::~OnnxNet() = default;

std::shared_ptr<const OnnxNet> OnnxNet::load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    try {
        auto state = std::make_unique<State>();
        state->net = cv::dnn::readNetFromONNX(file.string());
        if (state->net.empty()) return nullptr;
        state->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        state->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        return std::shared_ptr<const OnnxNet>(new OnnxNet(std::move(state)));
    } catch (const cv::Exception& e) {
        Log::warning("analysis", "model " + file.string() + " does not load: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const OnnxNet> OnnxNet::installed(std::string_view fileName) {
    const auto file = modelFile(fileName);
    return file ? load(*file) : nullptr;
}

std::optional<std::vector<OnnxNet::Output>> OnnxNet::run(std::span<const float> input, std::array<int, 4> shape,
                                                        const std::vector<std::string>& outputs) const {
    if (input.size() != std::size_t(shape[0]) * shape[1] * shape[2] * shape[3]) return std::nullopt;
    try {
        const cv::Mat blob(4, shape.data(), CV_32F, const_cast<float*>(input.data()));
        std::vector<cv::Mat> results;
        {
            std::lock_guard guard(m_state->lock);
            m_state->net.setInput(blob);
            m_state->net.forward(results, outputs);
        }
        if (results.size() != outputs.size()) return std::nullopt;
        std::vector<Output> out;
        for (const cv::Mat& r : results) {
            Output o;
            for (int d = 0; d < r.dims; ++d) o.shape.push_back(r.size[d]);
            const cv::Mat f = r.isContinuous() ? r : r.clone();
            const cv::Mat floats = f.depth() == CV_32F ? f : [&] { cv::Mat c; f.convertTo(c, CV_32F); return c; }();
            o.values.assign(floats.ptr<float>(), floats.ptr<float>() + floats.total());
            out.push_back(std::move(o));
        }
        return out;
    } catch (const cv::Exception& e) {
        Log::warning("analysis", std::string("model run failed: ") + e.what());
        return std::nullopt;
    }
}

std::vector<float> tensorFromPicture(const PictureRegion& region, int width, int height, float scale, float offset) {
    // The region is warped onto the tensor with an affine map; parts outside the picture are black.
    const auto [x, y, w, h] = region.source;
    const cv::Mat picture(region.height, region.width, CV_8UC4, const_cast<std::uint8_t*>(region.pixels), std::size_t(region.stride));
    const double sx = width / w, sy = height / h;
    const cv::Matx23d map(sx, 0, -x * sx, 0, sy, -y * sy);
    cv::Mat warped;
    const int interpolation = (sx < 0.5 || sy < 0.5) ? cv::INTER_AREA : cv::INTER_LINEAR;
    if (interpolation == cv::INTER_AREA && x >= 0 && y >= 0 && x + w <= region.width && y + h <= region.height) {
        cv::resize(picture(cv::Rect(int(x), int(y), std::max(1, int(w)), std::max(1, int(h)))), warped, cv::Size(width, height), 0, 0, cv::INTER_AREA);
    } else {
        cv::warpAffine(picture, warped, map, cv::Size(width, height), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0, 0, 0, 0));
    }
    const std::size_t plane = std::size_t(width) * height;
    std::vector<float> tensor(3 * plane);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* src = warped.ptr<std::uint8_t>(r);
        for (int c = 0; c < width; ++c, src += 4) {
            const std::size_t at = std::size_t(r) * width + c;
            tensor[at] = src[0] * scale + offset;
            tensor[plane + at] = src[1] * scale + offset;
            tensor[2 * plane + at] = src[2] * scale + offset;
        }
    }
    return tensor;
}

}  // namespace velmora

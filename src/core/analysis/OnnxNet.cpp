#include "analysis/OnnxNet.h"

#include "analysis/ModelFiles.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

struct OnnxNet::State {
    explicit State(OnnxModel loaded) : model(std::move(loaded)) {}
    std::mutex lock;
    OnnxModel model;
};

OnnxNet::OnnxNet(std::vector<std::unique_ptr<State>> copies, Threads threads)
    : m_copies(std::move(copies)), m_threads(threads) {}
OnnxNet::~OnnxNet() = default;

std::shared_ptr<const OnnxNet> OnnxNet::load(const std::filesystem::path& file, int copies, Threads threads) {
    std::vector<std::unique_ptr<State>> states;
    for (int i = 0; i < std::max(1, copies); ++i) {
        auto model = OnnxModel::loadFile(file);
        if (!model) return nullptr;
        states.push_back(std::make_unique<State>(std::move(*model)));
    }
    return std::shared_ptr<const OnnxNet>(new OnnxNet(std::move(states), threads));
}

std::shared_ptr<const OnnxNet> OnnxNet::installed(std::string_view fileName, int copies, Threads threads) {
    const auto file = modelFile(fileName);
    return file ? load(*file, copies, threads) : nullptr;
}

namespace {

bool fits(std::span<const float> input, std::array<int, 4> shape) {
    std::size_t count = 1;
    for (int d : shape) count *= std::size_t(std::max(d, 0));
    return input.size() == count;
}

}  // namespace

namespace {

// Whether the calling thread runs below normal priority, as a background queue's worker does.
bool belowNormalPriority() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(gettid()));
    return errno == 0 && nice > 0;
}

}  // namespace

// The copy's lock is held. OpenCV runs a parallel loop begun inside another one on the thread that
// begins it, and a loop of one step on the caller's thread: a run inside one keeps to that thread.
// OpenCV's own workers keep the priority of the thread that started them, normally full: a run of
// background work spread over them would compete at full priority with the work its lowered
// priority is to yield to (a live upload's copies, the GUI thread), so it keeps to its caller.
std::optional<std::vector<OnnxNet::Output>> OnnxNet::runOn(State& copy, std::span<const float> input,
                                                           std::array<int, 4> shape,
                                                           const std::vector<std::string>& outputs) const {
    if (m_threads == Threads::Every && !belowNormalPriority()) return copy.model.runLayers(input, shape, outputs);
    std::optional<std::vector<Output>> result;
    cv::parallel_for_(cv::Range(0, 1), [&](const cv::Range&) { result = copy.model.runLayers(input, shape, outputs); });
    return result;
}

std::optional<std::vector<OnnxNet::Output>> OnnxNet::run(std::span<const float> input, std::array<int, 4> shape,
                                                         const std::vector<std::string>& outputs) const {
    if (!fits(input, shape)) return std::nullopt;
    for (const auto& copy : m_copies)
        if (std::unique_lock guard(copy->lock, std::try_to_lock); guard) return runOn(*copy, input, shape, outputs);
    // Every copy busy: waiters spread over them.
    State& copy = *m_copies[m_nextWait++ % m_copies.size()];
    std::lock_guard guard(copy.lock);
    return runOn(copy, input, shape, outputs);
}

void OnnxNet::runOnEveryCopy(std::span<const float> input, std::array<int, 4> shape,
                             const std::vector<std::string>& outputs) const {
    if (!fits(input, shape)) return;
    std::vector<std::future<void>> runs;
    for (const auto& copy : m_copies)
        runs.push_back(std::async(std::launch::async, [&, state = copy.get()] {
            std::lock_guard guard(state->lock);
            (void)runOn(*state, input, shape, outputs);
        }));
    for (auto& r : runs) r.get();
}

std::vector<float> tensorFromPicture(const PictureRegion& region, int width, int height, float scale, float offset) {
    // The region is warped onto the tensor with an affine map; parts outside the picture are black.
    const auto [x, y, w, h] = region.source;
    const cv::Mat picture(region.height, region.width, CV_8UC4, const_cast<std::uint8_t*>(region.pixels),
                          std::size_t(region.stride));
    const double sx = width / w, sy = height / h;
    const cv::Matx23d map(sx, 0, -x * sx, 0, sy, -y * sy);
    cv::Mat warped;
    const int interpolation = (sx < 0.5 || sy < 0.5) ? cv::INTER_AREA : cv::INTER_LINEAR;
    if (interpolation == cv::INTER_AREA && x >= 0 && y >= 0 && x + w <= region.width && y + h <= region.height) {
        cv::resize(picture(cv::Rect(int(x), int(y), std::max(1, int(w)), std::max(1, int(h)))), warped,
                   cv::Size(width, height), 0, 0, cv::INTER_AREA);
    } else {
        cv::warpAffine(picture, warped, map, cv::Size(width, height), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar(0, 0, 0, 0));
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

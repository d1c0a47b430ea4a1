#include "analysis/LaMa.h"

#include "analysis/ModelFiles.h"
#include "analysis/OnnxModel.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/xphoto.hpp>

#include <algorithm>

namespace velmora {

namespace {

// 64-bit FNV-1a over the size and every byte.
std::uint64_t fingerprint(const Bitmap8& image) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) hash = (hash ^ (v & 0xff)) * kPrime;
    };
    mix(std::uint64_t(image.width));
    mix(std::uint64_t(image.height));
    mix(std::uint64_t(image.channels));
    for (const std::uint8_t byte : image.data) hash = (hash ^ byte) * kPrime;
    return hash;
}

bool usablePicture(const Bitmap8& p) {
    return !p.empty() && (p.channels == 3 || p.channels == 4) &&
           p.data.size() == std::size_t(p.width) * p.height * p.channels;
}

bool usableMask(const Bitmap8& m) {
    return !m.empty() && m.channels >= 1 && m.data.size() == std::size_t(m.width) * m.height * m.channels;
}

cv::Mat rgbOf(const Bitmap8& picture) {
    const cv::Mat wrapped(picture.height, picture.width, CV_8UC(picture.channels),
                          const_cast<std::uint8_t*>(picture.data.data()));
    cv::Mat rgb;
    if (picture.channels == 4) cv::cvtColor(wrapped, rgb, cv::COLOR_RGBA2RGB);
    else rgb = wrapped.clone();
    return rgb;
}

// The mask's first channel at the picture's size, 255 where pixels are to be replaced, else 0.
cv::Mat holesOf(const Bitmap8& mask, int width, int height) {
    const cv::Mat wrapped(mask.height, mask.width, CV_8UC(mask.channels), const_cast<std::uint8_t*>(mask.data.data()));
    cv::Mat grey;
    if (mask.channels == 1) grey = wrapped;
    else cv::extractChannel(wrapped, grey, 0);
    cv::Mat sized;
    if (grey.cols != width || grey.rows != height) cv::resize(grey, sized, {width, height}, 0, 0, cv::INTER_LINEAR);
    else sized = grey;
    cv::Mat holes;
    cv::threshold(sized, holes, 127, 255, cv::THRESH_BINARY);
    return holes;
}

// The filled RGB pixels with the picture's own alpha (or opaque).
LaMa::Picture pictureOf(const cv::Mat& rgb, const Bitmap8& like) {
    auto out = std::make_shared<Bitmap8>(like.width, like.height, like.channels);
    for (int y = 0; y < like.height; ++y) {
        const auto* src = rgb.ptr<cv::Vec3b>(y);
        std::uint8_t* dst = out->row(y);
        const std::uint8_t* alpha = like.row(y);
        for (int x = 0; x < like.width; ++x, dst += like.channels) {
            dst[0] = src[x][0];
            dst[1] = src[x][1];
            dst[2] = src[x][2];
            if (like.channels == 4) dst[3] = alpha[4 * x + 3];
        }
    }
    return out;
}

// An NCHW output of three planes as 8-bit RGB; empty when its shape is not that.
cv::Mat rgbFromPlanes(const Tensor& t) {
    if (t.shape.size() != 4 || t.shape[0] != 1 || t.shape[1] != 3 || t.shape[2] <= 0 || t.shape[3] <= 0) return {};
    const int h = t.shape[2], w = t.shape[3];
    const std::size_t plane = std::size_t(h) * w;
    cv::Mat rgb(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y) {
        auto* dst = rgb.ptr<cv::Vec3b>(y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            for (int c = 0; c < 3; ++c) dst[x][c] = cv::saturate_cast<std::uint8_t>(t.values[c * plane + i] * 255.0f);
        }
    }
    return rgb;
}

}  // namespace

LaMa& LaMa::shared() {
    static LaMa instance(modelFolder());
    return instance;
}

LaMa::LaMa(std::filesystem::path modelFolder) : m_folder(std::move(modelFolder)) {}
LaMa::~LaMa() = default;

void LaMa::load() {
    m_state.loadOnce([this] {
        for (const char* name : {"LaMa", "LaMa32"})
            if (auto model = OnnxModel::load(m_folder, name)) {
                m_model = std::make_unique<OnnxModel>(std::move(*model));
                return;
            }
    });
}

bool LaMa::isAvailable() {
    load();
    return true;
}

bool LaMa::hasModel() {
    load();
    std::lock_guard guard(m_state.lock());
    return m_model != nullptr;
}

LaMa::Picture LaMa::fill(const Bitmap8& picture, const Bitmap8& mask) {
    if (!usablePicture(picture) || !usableMask(mask)) return nullptr;
    load();
    const std::uint64_t pictureKey = fingerprint(picture), maskKey = fingerprint(mask);
    {
        std::lock_guard guard(m_state.lock());
        for (const CacheEntry& entry : m_cache)
            if (entry.picture == pictureKey && entry.mask == maskKey) return entry.result;
    }
    Picture result = inpaint(picture, mask);
    if (!result) return nullptr;
    std::lock_guard guard(m_state.lock());
    // Two threads filling the same pair both run; the later result replaces the earlier.
    std::erase_if(m_cache, [&](const CacheEntry& e) { return e.picture == pictureKey && e.mask == maskKey; });
    if (m_cache.size() >= kCacheSize) m_cache.erase(m_cache.begin());
    m_cache.push_back({pictureKey, maskKey, result});
    return result;
}

LaMa::Picture LaMa::inpaint(const Bitmap8& picture, const Bitmap8& mask) {
    try {
        const cv::Mat rgb = rgbOf(picture);
        const cv::Mat holes = holesOf(mask, picture.width, picture.height);
        bool model;
        {
            std::lock_guard guard(m_state.lock());
            model = m_model != nullptr;
        }
        if (!model) {
            // FSR reads its mask the other way round: non-zero marks the pixels to keep.
            cv::Mat keep, filled;
            cv::bitwise_not(holes, keep);
            if (cv::countNonZero(holes) == 0) return pictureOf(rgb, picture);
            cv::xphoto::inpaint(rgb, keep, filled, cv::xphoto::INPAINT_FSR_FAST);
            return pictureOf(filled, picture);
        }

        cv::Mat modelRgb = rgb, modelHoles = holes;
        if (rgb.cols != side || rgb.rows != side) {
            cv::resize(rgb, modelRgb, {side, side}, 0, 0, cv::INTER_AREA);
            cv::resize(holes, modelHoles, {side, side}, 0, 0, cv::INTER_NEAREST);
        }
        const Tensor image =
            pictureTensor(modelRgb.ptr<std::uint8_t>(), modelRgb.cols, modelRgb.rows, 3, modelRgb.step[0]);
        Tensor holeTensor({1, 1, side, side});
        for (int y = 0; y < side; ++y) {
            const std::uint8_t* row = modelHoles.ptr<std::uint8_t>(y);
            for (int x = 0; x < side; ++x) holeTensor.values[std::size_t(y) * side + x] = row[x] ? 1.0f : 0.0f;
        }
        std::optional<std::vector<std::optional<Tensor>>> outputs;
        {
            std::lock_guard guard(m_state.lock());
            outputs = m_model->run({{"image", &image}, {"mask", &holeTensor}}, {"output"});
        }
        if (!outputs || !(*outputs)[0]) return nullptr;
        cv::Mat filled = rgbFromPlanes(*(*outputs)[0]);
        if (filled.empty()) return nullptr;
        if (filled.cols != picture.width || filled.rows != picture.height)
            cv::resize(filled, filled, {picture.width, picture.height}, 0, 0, cv::INTER_LINEAR);
        return pictureOf(filled, picture);
    } catch (const cv::Exception&) {
        return nullptr;
    }
}

void LaMa::warmUp() {
    if (!hasModel()) return;
    Bitmap8 grey(side, side, 3);
    std::fill(grey.data.begin(), grey.data.end(), std::uint8_t(128));
    (void)fill(grey, mask(side, [](Bitmap8&) {}));
}

Bitmap8 LaMa::mask(int side, const std::function<void(Bitmap8&)>& draw) {
    Bitmap8 m(std::max(side, 0), std::max(side, 0), 1);
    if (draw) draw(m);
    return m;
}

}  // namespace velmora

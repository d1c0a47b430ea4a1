#include "analysis/SkinParser.h"

#include "analysis/AnalysisImage.h"
#include "analysis/ModelFiles.h"
#include "analysis/OnnxModel.h"
#include "image/Kernels.h"
#include "image/PixelBuffer.h"
#include "image/Render.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double kPersonScale = 1.12;  // a person's square, by the larger side of its box
constexpr double kPersonLimit = 0.8;   // of the long side: larger people are covered by the whole picture
constexpr double kFaceScale = 3.0;     // a face's square, by the larger side of its box
constexpr double kFaceDrop = 0.35;     // face heights the square moves down, towards the shoulders
constexpr double kFeather = 0.14;      // of the crop's width
constexpr double kMinCropSide = 16;

RectD square(double cx, double cy, double side) { return {cx - side / 2, cy - side / 2, side, side}; }

// A 1 × 3 × h × w output as a working image at the origin, scores unchanged, alpha 1.
Image scoresImage(const Tensor& t) {
    if (t.shape.size() != 4 || t.shape[0] != 1 || t.shape[1] != 3 || t.shape[2] <= 0 || t.shape[3] <= 0) return {};
    const int h = t.shape[2], w = t.shape[3];
    const std::size_t plane = std::size_t(h) * w;
    PixelBuffer pixels(Rect{0, 0, double(w), double(h)});
    for (int y = 0; y < h; ++y) {
        float4* dst = pixels.span().row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            dst[x] = {t.values[i], t.values[plane + i], t.values[2 * plane + i], 1};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

// A model output brought onto the crop `rr` of `full`, its class edges following the photo's.
Image place(const Image& m, const Rect& rr, const Image& full) {
    const Rect e = m.extent();
    const Image scaled =
        m.transformed(Affine::scale(rr.width / e.width, rr.height / e.height).then(Affine::translation(rr.x, rr.y)));
    const Image guide = full.cropped(rr).translated(-rr.x, -rr.y);
    const Image up = guide.applyingFilter(
        "CIEdgePreserveUpsampleFilter", {{"inputSmallImage", m}, {"inputSpatialSigma", 3.0}, {"inputLumaSigma", 0.12}});
    const Image result = up.isEmpty() ? scaled : up.cropped(guide.extent()).translated(rr.x, rr.y);
    return result.cropped(rr);
}

// The accumulated map as RGBA bytes, rows top first, values stored as they are.
MaskImage bytesOf(const Image& map, int W, int H) {
    const PixelBuffer pixels = render(map, {0, 0, double(W), double(H)});
    auto out = std::make_shared<Bitmap8>(W, H, 4);
    for (int y = 0; y < H; ++y) {
        const float4* src = pixels.view().row(H - 1 - y);
        std::uint8_t* dst = out->row(y);
        for (int x = 0; x < W; ++x, dst += 4) {
            const auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            dst[0] = byte(src[x].r), dst[1] = byte(src[x].g), dst[2] = byte(src[x].b), dst[3] = byte(src[x].a);
        }
    }
    return out;
}

}  // namespace

std::atomic<bool> SkinParser::disabled{false};

SkinParser& SkinParser::shared() {
    static SkinParser instance(modelFolder());
    return instance;
}

SkinParser::SkinParser(std::filesystem::path modelFolder) : m_folder(std::move(modelFolder)) {}
SkinParser::~SkinParser() = default;

void SkinParser::load() {
    m_state.loadOnce([this] {
        if (auto model = OnnxModel::load(m_folder, "SkinParser"))
            m_model = std::make_unique<OnnxModel>(std::move(*model));
    });
}

bool SkinParser::isAvailable() {
    load();
    std::lock_guard guard(m_state.lock());
    return m_model && !disabled;
}

bool SkinParser::isOffered() const {
    return m_state.offered([this] { return m_model != nullptr; }, !disabled);
}

void SkinParser::warmUp() {
    load();
    Bitmap8 grey(256, 256, 4);
    std::fill(grey.data.begin(), grey.data.end(), std::uint8_t(128));
    (void)infer(grey, 0, 0, 256, 256);
}

std::optional<std::pair<Image, Image>> SkinParser::infer(const Bitmap8& picture, int x, int y, int width, int height) {
    {
        std::lock_guard guard(m_state.lock());
        if (!m_model) return std::nullopt;
    }
    if (picture.channels < 3 || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > picture.width ||
        y + height > picture.height)
        return std::nullopt;
    const cv::Mat whole(picture.height, picture.width, CV_8UC(picture.channels),
                        const_cast<std::uint8_t*>(picture.data.data()));
    cv::Mat input;
    cv::resize(whole(cv::Rect(x, y, width, height)), input, {kInputSide, kInputSide}, 0, 0, cv::INTER_AREA);
    const Tensor tensor =
        pictureTensor(input.ptr<std::uint8_t>(), input.cols, input.rows, input.channels(), input.step[0]);
    std::optional<std::vector<std::optional<Tensor>>> outputs;
    {
        std::lock_guard guard(m_state.lock());
        outputs = m_model->run({{"", &tensor}}, {"skin", "other"});
    }
    if (!outputs || !(*outputs)[0] || !(*outputs)[1]) return std::nullopt;
    Image skin = scoresImage(*(*outputs)[0]), other = scoresImage(*(*outputs)[1]);
    if (skin.isEmpty() || other.isEmpty()) return std::nullopt;
    return std::pair{std::move(skin), std::move(other)};
}

std::vector<RectD> SkinParser::cropPlan(int width, int height, const std::vector<RectD>& faces,
                                        const std::vector<RectD>& people) {
    const double W = width, H = height, L = std::max(W, H);
    std::vector<RectD> plan{{0, 0, W, H}};
    std::vector<RectD> byArea = people;
    std::ranges::stable_sort(byArea, std::greater{}, [](const RectD& r) { return r.area(); });
    for (const RectD& p : byArea) {
        const RectD r{p.x * W, p.y * H, p.width * W, p.height * H};
        const double side = kPersonScale * std::max(r.width, r.height);
        if (side < kPersonLimit * L) plan.push_back(square(r.midX(), r.midY(), side));
    }
    std::vector<RectD> byWidth = faces;
    std::ranges::stable_sort(byWidth, std::greater{}, [](const RectD& r) { return r.width; });
    for (const RectD& f : byWidth) {
        const RectD r{f.x * W, f.y * H, f.width * W, f.height * H};
        plan.push_back(square(r.midX(), r.midY() - kFaceDrop * r.height, kFaceScale * std::max(r.width, r.height)));
    }
    return plan;
}

std::optional<SkinParser::Maps> SkinParser::parse(const Bitmap8& picture, const std::vector<RectD>& faces,
                                                  const std::vector<RectD>& people) {
    load();
    if (disabled || picture.empty() || picture.channels != 4) return std::nullopt;
    {
        std::lock_guard guard(m_state.lock());
        if (!m_model) return std::nullopt;
    }
    const int W = picture.width, H = picture.height;
    const Rect bounds{0, 0, double(W), double(H)};
    const Image full = PhotoAnalyzer::imageFromRGBA8(picture);
    Image skinAcc = Image::constant({0, 0, 0, 1}).cropped(bounds);
    Image otherAcc = Image::constant({0, 0, 1, 1}).cropped(bounds);

    const auto plan = cropPlan(W, H, faces, people);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const RectD& c = plan[i];
        const Rect rr = Rect{c.x, c.y, c.width, c.height}.integral().intersected(bounds);
        if (rr.width < kMinCropSide || rr.height < kMinCropSide) continue;
        const auto out = infer(picture, int(rr.minX()), int(H - rr.maxY()), int(rr.width), int(rr.height));
        if (!out) continue;
        const Image ps = place(out->first, rr, full), po = place(out->second, rr, full);
        if (i == 0) {
            skinAcc = ps;
            otherAcc = po;
            continue;
        }
        // Sides on the picture's border are not feathered: nothing lies beyond them to blend with.
        const float feather = float(kFeather * rr.width);
        const float4 f{rr.minX() > 0.5 ? feather : 0.0f, rr.minY() > 0.5 ? feather : 0.0f,
                       rr.maxX() < W - 0.5 ? feather : 0.0f, rr.maxY() < H - 0.5 ? feather : 0.0f};
        const float4 r{float(rr.x), float(rr.y), float(rr.width), float(rr.height)};
        const Image weight = Kernels::shared().color("rectWeight").apply(bounds, {r, f});
        skinAcc = skinAcc.applyColor("blendByMask", {ps.compositedOver(skinAcc), weight});
        otherAcc = otherAcc.applyColor("blendByMask", {po.compositedOver(otherAcc), weight});
    }
    Maps maps{bytesOf(skinAcc, W, H), bytesOf(otherAcc, W, H)};
    return maps;
}

}  // namespace velmora

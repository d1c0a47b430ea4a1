/*
 * Makes skin retouch data for each face: a square around the face box is resampled to 512 × 512,
 * run through up to two models, and the raw planes become residual and probability images.
 * analyze() drives this through cropOf(), predict() and the image makers; where inpainting
 * succeeds, its result replaces the blemish model's own residual. The models load once, on first
 * need, and share one lock with the runs. Model rows and byte maps run top-down, working images
 * bottom-up, so each conversion flips the rows.
 */
#include "analysis/AIRetouch.h"

#include "analysis/LaMa.h"
#include "analysis/ModelFiles.h"
#include "analysis/OnnxModel.h"
#include "image/PixelBuffer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kSide = AIRetouch::kSide;
constexpr double kMinSide = 48;             // pixels of the square a face needs
constexpr double kSquareScale = 2.2;        // the square around a face box, by its larger side
constexpr std::uint8_t kBlemishLevel = 51;  // probability byte (0.2) that marks a pixel to inpaint

// The square `square` (bottom-left pixels of the picture) stretched onto kSide × kSide RGBA,
// edge pixels repeating beyond the picture.
Bitmap8 cropOf(const Bitmap8& picture, const RectD& square) {
    // The Mat wraps the picture's bytes without copying; the cast only satisfies its constructor,
    // since warpAffine just reads the source. CV_8UC4 presumes four channels, which analyze()
    // checks.
    const cv::Mat source(picture.height, picture.width, CV_8UC4, const_cast<std::uint8_t*>(picture.data.data()));
    const double k = square.width / kSide;
    // In a picture 1000 high, a square at y = 100 with height 300 has its top edge 600 rows down.
    const double top = picture.height - square.y - square.height;  // the square's top edge, from the top
    // Destination to source, on pixel centres.
    const cv::Matx23d toSource(k, 0, square.x + 0.5 * k - 0.5, 0, k, top + 0.5 * k - 0.5);
    Bitmap8 crop(kSide, kSide, 4);
    cv::Mat out(kSide, kSide, CV_8UC4, crop.data.data());
    cv::warpAffine(source, out, toSource, out.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return crop;
}

std::optional<std::vector<float>> planesOf(const std::optional<Tensor>& output) {
    // An output of the wrong size counts as absent, so later code can index three full planes.
    if (!output || output->values.size() != AIRetouch::kPlanes) return std::nullopt;
    return output->values;
}

}  // namespace

Image greyImage(const Bitmap8& map) {
    if (map.empty()) return {};
    PixelBuffer pixels(Rect{0, 0, double(map.width), double(map.height)});
    for (int y = 0; y < map.height; ++y) {
        const std::uint8_t* src = map.row(map.height - 1 - y);
        float4* dst = pixels.span().row(y);
        for (int x = 0; x < map.width; ++x) {
            // Only the first channel of each pixel is read.
            const float v = src[x * map.channels] * (1.0f / 255);
            dst[x] = {v, v, v, 1};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

AIRetouch& AIRetouch::shared() {
    static AIRetouch instance(modelFolder(), LaMa::shared());
    return instance;
}

AIRetouch::AIRetouch(std::filesystem::path modelFolder, LaMa& inpainting)
    : m_folder(std::move(modelFolder)), m_inpainting(inpainting) {}
// Defined here because the header only declares OnnxModel, and unique_ptr needs the whole type to
// delete it.
AIRetouch::~AIRetouch() = default;

void AIRetouch::load() {
    m_state.loadOnce([this] {
        // Each model is optional on its own: one that fails to load leaves its pointer null, and
        // predict() then skips it.
        if (auto model = OnnxModel::load(m_folder, "SkinRetouch"))
            m_smoothModel = std::make_unique<OnnxModel>(std::move(*model));
        if (auto model = OnnxModel::load(m_folder, "BlemishRemover"))
            m_blemishModel = std::make_unique<OnnxModel>(std::move(*model));
    });
}

bool AIRetouch::isAvailable() {
    load();
    std::lock_guard guard(m_state.lock());
    return m_smoothModel || m_blemishModel;
}

bool AIRetouch::isOffered() const {
    return m_state.offered([this] { return m_smoothModel || m_blemishModel; });
}

PhotoAnalysis::AIFaceModel AIRetouch::faceModel() {
    // shared() is reached only when the returned function runs, so asking for the function doesn't
    // create the instance.
    return [](const Bitmap8& picture, const std::vector<RectD>& faces) { return shared().analyze(picture, faces); };
}

AIRetouch::Outputs AIRetouch::predict(const Bitmap8& crop) {
    const Tensor input = pictureTensor(crop.data.data(), crop.width, crop.height, crop.channels,
                                       std::size_t(crop.width) * crop.channels);
    Outputs outputs;
    // Held across both runs, so isAvailable() and other predictions wait until they end. The input
    // tensor is built before the lock is taken.
    std::lock_guard guard(m_state.lock());
    // "" feeds the model's one input, whatever it is called.
    if (m_smoothModel)
        if (auto out = m_smoothModel->run({{"", &input}}, {"residual"})) outputs.smooth = planesOf((*out)[0]);
    if (m_blemishModel)
        if (auto out = m_blemishModel->run({{"", &input}}, {"masks", "residual"})) {
            // Results are read in the order the names were requested: masks, then residual.
            outputs.masks = planesOf((*out)[0]);
            outputs.blemish = planesOf((*out)[1]);
        }
    return outputs;
}

std::vector<PhotoAnalysis::AIFace> AIRetouch::analyze(const Bitmap8& picture, const std::vector<RectD>& faces) {
    if (!isAvailable() || faces.empty()) return {};
    if (picture.empty() || picture.channels != 4) return {};
    const double W = picture.width, H = picture.height;
    std::vector<PhotoAnalysis::AIFace> result;
    for (const RectD& f : faces) {
        const RectD r{f.x * W, f.y * H, f.width * W, f.height * H};
        const double side = std::max(r.width, r.height) * kSquareScale;
        // A face whose larger side is 20 pixels gives a square of 44 and is skipped; 22 pixels
        // give 48.4 and pass. The negated test also turns away NaN. Skipped faces leave no
        // placeholder, so result indices need not match those of `faces`.
        if (!(side >= kMinSide)) continue;
        // Centred on the face box and not clipped, so near a border face.rect can reach outside
        // 0…1; cropOf() fills that part.
        const RectD square{r.x + r.width / 2 - side / 2, r.y + r.height / 2 - side / 2, side, side};
        const Bitmap8 crop = cropOf(picture, square);
        const Outputs out = predict(crop);

        PhotoAnalysis::AIFace face;
        face.rect = {square.x / W, square.y / H, side / W, side / H};
        if (out.smooth) face.smooth = residualImage(*out.smooth);
        if (out.blemish) face.blemish = residualImage(*out.blemish);
        if (out.masks)
            if (const auto probability = probabilityMap(*out.masks)) {
                face.blemishProb = greyImage(*probability);
                // When inpainting yields nothing, the residual set from the model above stays.
                if (auto inpainted = lamaResidual(crop, *probability)) face.blemish = std::move(*inpainted);
            }
        result.push_back(std::move(face));
    }
    return result;
}

void AIRetouch::warmUp() {
    // predict() doesn't load the models itself, so this must come first.
    load();
    Bitmap8 grey(kSide, kSide, 4);
    std::fill(grey.data.begin(), grey.data.end(), std::uint8_t(128));
    (void)predict(grey);
}

Image AIRetouch::residualImage(const std::vector<float>& planes) {
    if (planes.size() != kPlanes) return {};
    // The planes lie one after another: green of pixel 10 is value 262,144 + 10 = 262,154.
    return residualImage([&](std::size_t i, int c) { return planes[std::size_t(c) * kPlane + i]; });
}

Image AIRetouch::residualImage(const std::function<float(std::size_t pixel, int channel)>& change) {
    PixelBuffer pixels(Rect{0, 0, kSide, kSide});
    const auto encode = [](float d) {
        // The 16-bit value the residual's stored form holds.
        return std::trunc(std::clamp((d + 0.5f) * 65535.0f, 0.0f, 65535.0f)) / 65535.0f;
    };
    for (int y = 0; y < kSide; ++y) {
        float4* dst = pixels.span().row(kSide - 1 - y);  // the model's rows run top-down
        for (int x = 0; x < kSide; ++x) {
            const std::size_t i = std::size_t(y) * kSide + x;
            dst[x] = {encode(change(i, 0)), encode(change(i, 1)), encode(change(i, 2)), 1};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

std::optional<Bitmap8> AIRetouch::probabilityMap(const std::vector<float>& masks) {
    if (masks.size() != kPlanes) return std::nullopt;
    cv::Mat bytes(kSide, kSide, CV_8UC1);
    for (std::size_t i = 0; i < kPlane; ++i) {
        const float p = std::max({masks[i], masks[kPlane + i], masks[2 * kPlane + i]}) * 255.0f;
        // Clamped before the cast, because converting a float outside the byte's range is
        // undefined.
        bytes.data[i] = std::uint8_t(std::clamp(p, 0.0f, 255.0f));
    }
    cv::Mat dilated, soft;
    // The 7 × 7 ellipse reaches 3 pixels each way, so marks grow past their edges before the blur
    // softens the rim. The blur takes its kernel size from sigma and counts pixels beyond the crop
    // as zero.
    cv::dilate(bytes, dilated, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    cv::GaussianBlur(dilated, soft, {0, 0}, 1.5, 1.5, cv::BORDER_CONSTANT);
    Bitmap8 map(kSide, kSide, 1);
    std::copy(soft.data, soft.data + kPlane, map.data.begin());
    return map;
}

std::optional<Image> AIRetouch::lamaResidual(const Bitmap8& crop, const Bitmap8& probability) {
    if (!m_inpainting.hasModel()) return std::nullopt;
    Bitmap8 mask(probability.width, probability.height, 1);
    bool any = false;
    for (std::size_t i = 0; i < mask.data.size(); ++i)
        if (probability.data[i * probability.channels] >= kBlemishLevel) mask.data[i] = 255, any = true;
    if (!any) return std::nullopt;  // nothing to remove
    const auto filled = m_inpainting.fill(crop, mask);
    // The function below indexes both pictures as 512-wide rows, so other sizes must not get
    // through.
    if (!filled || filled->width != kSide || filled->height != kSide || crop.width != kSide) return std::nullopt;
    return residualImage([&](std::size_t i, int c) {
        // A byte going from 120 to 150 is a change of 30 ÷ 255 ≈ 0.118, which residualImage()
        // stores as about 0.618.
        return (int(filled->data[i * filled->channels + c]) - int(crop.data[i * crop.channels + c])) / 255.0f;
    });
}

}  // namespace velmora

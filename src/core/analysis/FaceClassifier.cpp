/*
 * Cuts a crop around a face, stretches it to the model's input and turns the gender and age
 * outputs into a person group with a confidence. The model loads on first need, and m_model
 * staying null is how the methods tell that there is none. One lock guards the model and is held
 * while it runs, but not while the crop is prepared. The crop geometry and the final decision are
 * static and work without a model.
 */
#include "analysis/FaceClassifier.h"

#include "analysis/ModelFiles.h"
#include "analysis/OnnxModel.h"
#include "analysis/OnnxNet.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double kCropScale = 1.6;  // the crop's side, by the face's larger side
constexpr double kRaise = 0.05;     // how far the crop moves towards the top of the head, by its side

}  // namespace

FaceClassifier& FaceClassifier::shared() {
    static FaceClassifier instance(modelFolder());
    return instance;
}

FaceClassifier::FaceClassifier(std::filesystem::path modelFolder) : m_folder(std::move(modelFolder)) {}
FaceClassifier::~FaceClassifier() = default;

void FaceClassifier::load() {
    m_state.loadOnce([this] {
        if (auto model = OnnxModel::load(m_folder, kModelFile))
            m_model = std::make_unique<OnnxModel>(std::move(*model));
    });
}

bool FaceClassifier::isAvailable() {
    load();
    // estimate() holds this lock during a run, so the answer can take as long as that run.
    std::lock_guard guard(m_state.lock());
    return m_model != nullptr;
}

bool FaceClassifier::isOffered() const {
    return m_state.offered([this] { return m_model != nullptr; });
}

void FaceClassifier::warmUp() {
    // The face box must pass cropRect's size check or the model would not run: here it gives a
    // crop of 164 × 165.
    Bitmap8 grey(256, 256, 4);
    std::fill(grey.data.begin(), grey.data.end(), std::uint8_t(128));
    (void)estimate(grey, {0.3, 0.3, 0.4, 0.4});
}

std::optional<FaceClassifier::PixelRect> FaceClassifier::cropRect(int width, int height, const RectD& b) {
    const double W = width, H = height;
    // A face of 100 × 120 pixels gives a side of 192, and the crop then moves up by 9.6 pixels.
    const double side = std::max(b.width * W, b.height * H) * kCropScale;
    const double cx = b.midX() * W, cy = (1 - b.midY()) * H;
    const double x0 = cx - 0.5 * side, y0 = cy - 0.5 * side - kRaise * side;
    // Must come before the clamping: std::max and std::min with these argument orders would turn
    // NaN into the picture's edges, and so into a crop of the whole picture.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(side)) return std::nullopt;
    // Whole pixels: the origin down, the far edges up; then cut by the picture.
    const double left = std::max(0.0, std::floor(x0)), top = std::max(0.0, std::floor(y0));
    const double right = std::min(W, std::ceil(x0 + side)), bottom = std::min(H, std::ceil(y0 + side));
    // A face outside the picture gives a negative width or height here and is refused too.
    if (!(right - left > kMinCropSide) || !(bottom - top > kMinCropSide)) return std::nullopt;
    return PixelRect{int(left), int(top), int(right - left), int(bottom - top)};
}

std::optional<FaceClassifier::Estimate> FaceClassifier::decide(std::span<const float> gender,
                                                               std::span<const float> age) {
    if (gender.size() != 2 || age.size() != 9) return std::nullopt;
    const auto finite = [](float v) { return std::isfinite(v); };
    if (!std::all_of(gender.begin(), gender.end(), finite) || !std::all_of(age.begin(), age.end(), finite))
        return std::nullopt;
    Estimate e;
    e.pWoman = gender[1];
    e.pChild = double(age[0]) + age[1];
    e.pTeen = age[2];
    e.pElder = double(age[7]) + age[8];
    // Teens count half towards a child: 0.3 child and 0.5 teen give 0.55, so the group is Child
    // with confidence 0.55, whatever the gender.
    const double y = e.pChild + 0.5 * e.pTeen;
    const bool woman = e.pWoman >= 0.5;
    const double c = std::max(e.pWoman, 1 - e.pWoman);
    if (y > 0.5) {
        e.group = PersonGroup::Child;
        e.confidence = std::min(y, 1.0);
    } else if (e.pElder > 0.5) {
        e.group = woman ? PersonGroup::ElderWoman : PersonGroup::ElderMan;
        // With pWoman 0.2 and pElder 0.7 this is ElderMan at 0.8 × 0.7 = 0.56.
        e.confidence = c * e.pElder;
    } else {
        e.group = woman ? PersonGroup::Woman : PersonGroup::Man;
        // Doubt about the age lowers the confidence: pWoman 0.9, y 0.2 and pElder 0.1 give 0.9 ×
        // (1 - 0.16) = 0.756.
        e.confidence = c * (1 - 0.8 * std::max(y, e.pElder));
    }
    return e;
}

std::optional<FaceClassifier::Estimate> FaceClassifier::estimate(const Bitmap8& picture, const RectD& faceBounds) {
    load();
    {
        // Checked early so that no input is prepared without a model; the lock is released again
        // at the end of this block.
        std::lock_guard guard(m_state.lock());
        if (!m_model) return std::nullopt;
    }
    if (picture.channels != 4 || picture.empty() ||
        picture.data.size() != std::size_t(picture.width) * picture.height * 4)
        return std::nullopt;
    const auto crop = cropRect(picture.width, picture.height, faceBounds);
    if (!crop) return std::nullopt;
    // The crop stretched over the model's input (made outside the lock).
    const PictureRegion region{picture.data.data(),
                               picture.width,
                               picture.height,
                               picture.width * 4,
                               {double(crop->x), double(crop->y), double(crop->width), double(crop->height)}};
    Tensor input({1, 3, kInputSide, kInputSide});
    input.values = tensorFromPicture(region, kInputSide, kInputSide, 1.0f, 0.0f);

    // Runs take turns under this lock, which stays held until decide() has read the outputs.
    std::lock_guard guard(m_state.lock());
    const auto out = m_model->run({{"input", &input}}, {"gender", "age"});
    if (!out || !(*out)[0] || !(*out)[1]) return std::nullopt;
    return decide((*out)[0]->values, (*out)[1]->values);
}

}  // namespace velmora

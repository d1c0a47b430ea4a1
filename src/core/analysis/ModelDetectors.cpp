#include "analysis/ModelDetectors.h"

#include "analysis/FaceIndex.h"
#include "analysis/LazyOnnxNet.h"
#include "analysis/OnnxNet.h"
#include "analysis/PhotoAnalysis.h"

#include <tbb/info.h>
#include <algorithm>
#include <cmath>
#include <future>

namespace velmora {
namespace {

constexpr int kSegmentationSide = 256;
constexpr int kLandscapeHeight = 144;
constexpr int kMeshSide = 192;
constexpr double kMeshCrop = 1.5;  // the mesh sees the face box grown by half
constexpr int kPoseSide = 256;
constexpr int kPoseValues = 5;  // x, y, z, visibility, presence per landmark
constexpr int kHandSide = 224;
constexpr double kMinPresence = 0.5;

double sigmoid(double x) { return 1 / (1 + std::exp(-std::clamp(x, -80.0, 80.0))); }

PictureRegion regionOf(const Bitmap8& picture, double x, double y, double w, double h) {
    return {picture.data.data(), picture.width, picture.height, picture.width * 4, {x, y, w, h}};
}

// The picture centred in a square (black bars), as the pose and hand models expect.
PictureRegion letterboxed(const Bitmap8& picture) {
    const double side = std::max(picture.width, picture.height);
    return regionOf(picture, (picture.width - side) / 2, (picture.height - side) / 2, side, side);
}

bool isColour(const Bitmap8& picture) { return !picture.empty() && picture.channels == 4; }

// Other cores read the model beside the photo's decode; on one core it would only take turns with
// the decode, and a photo may never run it.
std::shared_ptr<const LazyOnnxNet> readAheadWithCoresToSpare(std::shared_ptr<const LazyOnnxNet> model) {
    if (model && besideEachOther() == std::launch::async) model->loadNow();
    return model;
}

// Mesh indices of the landmark regions, picture left to right as seen on a frontal face.
const std::vector<int> kJawline{234, 93,  132, 58,  172, 136, 150, 149, 176, 148, 152,
                                377, 400, 378, 379, 365, 397, 288, 361, 323, 454};
const std::vector<int> kFaceOval{10,  338, 297, 332, 284, 251, 389, 356, 454, 323, 361, 288,
                                 397, 365, 379, 378, 400, 377, 152, 148, 176, 149, 150, 136,
                                 172, 58,  132, 93,  234, 127, 162, 21,  54,  103, 67,  109};
const std::vector<int> kLeftEyebrow{70, 63, 105, 66, 107};
const std::vector<int> kRightEyebrow{336, 296, 334, 293, 300};
const std::vector<int> kNoseCrest{168, 6, 197, 195, 5, 4};
const std::vector<int> kNose{168, 98, 97, 2, 326, 327};
const std::vector<int> kLeftEye{33, 246, 161, 160, 159, 158, 157, 173, 133, 155, 154, 153, 145, 144, 163, 7};
const std::vector<int> kRightEye{362, 398, 384, 385, 386, 387, 388, 466, 263, 249, 390, 373, 374, 380, 381, 382};
const std::vector<int> kOuterLips{61,  185, 40,  39,  37,  0,  267, 269, 270, 409,
                                  291, 375, 321, 405, 314, 17, 84,  181, 91,  146};
const std::vector<int> kInnerLips{78,  191, 80,  81,  82,  13, 312, 311, 310, 415,
                                  308, 324, 318, 402, 317, 14, 87,  178, 88,  95};

std::vector<PointD> pick(const std::vector<PointD>& mesh, const std::vector<int>& indices) {
    std::vector<PointD> out;
    out.reserve(indices.size());
    for (int i : indices) out.push_back(mesh[std::size_t(i)]);
    return out;
}

std::vector<PointD> centreOf(const std::vector<PointD>& region) {
    PointD c;
    for (const PointD& p : region) c.x += p.x / double(region.size()), c.y += p.y / double(region.size());
    return {c};
}

}  // namespace

// Person mask ------------------------------------------------------------------------------------

std::shared_ptr<SegmentationPersonSegmenter> SegmentationPersonSegmenter::load() {
    constexpr auto kThreads = OnnxNet::Threads::Caller;
    auto square = readAheadWithCoresToSpare(LazyOnnxNet::installed(kModelFile, 1, kThreads));
    if (!square) return nullptr;
    return std::make_shared<SegmentationPersonSegmenter>(
        std::move(square), readAheadWithCoresToSpare(LazyOnnxNet::installed(kLandscapeFile, 1, kThreads)));
}

std::optional<Bitmap8> SegmentationPersonSegmenter::personMask(const Bitmap8& picture) const {
    if (!isColour(picture)) return std::nullopt;
    const bool wide = m_landscape && picture.width > picture.height;
    const int w = kSegmentationSide, h = wide ? kLandscapeHeight : kSegmentationSide;
    const auto input = tensorFromPicture(regionOf(picture, 0, 0, picture.width, picture.height), w, h, 1 / 255.0f, 0);
    const OnnxNet* model = (wide ? m_landscape : m_square)->get();
    if (!model) return std::nullopt;
    const auto out = model->run(input, {1, 3, h, w}, {wide ? "segment_back" : "activation_10"});
    if (!out || (*out)[0].values.size() != std::size_t(w) * h) return std::nullopt;
    Bitmap8 mask(w, h, 1);
    bool anyone = false;
    const auto& p = (*out)[0].values;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const float v = std::isfinite(p[i]) ? std::clamp(p[i], 0.0f, 1.0f) : 0.0f;
        mask.data[i] = std::uint8_t(std::lround(v * 255));
        anyone = anyone || v >= 0.5f;
    }
    if (!anyone) return std::nullopt;
    return mask;
}

std::vector<Bitmap8> SegmentationPersonSegmenter::instanceMasks(const Bitmap8&) const { return {}; }

// Faces and the face mesh -------------------------------------------------------------------------

std::shared_ptr<MeshFaceDetector> MeshFaceDetector::load() {
    // One analysis asks the detector for its passes, the padded picture's and a dozen tiles' at
    // once, each run on one thread, and the tiles are the analysis's longest chain: a copy for
    // every core up to four lets every core take a run (two copies on three cores left one
    // waiting behind them). Above four, one for every core but one, up to six: on seven cores
    // four copies kept the dozen tiles' runs queued behind them while cores idled, and the
    // analysis of a photo without a face took 4 ms longer. One core runs one request at a time,
    // so a second copy would only be loaded and set up for nothing; a copy costs a few megabytes.
    const int cores = tbb::info::default_concurrency();
    const int copies = std::clamp(cores > 4 ? cores - 1 : cores, 1, 6);
    auto detector = OnnxNet::installed(face_detection::kModelFile, copies, OnnxNet::Threads::Caller);
    auto mesh = readAheadWithCoresToSpare(LazyOnnxNet::installed(kMeshFile, 1, OnnxNet::Threads::Caller));
    return detector && mesh ? std::make_shared<MeshFaceDetector>(std::move(detector), std::move(mesh)) : nullptr;
}

namespace {

std::vector<RectD> normalisedBoxes(const std::vector<DetectedFace>& faces, int width, int height) {
    std::vector<RectD> boxes;
    for (const auto& face : faces) {
        const RectD& b = face.box;
        boxes.push_back({b.x / width, 1 - b.maxY() / height, b.width / width, b.height / height});
    }
    return boxes;
}

std::vector<RectD> normalisedBoxes(const std::vector<DetectedFace>& faces, const Bitmap8& picture) {
    return normalisedBoxes(faces, picture.width, picture.height);
}

}  // namespace

// The mesh runs only on the faces found, and its first run costs little more than the others.
void MeshFaceDetector::warmUp(const Bitmap8&) const { face_detection::warmUp(*m_detector); }

// One pass: the analysis asks for rectangles on tiles it cuts itself.
std::vector<RectD> MeshFaceDetector::faceRectangles(const Bitmap8& picture) const {
    if (!isColour(picture)) return {};
    const FaceIndex::PixelsView pixels{picture.width, picture.height, picture.data};
    return normalisedBoxes(FaceIndex::detect(pixels, {0, 0, picture.width, picture.height}, *m_detector), picture);
}

std::vector<RectD> MeshFaceDetector::faceRectangles(const RowsOfPicture& picture) const {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const auto fit = FaceIndex::detectorFit(picture.width, picture.height);
    const auto fitted = [&] {
        if (picture.averaged) return picture.averaged(fit.width, fit.height);
        FaceIndex::BoxAverage average(picture.width, picture.height, fit.width, fit.height);
        picture.rows([&](int row, const std::uint8_t* rgba) { average.addRow(row, rgba); });
        return average.result();
    }();
    if (fitted.size() != std::size_t(fit.width) * std::size_t(fit.height) * 4) return {};
    return normalisedBoxes(FaceIndex::detectFitted(fitted, fit, {0, 0}, *m_detector), picture.width, picture.height);
}

// The whole picture and, from 1000 pixels, its overlapping tiles.
std::vector<FaceObservation> MeshFaceDetector::faceLandmarks(const Bitmap8& picture) const {
    if (!isColour(picture)) return {};
    const FaceIndex::PixelsView pixels{picture.width, picture.height, picture.data};
    return faceLandmarks(picture, normalisedBoxes(FaceIndex::faces(pixels, *m_detector), picture));
}

// The passes average their parts of each row as it comes; the mesh reads the picture again around
// each face found, so only a picture with one is gathered whole.
std::vector<FaceObservation> MeshFaceDetector::faceLandmarks(const RowsOfPicture& picture) const {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const auto found = FaceIndex::faces(picture.width, picture.height, picture.rows, *m_detector);
    if (found.empty()) return {};
    return faceLandmarks(wholePicture(picture), normalisedBoxes(found, picture.width, picture.height));
}

std::vector<FaceObservation> MeshFaceDetector::faceLandmarks(const Bitmap8& picture,
                                                             const std::vector<RectD>& faces) const {
    std::vector<FaceObservation> observations;
    if (!isColour(picture) || faces.empty()) return observations;
    const OnnxNet* meshModel = m_mesh->get();
    if (!meshModel) return observations;
    const double W = picture.width, H = picture.height;
    for (const RectD& face : faces) {
        // The box in pixels with y down, grown into the square crop the mesh model expects.
        const double side = std::max(face.width * W, face.height * H) * kMeshCrop;
        if (!(side >= 8) || !std::isfinite(side)) continue;
        const double cx = face.midX() * W, cy = (1 - face.midY()) * H;
        const double x0 = cx - side / 2, y0 = cy - side / 2;
        const auto input =
            tensorFromPicture(regionOf(picture, x0, y0, side, side), kMeshSide, kMeshSide, 1 / 255.0f, 0);
        const auto out = meshModel->run(input, {1, 3, kMeshSide, kMeshSide}, {"conv2d_21", "conv2d_31"});
        if (!out || (*out)[0].values.size() < 468 * 3 || (*out)[1].values.empty()) continue;
        if (sigmoid((*out)[1].values[0]) < kMinPresence) continue;
        std::vector<PointD> mesh;
        mesh.reserve(468);
        const auto& v = (*out)[0].values;
        for (int i = 0; i < 468; ++i)  // to picture pixels, origin bottom left, y up
            mesh.push_back({x0 + v[std::size_t(i) * 3] / kMeshSide * side,
                            H - (y0 + v[std::size_t(i) * 3 + 1] / kMeshSide * side)});
        if (!std::all_of(mesh.begin(), mesh.end(), [](PointD p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
            continue;
        FaceLandmarks l;
        l.faceContour = pick(mesh, kJawline);
        l.leftEyebrow = pick(mesh, kLeftEyebrow);
        l.rightEyebrow = pick(mesh, kRightEyebrow);
        l.noseCrest = pick(mesh, kNoseCrest);
        l.nose = pick(mesh, kNose);
        l.leftEye = pick(mesh, kLeftEye);
        l.rightEye = pick(mesh, kRightEye);
        l.leftPupil = centreOf(l.leftEye);
        l.rightPupil = centreOf(l.rightEye);
        l.outerLips = pick(mesh, kOuterLips);
        l.innerLips = pick(mesh, kInnerLips);
        double minX = W, maxX = 0, minY = H, maxY = 0;
        for (const PointD& p : pick(mesh, kFaceOval))
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
            maxY = std::max(maxY, p.y);
        const RectD box = RectD{minX / W, minY / H, (maxX - minX) / W, (maxY - minY) / H}.intersected({0, 0, 1, 1});
        if (box.isEmpty()) continue;
        observations.push_back({box, std::move(l)});
    }
    return observations;
}

// Body joints ------------------------------------------------------------------------------------

std::shared_ptr<ModelBodyPoseDetector> ModelBodyPoseDetector::load() {
    // On its caller's thread: spread over every core a run took one and a half (two cores) to
    // three (eleven) times the CPU and ended a seventh sooner, and the analysis's other requests
    // run beside it on those cores. The joints are the same either way.
    auto model = readAheadWithCoresToSpare(LazyOnnxNet::installed(kModelFile, 1, OnnxNet::Threads::Caller));
    return model ? std::make_shared<ModelBodyPoseDetector>(std::move(model)) : nullptr;
}

std::vector<BodyObservation> ModelBodyPoseDetector::bodies(const Bitmap8& picture) const {
    if (!isColour(picture)) return {};
    const OnnxNet* model = m_model->get();
    if (!model) return {};
    const PictureRegion region = letterboxed(picture);
    const auto input = tensorFromPicture(region, kPoseSide, kPoseSide, 1 / 255.0f, 0);
    const auto out = model->run(input, {1, 3, kPoseSide, kPoseSide}, {"Identity", "Identity_1"});
    if (!out || (*out)[0].values.size() < 33 * kPoseValues || (*out)[1].values.empty()) return {};
    if (!((*out)[1].values[0] >= kMinPresence)) return {};
    const auto& v = (*out)[0].values;
    const auto [rx, ry, side, unused] = region.source;
    const auto landmark = [&](int i) {
        const float* p = v.data() + std::size_t(i) * kPoseValues;
        const PointD at{(rx + p[0] / kPoseSide * side) / picture.width,
                        1 - (ry + p[1] / kPoseSide * side) / picture.height};
        return DetectedJoint{at, sigmoid(p[3])};
    };
    const auto between = [](const DetectedJoint& a, const DetectedJoint& b) {
        return DetectedJoint{{(a.location.x + b.location.x) / 2, (a.location.y + b.location.y) / 2},
                             std::min(a.confidence, b.confidence)};
    };
    BodyObservation body{
        {joint::kNose, landmark(0)},           {joint::kLeftEye, landmark(2)},     {joint::kRightEye, landmark(5)},
        {joint::kLeftEar, landmark(7)},        {joint::kRightEar, landmark(8)},    {joint::kLeftShoulder, landmark(11)},
        {joint::kRightShoulder, landmark(12)}, {joint::kLeftElbow, landmark(13)},  {joint::kRightElbow, landmark(14)},
        {joint::kLeftWrist, landmark(15)},     {joint::kRightWrist, landmark(16)}, {joint::kLeftHip, landmark(23)},
        {joint::kRightHip, landmark(24)},      {joint::kLeftKnee, landmark(25)},   {joint::kRightKnee, landmark(26)},
        {joint::kLeftAnkle, landmark(27)},     {joint::kRightAnkle, landmark(28)}};
    body[joint::kNeck] = between(body[joint::kLeftShoulder], body[joint::kRightShoulder]);
    body[joint::kRoot] = between(body[joint::kLeftHip], body[joint::kRightHip]);
    for (const auto& [name, j] : body)
        if (!std::isfinite(j.location.x) || !std::isfinite(j.location.y)) return {};
    return {std::move(body)};
}

// Hand joints ------------------------------------------------------------------------------------

std::shared_ptr<ModelHandPoseDetector> ModelHandPoseDetector::load() {
    // On its caller's thread, as the pose model: spread over every core a run took twice to three
    // times the CPU and ended no sooner.
    auto model = readAheadWithCoresToSpare(LazyOnnxNet::installed(kModelFile, 1, OnnxNet::Threads::Caller));
    return model ? std::make_shared<ModelHandPoseDetector>(std::move(model)) : nullptr;
}

std::vector<HandObservation> ModelHandPoseDetector::hands(const Bitmap8& picture, int maxHands) const {
    if (!isColour(picture) || maxHands < 1) return {};
    const OnnxNet* model = m_model->get();
    if (!model) return {};
    const PictureRegion region = letterboxed(picture);
    const auto input = tensorFromPicture(region, kHandSide, kHandSide, 1 / 255.0f, 0);
    const auto out = model->run(input, {1, 3, kHandSide, kHandSide}, {"Identity", "Identity_1"});
    if (!out || (*out)[0].values.size() < 21 * 3 || (*out)[1].values.empty()) return {};
    const double presence = (*out)[1].values[0];
    if (!(presence >= kMinPresence)) return {};
    static const std::array<const char*, 21> names{
        "wrist",    "thumbCMC", "thumbMP",   "thumbIP",   "thumbTip",  "indexMCP",  "indexPIP",
        "indexDIP", "indexTip", "middleMCP", "middlePIP", "middleDIP", "middleTip", "ringMCP",
        "ringPIP",  "ringDIP",  "ringTip",   "littleMCP", "littlePIP", "littleDIP", "littleTip"};
    const auto& v = (*out)[0].values;
    const auto [rx, ry, side, unused] = region.source;
    HandObservation hand;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PointD at{(rx + v[i * 3] / kHandSide * side) / picture.width,
                        1 - (ry + v[i * 3 + 1] / kHandSide * side) / picture.height};
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return {};
        hand[names[i]] = {at, presence};
    }
    return {std::move(hand)};
}

}  // namespace velmora

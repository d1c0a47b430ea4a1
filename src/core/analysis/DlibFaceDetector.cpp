/*
 * Finds faces with dlib's frontal detector and places 68 landmarks in each, converting between
 * three framings on the way: dlib's tight box, the whole-face frame the analysis expects, and
 * boxes normalised with the origin at the bottom left. Both the detector and the shape model read
 * a grey copy of the picture. Boxes given by a caller take the opposite path, back to a tight box
 * in pixels, and skip detection. The loaded models are shared by the calls, and each detecting
 * call copies the detector first.
 */
#include "analysis/DlibFaceDetector.h"

#include "util/Log.h"

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/serialize.h>
#include <cstdlib>

namespace velmora {

std::filesystem::path faceModelFolder() {
    // A variable that is set but empty counts as unset; otherwise the model name would be looked
    // up relative to the working directory.
    if (const char* dir = std::getenv("VELMORA_MODEL_DIR"); dir && *dir) return dir;
    return "/usr/share/dlib";
}

// Measured on dlib's own training framing: its box spans about brow to lower lip, so the face
// reaches 20 % of the box height above it (forehead) and 15 % below (chin), 5 % to each side.
RectD faceFrameFromDetectorBox(const RectD& b) {
    // A box of 100 × 100 at (50, 80) becomes 110 × 135 at (45, 60): its bottom edge moves from 180
    // to 195, the 15 % for the chin.
    return {b.x - 0.05 * b.width, b.y - 0.2 * b.height, 1.1 * b.width, 1.35 * b.height};
}

// The inverse of faceFrameFromDetectorBox, so the factors of both must change together: 110 × 135
// at (45, 60) gives back 100 × 100 at (50, 80).
RectD detectorBoxFromFaceFrame(const RectD& f) {
    const double w = f.width / 1.1, h = f.height / 1.35;
    return {f.x + 0.05 * w, f.y + 0.2 * h, w, h};
}

FaceLandmarks landmarksFrom68(const std::array<PointD, 68>& points, double height) {
    const auto range = [&](std::initializer_list<int> indices) {
        std::vector<PointD> region;
        // Flips y to the bottom-left origin: in a picture 480 high, a point at y 100 comes out at
        // 380.
        for (int i : indices) region.push_back({points[std::size_t(i)].x, height - points[std::size_t(i)].y});
        return region;
    };
    // The mean of the outline's points. It takes regions already flipped by `range`, so the pupils
    // need no flip of their own.
    const auto centreOf = [](const std::vector<PointD>& region) {
        PointD c;
        for (const PointD& p : region) c.x += p.x / double(region.size()), c.y += p.y / double(region.size());
        return std::vector<PointD>{c};
    };
    FaceLandmarks l;
    l.faceContour = range({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    l.leftEyebrow = range({17, 18, 19, 20, 21});
    l.rightEyebrow = range({22, 23, 24, 25, 26});
    l.noseCrest = range({27, 28, 29, 30});
    l.nose = range({27, 31, 32, 33, 34, 35});  // bridge top and the base around the nostrils
    l.leftEye = range({36, 37, 38, 39, 40, 41});
    l.rightEye = range({42, 43, 44, 45, 46, 47});
    l.leftPupil = centreOf(l.leftEye);
    l.rightPupil = centreOf(l.rightEye);
    l.outerLips = range({48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    l.innerLips = range({60, 61, 62, 63, 64, 65, 66, 67});
    return l;
}

// Defined here so that the header needs no dlib types. The detector is built into dlib; only the
// landmark model comes from a file, read by load().
struct DlibFaceDetector::Models {
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    dlib::shape_predictor landmarks;
};

namespace {

dlib::array2d<unsigned char> greyOf(const Bitmap8& picture) {
    dlib::array2d<unsigned char> grey(picture.height, picture.width);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* src = picture.row(y);
        // The weights add up to 256, so the shift by 8 keeps white at 255. With fewer than three
        // channels the first one is taken as grey.
        for (int x = 0; x < picture.width; ++x, src += picture.channels)
            grey[y][x] =
                picture.channels >= 3 ? (unsigned char)((src[0] * 77 + src[1] * 150 + src[2] * 29) >> 8) : src[0];
    }
    return grey;
}

RectD toRect(const dlib::rectangle& r) {
    return {double(r.left()), double(r.top()), double(r.width()), double(r.height())};
}

// A box in picture pixels (y down) normalised with the origin at the bottom left.
RectD normalised(const RectD& b, const Bitmap8& picture) {
    // On a 400 × 200 picture, a box of 80 × 60 at (100, 50) becomes x 0.25, y 0.45, width 0.2,
    // height 0.3. Nothing is clamped: a widened frame may reach outside 0…1.
    return {b.x / picture.width, 1 - (b.y + b.height) / picture.height, b.width / picture.width,
            b.height / picture.height};
}

// Undoes `normalised`: y 0.45 and height 0.3 on a picture 200 high give the top edge 50 again.
RectD inPixels(const RectD& n, const Bitmap8& picture) {
    return {n.x * picture.width, (1 - n.y - n.height) * picture.height, n.width * picture.width,
            n.height * picture.height};
}

FaceLandmarks landmarksOf(const dlib::full_object_detection& shape, double height) {
    std::array<PointD, 68> points;
    for (std::size_t i = 0; i < 68 && i < shape.num_parts(); ++i)
        points[i] = {double(shape.part(unsigned(i)).x()), double(shape.part(unsigned(i)).y())};
    return landmarksFrom68(points, height);
}

}  // namespace

std::shared_ptr<DlibFaceDetector> DlibFaceDetector::load(const std::filesystem::path& modelFile) {
    auto models = std::make_unique<Models>();
    try {
        dlib::deserialize(modelFile.string()) >> models->landmarks;
    } catch (const std::exception& e) {
        Log::warning("analysis", "Face landmark model not loaded from " + modelFile.string() + ": " + e.what());
        return nullptr;
    }
    // landmarksFrom68 indexes points up to 67, so a model with another number of parts is refused
    // here, without a log line.
    if (models->landmarks.num_parts() != 68) return nullptr;
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<DlibFaceDetector>(new DlibFaceDetector(std::move(models)));
}

DlibFaceDetector::DlibFaceDetector(std::unique_ptr<Models> models) : m_models(std::move(models)) {}
// The destructor has to stand where Models is complete, since the unique_ptr deletes it.
DlibFaceDetector::~DlibFaceDetector() = default;

std::vector<RectD> DlibFaceDetector::faceRectangles(const Bitmap8& picture) const {
    if (picture.empty()) return {};
    // The detector keeps scratch buffers while it runs: each call works on its own copy.
    dlib::frontal_face_detector detector = m_models->detector;
    std::vector<RectD> boxes;
    for (const dlib::rectangle& r : detector(greyOf(picture)))
        boxes.push_back(normalised(faceFrameFromDetectorBox(toRect(r)), picture));
    return boxes;
}

std::vector<FaceObservation> DlibFaceDetector::faceLandmarks(const Bitmap8& picture) const {
    if (picture.empty()) return {};
    const auto grey = greyOf(picture);
    dlib::frontal_face_detector detector = m_models->detector;
    std::vector<FaceObservation> faces;
    // The shape model gets dlib's own tight box `r`, while the observation carries the widened
    // frame.
    for (const dlib::rectangle& r : detector(grey))
        faces.push_back({normalised(faceFrameFromDetectorBox(toRect(r)), picture),
                         landmarksOf(m_models->landmarks(grey, r), picture.height)});
    return faces;
}

std::vector<FaceObservation> DlibFaceDetector::faceLandmarks(const Bitmap8& picture,
                                                             const std::vector<RectD>& boxes) const {
    if (picture.empty()) return {};
    const auto grey = greyOf(picture);
    std::vector<FaceObservation> faces;
    for (const RectD& box : boxes) {
        const RectD b = detectorBoxFromFaceFrame(inPixels(box, picture));
        // dlib's right and bottom edges are inclusive, hence the - 1: a box from 50 with width 100
        // covers pixels 50 to 149.
        const dlib::rectangle r(long(std::lround(b.x)), long(std::lround(b.y)), long(std::lround(b.x + b.width)) - 1,
                                long(std::lround(b.y + b.height)) - 1);
        // A box that rounds to no pixels is left out, so results may be fewer than `boxes` and
        // must not be matched by index.
        if (r.is_empty()) continue;
        faces.push_back({box, landmarksOf(m_models->landmarks(grey, r), picture.height)});
    }
    return faces;
}

}  // namespace velmora

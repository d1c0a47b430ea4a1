#include "analysis/PhotoAnalyzer.h"

#include "analysis/AnalysisImage.h"
#include "analysis/AutoTone.h"
#include "analysis/FaceClassifier.h"
#include "analysis/FaceGeometry.h"
#include "analysis/FaceRects.h"
#include "analysis/FeatureMasks.h"
#include "analysis/Hands.h"
#include "analysis/Headroom.h"
#include "analysis/MaskStatistics.h"
#include "analysis/RetouchMasks.h"
#include "analysis/SkinMasks.h"
#include "analysis/SkinParser.h"
#include "analysis/SkinScales.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <mutex>
#include <numeric>
#include <utility>

namespace velmora::PhotoAnalyzer {

namespace {

const char* const kVision = "1 vision";
const char* const kSmallFaces = "1b small faces";
const char* const kFaceClassifier = "2 face classifier";
const char* const kHands = "1c hands";
const char* const kFeatures = "3 instances, pose, features";
const char* const kSkinParsing = "4 skin parsing";
const char* const kSkinMask = "5 skin mask";
const char* const kScales = "6 scales";
const char* const kAutoTone = "7 auto tone";

// What the whole-picture requests of the first pass found, with the candidates of the small-face
// search: padded (only when the first pass found no face) and tiled.
struct VisionResults {
    std::vector<FaceObservation> faces;
    std::vector<BodyObservation> bodies;
    std::vector<HandObservation> hands;
    std::optional<Bitmap8> segmentation;
    std::vector<Bitmap8> instances;
    std::vector<RectD> paddedFaces;
    std::vector<RectD> tiledFaces;
};

// The tiled search reads the working image, not the analysis picture: it starts before the
// picture is made, and runs beside everything after.
std::future<std::vector<RectD>> startTiledSearch(const Image& working, const Detectors& d) {
    return std::async(besideEachOther(), [&working, faces = d.faces]() -> std::vector<RectD> {
        if (!faces) return {};
        std::vector<RectD> found;
        timeSpan("tiled face search", [&] { found = tiledFaceRects(working, *faces); });
        return found;
    });
}

// Whether `image` is pixels in memory that no other image shares: nothing else can read them
// once they are changed.
bool holdsItsPixelsAlone(const Image& image) {
    return image.nodePointer().use_count() == 1 && dynamic_cast<const PixelSourceNode*>(image.node());
}

// `look`, a colour chain over `source`'s pixels (see holdsItsPixelsAlone), rendered over those
// pixels: each is read before its own result is written, and nothing else reads them. The result
// reads them in place for as long as `source` holds them.
Image renderedOverItsSource(Image look, const Image& source) {
    const Rect extent = source.extent();
    const PixelView pixels = *source.node()->view(extent);
    renderInto(look, PixelSpan{const_cast<float4*>(pixels.data), pixels.rect, pixels.stride});
    return Image(std::make_shared<PixelViewNode>(pixels));
}

// Whether a request of the first pass found a person, or a candidate of one: a face, a small
// face's box, a body or a hand. Without any, the analysis finds no face either.
bool personEvidence(const VisionResults& r) {
    return !r.faces.empty() || !r.paddedFaces.empty() || !r.tiledFaces.empty() || !r.bodies.empty() || !r.hands.empty();
}

// The person mask, asked for once. A segmenter that is believed alone starts beside the other
// requests; one whose mask is kept only beside a person starts beside them from the first request
// that sees one, and a photo with nobody in it never runs it. On one core, or when only the last
// request saw someone, it runs after them all.
class PersonMaskRequest {
public:
    PersonMaskRequest(const PersonSegmenter* segmenter, std::function<void()> segment, std::launch launch)
        : m_segmenter(segmenter), m_segment(std::move(segment)), m_launch(launch) {
        if (m_segmenter && !m_segmenter->needsPersonEvidence()) startBeside();
    }
    // Safe from every request's thread.
    void startBeside() {
        if (!m_segmenter || m_launch != std::launch::async) return;
        std::call_once(m_started, [this] { m_running = std::async(std::launch::async, m_segment); });
    }
    // Once every request that may start it has ended. Whether the mask was asked for.
    bool finish(bool personSeen) {
        if (m_running.valid()) m_running.get();
        else if (m_segmenter && (personSeen || !m_segmenter->needsPersonEvidence())) m_segment();
        else return false;
        return true;
    }

private:
    const PersonSegmenter* m_segmenter;
    std::function<void()> m_segment;
    std::launch m_launch;
    std::once_flag m_started;
    std::future<void> m_running;
};

// The detectors share nothing but the picture (each runs its models under its own lock), so they
// run side by side; faces on this thread. The padded search counts only when the first pass finds
// no face, but it needs nothing of it: it runs beside it, and what it finds beside a face is
// dropped. Run after it (one core), it runs only when the first pass found none.
// Nothing reads the pose model after its request, which lets go of it: held by this analysis
// alone, its weights and blobs are then free for the hand model's on one core, where it runs next.
VisionResults runVision(const Bitmap8& picture, std::future<std::vector<RectD>> tiled, Detectors& d) {
    VisionResults r;
    const std::launch launch = besideEachOther();
    PersonMaskRequest people(
        d.people.get(),
        [&] {
            timeSpan("person mask", [&] {
                r.segmentation = d.people->personMask(picture);
                r.instances = d.people->instanceMasks(picture);
            });
        },
        launch);
    auto bodies = std::async(launch, [&] {
        if (d.bodies) timeSpan("pose", [&] { r.bodies = d.bodies->bodies(picture); });
        d.bodies.reset();
        if (!r.bodies.empty()) people.startBeside();
    });
    auto hands = std::async(launch, [&] {
        if (d.hands) timeSpan("hands", [&] { r.hands = d.hands->hands(picture, 6); });
        if (!r.hands.empty()) people.startBeside();
    });
    auto padded = std::async(launch, [&]() -> std::vector<RectD> {
        if (!d.faces) return {};
        std::vector<RectD> found;
        timeSpan("padded face search", [&] { found = paddedFaceRects(picture, *d.faces); });
        if (!found.empty()) people.startBeside();
        return found;
    });
    if (d.faces) timeSpan("faces", [&] { r.faces = d.faces->faceLandmarks(picture); });
    if (!r.faces.empty()) people.startBeside();
    if (r.faces.empty()) r.paddedFaces = padded.get();
    else if (launch == std::launch::async) (void)padded.get();
    bodies.get();
    hands.get();
    r.tiledFaces = tiled.get();
    if (!people.finish(personEvidence(r)) && d.people)
        r.instances = d.people->instanceMasks(picture);  // kept without evidence: asked for all the same
    return r;
}

// Appends to F the candidates of the small-face search that no found face already covers,
// searched again for landmarks. Returns whether the padded search found any.
bool addSmallFaces(std::vector<FaceObservation>& F, const Bitmap8& picture, const VisionResults& vision,
                   const FaceDetector& detector) {
    std::vector<RectD> found;
    for (const auto& f : F) found.push_back(f.boundingBox);
    std::vector<RectD> candidates = vision.paddedFaces;
    const bool paddedFound = !candidates.empty();
    candidates.insert(candidates.end(), vision.tiledFaces.begin(), vision.tiledFaces.end());

    std::vector<RectD> kept;
    for (const RectD& c : candidates)
        if (std::none_of(found.begin(), found.end(), [&](const RectD& r) { return overlapsMore(r, c, 0.3); }))
            kept.push_back(c);
    if (kept.empty()) return paddedFound;

    const std::vector<FaceObservation> again = detector.faceLandmarks(picture, kept);
    F.insert(F.end(), again.begin(), again.end());
    for (const RectD& c : kept)
        if (std::none_of(again.begin(), again.end(),
                         [&](const FaceObservation& o) { return o.boundingBox.intersects(c); }))
            F.push_back({c, std::nullopt});
    return paddedFound;
}

MaskImage share(Bitmap8 bitmap) { return std::make_shared<const Bitmap8>(std::move(bitmap)); }

// Stores a person mask with its top and bottom when it covers more than `minimum`.
void keepPersonMask(PhotoAnalysis& record, Bitmap8 mask, double minimum) {
    if (!(coverage(mask) > minimum)) return;
    record.personTop = topRow(mask);
    record.personBottom = bottomRow(mask);
    record.personMask = share(std::move(mask));
}

// Each face belongs to the instance that covers most of its box, when that is more than 20 %.
void assignInstances(PhotoAnalysis& record, int W, int H) {
    const Rect extent{0, 0, double(W), double(H)};
    std::vector<Image> masks;
    for (const MaskImage& m : record.personInstances) masks.push_back(*PhotoAnalysis::mask(m, extent));
    for (auto& face : record.faces) {
        const Rect box{face.bounds.x * W, face.bounds.y * H, face.bounds.width * W, face.bounds.height * H};
        double best = 0;
        std::optional<int> index;
        for (std::size_t i = 0; i < masks.size(); ++i) {
            const double mean = averageColor(masks[i], box).r;
            if (!index || mean > best) best = mean, index = int(i);
        }
        if (index && best > 0.2) face.instance = index;
    }
}

Bitmap8 pixelwiseMax(const std::vector<MaskImage>& masks) {
    Bitmap8 merged = *masks.front();
    for (std::size_t i = 1; i < masks.size(); ++i)
        for (std::size_t k = 0; k < merged.data.size(); ++k)
            merged.data[k] = std::max(merged.data[k], masks[i]->data[k]);
    return merged;
}

void addBodies(PhotoAnalysis& record, std::vector<BodyObservation> bodies) {
    std::vector<double> heights;
    for (const auto& b : bodies) heights.push_back(bodyHeight(b));
    std::vector<std::size_t> order(bodies.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return heights[a] > heights[b]; });
    for (std::size_t i : order) {
        PhotoAnalysis::Joints joints;
        for (const auto& [name, j] : bodies[i])
            if (j.confidence > 0.25) joints[name] = j.location;
        record.bodies.push_back(std::move(joints));
    }
    record.joints = record.bodies.empty() ? PhotoAnalysis::Joints{} : record.bodies.front();
}

void addHands(PhotoAnalysis& record, const std::vector<HandObservation>& hands, const Image& working,
              const HandPoseDetector* detector) {
    for (const auto& hand : hands)
        if (auto shape = handShape(hand, [](PointD p) { return p; })) record.hands.push_back(std::move(*shape));
    if (!detector) return;
    const auto hasHandAt = [&](PointD wrist) {
        for (const auto& hand : record.hands)
            for (const auto& finger : hand.fingers)
                for (const PointD& p : finger)
                    if (distance(p, wrist) < 0.03) return true;
        return false;
    };
    for (const auto& body : record.bodies) {
        for (const auto& [wristName, elbowName] :
             {std::pair{joint::kLeftWrist, joint::kLeftElbow}, {joint::kRightWrist, joint::kRightElbow}}) {
            const auto wrist = body.find(wristName);
            if (wrist == body.end() || hasHandAt(wrist->second)) continue;
            const auto elbow = body.find(elbowName);
            const auto shape = handNearWrist(
                working, wrist->second, elbow == body.end() ? std::nullopt : std::optional(elbow->second), *detector);
            if (shape) record.hands.push_back(*shape);
        }
    }
}

// The skin parser's maps, over every face and every person instance that has a box.
void parseSkin(PhotoAnalysis& record, const Bitmap8& picture) {
    std::vector<RectD> faces, people;
    for (const auto& face : record.faces) faces.push_back(face.bounds);
    for (const auto& instance : record.personInstances)
        if (const auto box = bbox(*instance, 128)) people.push_back(*box);
    if (auto maps = SkinParser::shared().parse(picture, faces, people)) {
        record.skinParse = std::move(maps->skin);
        record.skinParseOther = std::move(maps->other);
    }
}

}  // namespace

const std::vector<std::string>& stageNames() {
    static const std::vector<std::string> names{kVision,      kSmallFaces, kFaceClassifier, kHands,   kFeatures,
                                                kSkinParsing, kSkinMask,   kScales,         kAutoTone};
    return names;
}

std::shared_ptr<PhotoAnalysis> analyze(const Image& image, bool sceneLinear, const Detectors& detectors) {
    return analyze(image, sceneLinear, AnalysisDepth::People, detectors);
}

std::shared_ptr<PhotoAnalysis> analyze(Image image, bool sceneLinear, AnalysisDepth depth, Detectors given,
                                       const std::function<void()>& pictureMade) {
    auto record = std::make_shared<PhotoAnalysis>();
    record->sceneLinear = sceneLinear;
    record->depth = depth;
    if (depth == AnalysisDepth::Picture) {
        record->headroom = measureHeadroom(image);
        return record;
    }
    const bool people = depth == AnalysisDepth::People;
    Detectors detectors = people ? std::move(given) : Detectors{.faces = std::move(given.faces)};

    const std::launch beside = besideEachOther();
    // A RAW's proxy handed over whole, its pixels held by nothing else: on one core, where the
    // headroom is measured first anyway, its look is rendered over its own pixels once the headroom
    // is read from them, where a copy took a frame of fresh pages beside them.
    const bool overOwnPixels = sceneLinear && beside == std::launch::deferred && holdsItsPixelsAlone(image);
    Image look = sceneLinear ? image.applyColor("rawLook") : image;
    const Rect extent = look.extent();
    if (extent.isEmpty() || extent.isInfinite()) {
        record->headroom = measureHeadroom(image);
        return record;
    }
    if (overOwnPixels) record->headroom = measureHeadroom(image);
    // Kept as rendered: the picture, the tiles of the face search and the masks read it again and
    // again, and a RAW's development converts its camera values wherever it is read. Pixels that
    // can be read in place (a rendered proxy) are not copied again.
    const bool inPlace = !overOwnPixels && look.node() && look.node()->view(extent.integral());
    Image working = overOwnPixels ? renderedOverItsSource(std::exchange(look, Image()), image)
                    : inPlace     ? look
                                  : Image::fromPixels(render(look, extent));
    // Waited for on every way out: it reads `working` and `detectors`.
    std::future<std::vector<RectD>> tiled = startTiledSearch(working, detectors);
    // The headroom is measured beside the analysis picture's render, which the face search waits for.
    auto headroom =
        overOwnPixels ? std::future<double>() : std::async(beside, [&image] { return measureHeadroom(image); });
    // Past the working copy and the headroom nothing reads the photo: a photo handed over goes
    // back to the spares, where the picture's buffers find its block instead of fresh pages. One
    // after the other anyway on one core, the headroom is measured first so that the picture's
    // render comes after the photo is let go of. Pixels the look was rendered over are held by
    // the photo until the working copy goes.
    const auto letGoOfPhoto = [&] {
        if (headroom.valid()) record->headroom = headroom.get();
        if (!inPlace && !overOwnPixels) look = image = Image();
    };
    if (beside == std::launch::deferred) letGoOfPhoto();
    const double s = std::min(1.0, kAnalysisMaxSide / std::max(extent.width, extent.height));
    const auto pictureStart = std::chrono::steady_clock::now();
    // Its graph goes with it: it reads the working copy, which is let go of below.
    const Bitmap8 picture = [&] {
        const Image atOrigin = working.translated(-extent.x, -extent.y);
        return s < 1 ? scaledRGBA8(atOrigin, float(s)) : renderRGBA8(atOrigin, atOrigin.extent());
    }();
    recordSpan("picture", pictureStart);
    if (headroom.valid()) letGoOfPhoto();
    if (picture.empty()) return record;
    if (pictureMade) pictureMade();
    const int W = picture.width, H = picture.height;
    const Image analysisImage = imageFromRGBA8(picture);
    // Without a face the auto tone reads the picture alone: measured beside the requests, it no
    // longer runs after them all with every core but one idle. A photo with a face measures it
    // again from the face; on one core it is measured only when no face was found.
    auto facelessTone = std::async(beside, [&analysisImage] { return computeAutoTone(analysisImage, {}); });
    const auto autoTone = [&] {
        return record->faces.empty() ? facelessTone.get() : computeAutoTone(analysisImage, record->faces);
    };

    StageTimer timer;
    VisionResults vision = runVision(picture, std::move(tiled), detectors);
    timer.lap(kVision);

    std::vector<FaceObservation> F = std::move(vision.faces);
    const bool closeUp = detectors.faces && addSmallFaces(F, picture, vision, *detectors.faces);
    timer.lap(kSmallFaces);

    for (const FaceObservation& observation : F) record->faces.push_back(buildFace(observation, closeUp, W, H));
    if (!people) {
        record->autoTone = autoTone();
        timer.lap(kAutoTone);
        return record;
    }
    const bool personSeen = !F.empty() || !vision.bodies.empty() || !vision.hands.empty();
    if (vision.segmentation && (personSeen || !detectors.people->needsPersonEvidence()))
        keepPersonMask(*record, stretchedMask(*vision.segmentation, W, H), 0.01);
    for (auto& face : record->faces)
        if (const auto estimate = FaceClassifier::shared().estimate(picture, face.bounds))
            face.autoGroup = estimate->group, face.autoConfidence = estimate->confidence;
    timer.lap(kFaceClassifier);

    for (const Bitmap8& instance : vision.instances)
        record->personInstances.push_back(share(stretchedMask(instance, W, H)));
    assignInstances(*record, W, H);
    if (!record->personMask && !record->personInstances.empty())
        keepPersonMask(*record, pixelwiseMax(record->personInstances), 0.001);
    addBodies(*record, std::move(vision.bodies));
    addHands(*record, vision.hands, working, detectors.hands.get());
    // Nothing reads the photo or its working copy from here on: their block goes back to the
    // spares, where the masks' and the auto tone's renders find it instead of fresh pages.
    working = look = image = Image();
    timer.lap(kHands);

    const FeatureMasks features = drawFeatureMasks(F, W, H);
    record->eyeMask = features.eyes;
    record->mouthMask = features.mouth;
    drawRetouchMasks(F, *record, W, H);
    drawArmpitMask(*record, W, H);
    timer.lap(kFeatures);
    parseSkin(*record, picture);
    timer.lap(kSkinParsing);

    MaskImage colourSkin = buildColourSkinMask(analysisImage, *record, features.protect, W, H);
    MaskImage parsedSkin = buildParsedSkinMask(analysisImage, *record, features.protect, W, H);
    record->skinMask = parsedSkin ? std::move(parsedSkin) : colourSkin;
    record->colourSkinMask = std::move(colourSkin);
    if (!record->faces.empty()) record->setAIPendingImage(share(picture));
    timer.lap(kSkinMask);

    record->skinScales = buildSkinScales(*record, W, H);
    if (record->skinMask) {
        const auto r = bbox(*record->skinMask, 8);
        record->skinRect = r ? r->outset(0.01).intersected({0, 0, 1, 1}) : RectD{};
    }
    timer.lap(kScales);

    record->autoTone = autoTone();
    timer.lap(kAutoTone);
    return record;
}

void warmUp(const Detectors& detectors) {
    (void)analyze(Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 384, 512}), false, detectors);
}

}  // namespace velmora::PhotoAnalyzer

#include "analysis/Detectors.h"

#include "analysis/DlibFaceDetector.h"
#include "analysis/ModelDetectors.h"

#include <tbb/info.h>
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <vector>

namespace velmora {

Bitmap8 wholePicture(const RowsOfPicture& picture) {
    Bitmap8 whole(picture.width, picture.height, 4);
    picture.rows(
        [&](int row, const std::uint8_t* rgba) { std::copy_n(rgba, std::size_t(whole.width) * 4, whole.row(row)); });
    return whole;
}

std::vector<RectD> FaceDetector::faceRectangles(const RowsOfPicture& picture) const {
    return faceRectangles(wholePicture(picture));
}

std::vector<FaceObservation> FaceDetector::faceLandmarks(const RowsOfPicture& picture) const {
    return faceLandmarks(wholePicture(picture));
}

namespace {

// The converted mesh model when it is installed; dlib's face detector otherwise.
std::shared_ptr<const FaceDetector> loadFaces() {
    if (auto mesh = MeshFaceDetector::load()) return mesh;
    return DlibFaceDetector::load(faceModelFolder() / kLandmarkModelName);
}

// Each model of the installation loads once, when an analysis first needs it; a model asked for
// from several threads at once loads once.
std::shared_ptr<const FaceDetector> installedFaces() {
    static const std::shared_ptr<const FaceDetector> faces = loadFaces();
    return faces;
}

// People instances have no model: the analysis keeps the one mask of everybody. Each model reads
// and converts its own file, the largest first. They load side by side on every core but one,
// which is left to the caller: a photo's unpack runs there beside them on a few cores, and four
// loads sharing its core with it made it take a third longer. On one core they load one after
// another on the thread that waits for them.
Detectors loadEvery(const std::function<std::shared_ptr<const FaceDetector>()>& faces) {
    Detectors d;
    const std::vector<std::function<void()>> loads{
        [&d] { d.bodies = ModelBodyPoseDetector::load(); },
        [&d] { d.hands = ModelHandPoseDetector::load(); },
        [&d, &faces] { d.faces = faces(); },
        [&d] { d.people = SegmentationPersonSegmenter::load(); },
    };
    const int cores = tbb::info::default_concurrency();
    const int loaders = cores > 1 ? std::clamp(cores - 1, 1, int(loads.size())) : 0;
    std::atomic<std::size_t> next{0};
    const auto loadInTurn = [&] {
        for (std::size_t i = next++; i < loads.size(); i = next++) loads[i]();
    };
    std::vector<std::future<void>> running;
    for (int i = 0; i < loaders; ++i) running.push_back(std::async(std::launch::async, loadInTurn));
    if (loaders == 0) loadInTurn();
    for (auto& r : running) r.get();
    return d;
}

}  // namespace

std::launch besideEachOther() {
    return tbb::info::default_concurrency() > 1 ? std::launch::async : std::launch::deferred;
}

const Detectors& Detectors::installed() {
    static const Detectors detectors = loadEvery(installedFaces);
    return detectors;
}

Detectors Detectors::loadedAnew(AnalysisDepth depth) {
    switch (depth) {
    case AnalysisDepth::Picture: return {};
    case AnalysisDepth::Faces: return {.faces = loadFaces()};
    case AnalysisDepth::People: break;
    }
    return loadEvery(loadFaces);
}

Detectors Detectors::installed(AnalysisDepth depth) {
    switch (depth) {
    case AnalysisDepth::Picture: return {};
    case AnalysisDepth::Faces: return {.faces = installedFaces()};
    case AnalysisDepth::People: break;
    }
    return installed();
}

namespace {

Bitmap8 grey(int width, int height) {
    Bitmap8 picture(width, height, 4);
    for (std::size_t i = 0; i < picture.data.size(); i += 4)
        picture.data[i] = picture.data[i + 1] = picture.data[i + 2] = 128, picture.data[i + 3] = 255;
    return picture;
}

}  // namespace

void Detectors::warmUp() const {
    // The face detector's copies only: a first run of each is short and sets up the copies the
    // small-face search takes at once. The pose and hand models' first runs are as long as the
    // decode and the analysis picture together, so the analysis's own requests waited for them
    // and then made their runs, and the person models, one for each orientation, run on the
    // photo's orientation alone: their first runs are left to the first requests.
    if (faces) faces->warmUp(grey(320, 240));
}

}  // namespace velmora

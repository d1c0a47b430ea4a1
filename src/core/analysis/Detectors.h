#pragma once

#include "analysis/AnalysisDepth.h"
#include "analysis/Bitmap8.h"
#include "util/Geometry.h"

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Landmark regions of one face, in pixels of the picture the detector saw, origin at the bottom
// left, y up. A region the detector does not give is empty. Left and right are as seen.
struct FaceLandmarks {
    std::vector<PointD> faceContour;  // along the outline, picture left to right
    std::vector<PointD> leftEyebrow;
    std::vector<PointD> rightEyebrow;
    std::vector<PointD> noseCrest;
    std::vector<PointD> nose;  // the nose's outline: bridge top and base
    std::vector<PointD> leftEye;
    std::vector<PointD> rightEye;
    std::vector<PointD> leftPupil;
    std::vector<PointD> rightPupil;
    std::vector<PointD> outerLips;
    std::vector<PointD> innerLips;
};

// One face found on a picture: its box normalised to the picture (origin bottom left, y up),
// with landmarks when the detector gave them.
struct FaceObservation {
    RectD boundingBox;
    std::optional<FaceLandmarks> landmarks;
};

// A body joint with its confidence (0…1), normalised like face boxes.
struct DetectedJoint {
    PointD location;
    double confidence = 0;
};
using BodyObservation = std::map<std::string, DetectedJoint>;  // joint names of joint:: (PhotoAnalysis.h)

// Hand joint names: "wrist", then "thumbCMC", "thumbMP", "thumbIP", "thumbTip", and for index,
// middle, ring and little "<finger>MCP", "<finger>PIP", "<finger>DIP", "<finger>Tip".
using HandObservation = std::map<std::string, DetectedJoint>;

// A picture too large to keep whole: `rows` renders it and hands each row, top first, to the sink.
// When set, `averaged` gives it averaged down to a smaller size (4 bytes a pixel, close to what
// FaceIndex::BoxAverage makes of its rows) without making its rows: a detector that reads only
// such a reduction asks for that instead.
struct RowsOfPicture {
    int width = 0;
    int height = 0;
    std::function<void(const std::function<void(int row, const std::uint8_t* rgba)>& sink)> rows;
    std::function<std::vector<std::uint8_t>(int width, int height)> averaged;
};

// The picture's rows gathered into one bitmap.
Bitmap8 wholePicture(const RowsOfPicture& picture);

// The vision requests of the analysis, each a stand-in a model can replace. Pictures are 8-bit
// RGBA, sRGB-encoded, top row first. Every call is safe from several threads at once.
class FaceDetector {
public:
    virtual ~FaceDetector() = default;
    // Faces with landmarks.
    virtual std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture) const = 0;
    // The same of a picture made row by row; by default assembled whole first.
    virtual std::vector<FaceObservation> faceLandmarks(const RowsOfPicture& picture) const;
    // Landmarks for faces already boxed (normalised boxes); one result per face it could place.
    virtual std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture,
                                                       const std::vector<RectD>& faces) const = 0;
    // Face boxes only: cheaper than landmarks.
    virtual std::vector<RectD> faceRectangles(const Bitmap8& picture) const = 0;
    // The same of a picture made row by row; by default assembled whole first.
    virtual std::vector<RectD> faceRectangles(const RowsOfPicture& picture) const;
    // Readies the models for the first request: one request of each kind on `picture`.
    virtual void warmUp(const Bitmap8& picture) const {
        (void)faceLandmarks(picture, {RectD{0.3, 0.3, 0.4, 0.4}});
        (void)faceRectangles(picture);
    }
};

class BodyPoseDetector {
public:
    virtual ~BodyPoseDetector() = default;
    virtual std::vector<BodyObservation> bodies(const Bitmap8& picture) const = 0;
};

class HandPoseDetector {
public:
    virtual ~HandPoseDetector() = default;
    virtual std::vector<HandObservation> hands(const Bitmap8& picture, int maxHands) const = 0;
};

class PersonSegmenter {
public:
    virtual ~PersonSegmenter() = default;
    // A one-channel mask of all people, any size (it is stretched over the picture); absent when
    // nothing was found.
    virtual std::optional<Bitmap8> personMask(const Bitmap8& picture) const = 0;
    // One mask per separated person, each at the picture's size.
    virtual std::vector<Bitmap8> instanceMasks(const Bitmap8& picture) const = 0;
    // Whether a mask can come back from a picture with nobody in it, so that the analysis keeps
    // it only where a face, a body or a hand was found as well.
    virtual bool needsPersonEvidence() const { return false; }
};

// How the analysis's loads and requests run beside each other: each on a thread of its own, or,
// on one core, where threads would only take turns (each faulting in fresh pages for its heap),
// one after another on the thread that waits for it, in the memory the one before freed.
std::launch besideEachOther();

// The detectors an analysis runs; a missing one contributes nothing.
struct Detectors {
    std::shared_ptr<const FaceDetector> faces;
    std::shared_ptr<const BodyPoseDetector> bodies;
    std::shared_ptr<const HandPoseDetector> hands;
    std::shared_ptr<const PersonSegmenter> people;

    // The ones this installation has: dlib's face detector when its model is found.
    static const Detectors& installed();
    // The ones an analysis to `depth` runs, their models loaded now if they were not yet: none for
    // the picture alone, the face detector alone for faces.
    static Detectors installed(AnalysisDepth depth);
    // The same, loaded for the caller alone and kept by nothing else: once the caller drops them,
    // their weights and working memory are free, for a process that analyses one photo.
    static Detectors loadedAnew(AnalysisDepth depth);
    // Runs the face detector once on a small grey picture: a model's first run sets it up, and a
    // caller with a photo on its way pays that while the photo decodes. A request made meanwhile
    // waits for the model's first run to end. The other models are left to their first request.
    void warmUp() const;
};

// The detectors an analysis to a depth runs; empty stands for Detectors::installed(depth).
using DetectorSource = std::function<Detectors(AnalysisDepth)>;

}  // namespace velmora

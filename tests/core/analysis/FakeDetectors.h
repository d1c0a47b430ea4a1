#pragma once

// Detectors that return fixed results, so the analyzer's stages can be driven without models.

#include "analysis/Detectors.h"

#include <atomic>

namespace velmora::test {

struct FakeFaceDetector final : FaceDetector {
    std::vector<FaceObservation> firstPass;   // on the analysis picture
    std::vector<FaceObservation> paddedPass;  // on the grey-framed picture (told apart by size)
    std::vector<FaceObservation> secondPass;  // for boxed faces
    std::vector<RectD> tileRects;             // on every tile
    mutable std::atomic<int> landmarkCalls = 0;
    mutable std::atomic<int> rectangleCalls = 0;
    int analysisWidth = 0;  // the analysis picture's width

    std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture) const override {
        ++landmarkCalls;
        return picture.width == analysisWidth ? firstPass : paddedPass;
    }
    std::vector<FaceObservation> faceLandmarks(const Bitmap8&, const std::vector<RectD>&) const override {
        return secondPass;
    }
    std::vector<RectD> faceRectangles(const Bitmap8&) const override {
        ++rectangleCalls;
        return tileRects;
    }
};

struct FakeBodyDetector final : BodyPoseDetector {
    std::vector<BodyObservation> found;
    std::vector<BodyObservation> bodies(const Bitmap8&) const override { return found; }
};

struct FakeHandDetector final : HandPoseDetector {
    std::vector<HandObservation> whole;      // on the analysis picture (asked for up to 6)
    std::vector<HandObservation> nearWrist;  // on wrist crops (asked for up to 2)
    mutable std::atomic<int> wristSearches = 0;
    std::vector<HandObservation> hands(const Bitmap8&, int maxHands) const override {
        if (maxHands == 6) return whole;
        ++wristSearches;
        return nearWrist;
    }
};

struct FakePersonSegmenter final : PersonSegmenter {
    std::optional<Bitmap8> mask;
    std::vector<Bitmap8> instances;
    bool answersWithoutPeople = false;
    mutable std::atomic<int> maskCalls = 0;
    std::optional<Bitmap8> personMask(const Bitmap8&) const override {
        ++maskCalls;
        return mask;
    }
    std::vector<Bitmap8> instanceMasks(const Bitmap8&) const override { return instances; }
    bool needsPersonEvidence() const override { return answersWithoutPeople; }
};

}  // namespace velmora::test

#pragma once

#include "analysis/AnalysisDepth.h"
#include "analysis/Bitmap8.h"
#include "image/Image.h"
#include "util/Geometry.h"
#include "util/ObjectSerial.h"
#include "util/PersonGroups.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Body joint names of `PhotoAnalysis::joints` and `bodies`.
namespace joint {
inline constexpr const char* kNose = "nose";
inline constexpr const char* kLeftEye = "leftEye";
inline constexpr const char* kRightEye = "rightEye";
inline constexpr const char* kLeftEar = "leftEar";
inline constexpr const char* kRightEar = "rightEar";
inline constexpr const char* kNeck = "neck";
inline constexpr const char* kLeftShoulder = "leftShoulder";
inline constexpr const char* kRightShoulder = "rightShoulder";
inline constexpr const char* kLeftElbow = "leftElbow";
inline constexpr const char* kRightElbow = "rightElbow";
inline constexpr const char* kLeftWrist = "leftWrist";
inline constexpr const char* kRightWrist = "rightWrist";
inline constexpr const char* kRoot = "root";
inline constexpr const char* kLeftHip = "leftHip";
inline constexpr const char* kRightHip = "rightHip";
inline constexpr const char* kLeftKnee = "leftKnee";
inline constexpr const char* kRightKnee = "rightKnee";
inline constexpr const char* kLeftAnkle = "leftAnkle";
inline constexpr const char* kRightAnkle = "rightAnkle";
}  // namespace joint

// Everything detected in one photo. Points, rectangles and lengths are normalised to the analysis
// image (the photo scaled to at most 1536 pixels on its long side): 0…1 on each axis, origin at the
// bottom left, y up. Masks are W × H grey bitmaps of that image, top row first.
//
// A reference object: made by PhotoAnalyzer::analyze, then read without locks. Render caches key on
// its `serial` (never its address, which the allocator reuses), so it has no value equality and is
// never copied.
class PhotoAnalysis {
public:
    using Joints = std::map<std::string, PointD>;

    // One detected face. Left and right are as seen in the picture.
    struct Face {
        RectD bounds;
        std::optional<PointD> leftEye;  // centre of the pupil, else of the eye outline
        std::optional<PointD> rightEye;
        double eyeWidth = 0;            // left eye outline's width ÷ W; 0 when not measured
        std::optional<PointD> chin;     // lowest contour point
        std::optional<PointD> jawLeft;  // leftmost contour point at or below the mouth line
        std::optional<PointD> jawRight;
        std::optional<PointD> nose;  // 35 % up the nose's box
        SizeD noseSize;
        std::optional<PointD> mouth;  // centre of the outer lips' box
        SizeD mouthSize;
        std::vector<PointD> leftEyePts;
        std::vector<PointD> rightEyePts;
        std::vector<PointD> leftBrowPts;
        std::vector<PointD> rightBrowPts;
        std::vector<PointD> contourPts;
        std::vector<PointD> lipPts;
        std::vector<PointD> noseCrestPts;  // highest point first
        std::optional<int> instance;       // index into personInstances
        std::optional<PersonGroup> autoGroup;
        double autoConfidence = 0;
        bool closeUp = false;  // found only on the picture framed by a grey border

        // The anchor point of face tags, person profiles and person bodies.
        PointD centre() const { return bounds.centre(); }

        friend bool operator==(const Face&, const Face&) = default;
    };

    struct Hand {
        std::vector<std::vector<PointD>> fingers;  // each a chain from the wrist towards the tip
        std::vector<PointD> palm;                  // the wrist and the base joints of the fingers
        friend bool operator==(const Hand&, const Hand&) = default;
    };

    // The automatic tone suggestion. Filter parameters are stored as the render applies them.
    struct AutoTone {
        struct Gains {
            double r = 1, g = 1, b = 1;
            friend bool operator==(const Gains&, const Gains&) = default;
        };
        struct WhiteBalance {
            double neutral = 6500;  // measured temperature of the light, kelvin
            double tint = 0;        // "CITemperatureAndTint" units
            double target = 6500;   // temperature to move the neutral to, kelvin
            friend bool operator==(const WhiteBalance&, const WhiteBalance&) = default;
        };
        struct Filter {
            std::string name;
            FilterParams params;
        };

        Gains gains;  // always (1, 1, 1) from the analyzer
        std::optional<WhiteBalance> whiteBalance;
        double ev = 0;  // stops, −1 … 1
        std::vector<Filter> filters;
        double referenceSide = 1;  // long side, in pixels, of the measured image
    };

    struct SkinScale {
        double faceWidth = 0;  // normalised
        MaskImage weight;      // 160 pixels wide over `rect`; absent for the first band
        RectD rect{0, 0, 1, 1};
    };

    // The retouch model's maps of one face's square crop.
    struct AIFace {
        RectD rect;
        Image smooth;  // empty when absent
        Image blemish;
        Image blemishProb;
    };

    // Runs the on-device retouch model on the analysis image for the given face boxes. An empty
    // function stands for models that are not available.
    using AIFaceModel = std::function<std::vector<AIFace>(const Bitmap8& image, const std::vector<RectD>& faces)>;

    struct AsShot {
        double temperature = 0;
        double tint = 0;
        friend bool operator==(const AsShot&, const AsShot&) = default;
    };

    PhotoAnalysis() = default;
    PhotoAnalysis(const PhotoAnalysis&) = delete;
    PhotoAnalysis& operator=(const PhotoAnalysis&) = delete;

    // One shared record with every field at its default.
    static const PhotoAnalysis& empty();

    // A stored mask stretched from the origin over `extent` (scaled by extent size ÷ mask size,
    // edges repeating beyond it) and cropped to `extent`, grey in every channel, alpha 1.
    static std::optional<Image> mask(const MaskImage& stored, const Rect& extent);

    // The retouch model's per-face maps, computed once on the first call (later calls, and calls
    // racing the first, get the same list).
    std::vector<AIFace> resolvedAIFaces(const AIFaceModel& model) const;
    // Kept for resolvedAIFaces; the analyzer sets it only when there are faces.
    void setAIPendingImage(MaskImage analysisImage);
    bool hasAIPendingImage() const;

    // The bytes the record holds, its masks counted in full (a mask it shares with another
    // record counts in each): what a cache of records weighs it at.
    std::size_t memoryCost() const;

    // Geometry of the record's people.
    std::optional<Joints> pose(const Face& face) const;
    std::shared_ptr<PhotoAnalysis> person(const Face& face, bool main) const;
    struct LegSpan {
        double ankle = 0;
        double hip = 0;
        friend bool operator==(const LegSpan&, const LegSpan&) = default;
    };
    std::optional<LegSpan> legSpan() const;
    bool hasFullBody() const { return legSpan().has_value(); }

    std::vector<Face> faces;
    Joints joints;               // the first of `bodies`, or empty
    std::vector<Joints> bodies;  // tallest first
    std::vector<Hand> hands;
    std::optional<double> personTop;
    std::optional<double> personBottom;
    MaskImage personMask;
    std::vector<MaskImage> personInstances;
    MaskImage skinMask;
    MaskImage colourSkinMask;
    MaskImage skinParse;       // RGBA: face skin, body skin, hair
    MaskImage skinParseOther;  // RGBA: red is clothes
    std::vector<SkinScale> skinScales;
    RectD skinRect{0, 0, 1, 1};
    MaskImage eyeMask;
    MaskImage mouthMask;
    MaskImage lipsMask;
    MaskImage browMask;
    MaskImage underEyeMask;
    MaskImage crowsFeetMask;
    MaskImage foreheadMask;
    MaskImage smileLineMask;
    MaskImage neckMask;
    MaskImage armpitMask;
    std::vector<PointD> armpits;  // left then right
    double armpitRadius = 0;      // fraction of W
    MaskImage cheekMask;
    MaskImage contourShadowMask;
    MaskImage contourHighlightMask;
    MaskImage faceMask;
    MaskImage blemishMask;
    MaskImage noseMask;
    AutoTone autoTone;                // the automatic tone suggestion ("auto")
    double headroom = 1;              // 99.9th percentile of the brightest channel, at least 1
    std::optional<AsShot> rawAsShot;  // set by the photo loader
    bool sceneLinear = false;
    // What the analyzer was asked for; a record made otherwise counts as complete (nothing of it is
    // to be computed again).
    AnalysisDepth depth = AnalysisDepth::People;
    ObjectSerial serial;

private:
    mutable std::mutex m_aiLock;
    mutable std::vector<AIFace> m_aiFaces;
    mutable MaskImage m_aiPendingImage;
};

}  // namespace velmora

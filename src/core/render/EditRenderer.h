#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/CropSettings.h"
#include "edit/EditSettings.h"
#include "edit/LiquifyField.h"
#include "image/Image.h"
#include "image/TemperatureTint.h"
#include "io/RgbImage.h"
#include "render/MaskCache.h"
#include "render/RendererContext.h"
#include "render/stages/StageHost.h"
#include "render/stages/StageTools.h"
#include "util/Geometry.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Turns a photo and its edit into pixels: file loading and the render pipeline. One renderer
// serves several threads at once; its shared state sits behind its locks.
class PortraitBeside;

class EditRenderer final : public StageHost {
public:
    // Lower-case extensions of the files developed as camera RAW.
    static const std::set<std::string>& rawExtensions();
    // Every extension accepted as a photo: the RAW ones and the common image formats.
    static const std::set<std::string>& imageExtensions();
    static bool isRAW(const std::filesystem::path& file);

    // The decoded photo in linear sRGB, upright, with its extent starting at (0, 0); absent when
    // the file cannot be decoded. RAW files are developed by LibRaw; when that fails (or the file
    // only has a RAW name) the content is read by the ordinary image readers, 8 or 16 bits, with
    // an embedded colour profile converted to linear sRGB. `neededLongEdge` > 0 says that no use
    // of the photo needs a longer side than that, so a RAW file at least twice as large is
    // developed at half size.
    static std::optional<Image> load(const std::filesystem::path& file, long long neededLongEdge = 0);
    // The same with why it failed: a damaged RAW file (cut short, undecodable data) fails with
    // that reason rather than falling back to the ordinary readers, which would give its small
    // embedded preview as the photo.
    static Result<Image> open(const std::filesystem::path& file, long long neededLongEdge = 0);
    // The same pixels, an ordinary 8-bit picture converted as it is read (linearImage): for a
    // render that reads it once, as an export does, instead of holding it as working pixels.
    static Result<Image> openForOneRender(const std::filesystem::path& file, long long neededLongEdge = 0);
    // The photo at full size as materialize(load(file)) gives it, to the bit, for keeping through
    // many renders: an ordinary 8-bit picture keeps its bytes and reads them as those half floats,
    // in three eighths of their memory.
    std::optional<Image> loadToKeep(const std::filesystem::path& file) const;

    // An upright thumbnail whose longer side is at most `maxSide` (never enlarged), and the
    // upright pixel size of the whole photo. Absent for RAW files (without opening them) and for
    // anything unreadable. JPEGs are decoded at a reduced DCT scale.
    struct QuickPicture {
        RgbImage picture;
        int fullWidth = 0;
        int fullHeight = 0;
    };
    static std::optional<QuickPicture> quickPicture(const std::filesystem::path& file, double maxSide);

    // The image scaled down to fit `maxSide` (never enlarged) and rendered now into half-float
    // linear pixels at the origin, so values above 1 survive. Absent when nothing can be rendered.
    std::optional<Image> proxy(const Image& image, double maxSide) const;
    // An 8-bit sRGB picture as half-float linear pixels at the origin.
    std::optional<Image> proxy(const RgbImage& picture) const;

    // A RAW file's as-shot white balance, in the temperature and tint of whitebalance::; absent
    // for files that are not RAW or that LibRaw cannot open.
    static std::optional<whitebalance::TemperatureTint> rawAsShot(const std::filesystem::path& file);

    // The default tone look of scene-linear RAW pixels: the kernel "rawLook" over the extent.
    static Image rawLook(const Image& image);

    // The crop settings as the last geometric stage: perspective, stretch, scale and offset,
    // straightening with automatic fill, flips, the crop rectangle and quarter turns. Identity
    // settings return the very same image; the result starts at (0, 0).
    Image crop(const Image& image, const CropSettings& settings) const;
    // Where the corners of a width × height frame go under the settings' perspective, flips,
    // stretch, scale, offset and rotation (and, with `constrain`, the zoom that keeps the frame
    // covered): relative to the centre, y up, in the order bottom-left, bottom-right, top-right,
    // top-left of the untransformed frame.
    static std::array<PointD, 4> transformCorners(const CropSettings& settings, double width, double height);
    // Turned by quarter turns clockwise (taken modulo 4, so −1 is 3), moved to start at (0, 0).
    static Image turned(const Image& image, std::int64_t quarterTurns);

    // Reads VELMORA_CIMEM and VELMORA_TILE once, here.
    EditRenderer();
    explicit EditRenderer(const RendererEnvironment& environment);
    EditRenderer(const EditRenderer&) = delete;
    EditRenderer& operator=(const EditRenderer&) = delete;

    // ---- The render pipeline

    // The masked local adjustments: each kept adjustment with its mask.
    using MaskedLocal = std::vector<std::pair<LocalAdjustment, Image>>;

    // The local tone maps the basic tone stage reads in one pass (see localMasks).
    struct MaskTone {
        Image m1;  // red exposure, green highlights / 100, blue shadows / 100, summed over masks
        Image m2;  // red contrast / 100, green whites / 100, blue blacks / 100
        std::vector<std::pair<Image, float3>> gains;  // per white-balance adjustment: mask, gains
        bool hasHighlightsShadows = false;
        double lift = 0;
        std::optional<Image> gainMap;  // every masked white balance's gains, multiplied together
    };

    // What the local adjustments of one render give the stages: the tone stage's maps, and the
    // adjustments with detail sliders with their masks.
    struct LocalMasks {
        std::optional<MaskTone> tone;
        MaskedLocal detail;
    };

    // The per-face strength maps of the portrait passes (render/stages/StageTools.h).
    using StrengthMaps = velmora::StrengthMaps;

    // The working values the pipeline derives before it builds stages: what its gates decided.
    struct Plan {
        EditSettings settings;  // the caller's, with the skin finish folded into `beauty`
        bool autoTone = false;
        bool includeWhiteBalance = true;             // auto tone's own white balance
        double exposureGain = 1;                     // 2^max(0, auto ev) when auto tone is on
        double headroom = 1;                         // the analysis headroom × the exposure gain
        bool autoFiltersAfterTone = false;           // scene-linear photos run the auto filters after basic tone
        std::optional<FilterParams> noiseReduction;  // "CINoiseReduction" inputs, when it runs
        std::vector<LocalAdjustment> local;          // the adjustments that pass the local gate
        bool materializeBeforeHeal = false;
    };
    static Plan plan(const PhotoAnalysis& analysis, const EditSettings& settings, const Rect& extent);
    // Whether a local adjustment is rendered at all: shown, with strength, a mask and some change.
    static bool rendersLocal(const LocalAdjustment& adjustment);

    // The whole edit as a lazy graph over the photo; never fails, never empty for a photo. Pixels
    // are made only before healing large photos. `cacheKey` names the photo for the stage cache;
    // `approximate` lets the beauty stage carry an earlier result over (see lastRenderApproximate).
    // Without a cache key, `productKey` names the photo (its file and decoded size) for the
    // products alone: what the spot passes of a large photo find is kept in the stage cache and
    // found again by its next render with the same inputs, and no stage result is kept.
    // With `beside` (an export's), the beauty stage of a large photo runs beside the caller where
    // it works within a rectangle, and the graph reads its result there (see PortraitBeside); once
    // `beside` holds that result, a render takes it in the stage's place.
    Image render(const Image& image, const PhotoAnalysis& analysis, const EditSettings& settings,
                 const std::optional<Image>& backgroundImage = std::nullopt,
                 const std::optional<std::string>& cacheKey = std::nullopt, bool approximate = false,
                 const std::optional<std::string>& productKey = std::nullopt, PortraitBeside* beside = nullptr) const;

    // Whether the last approximate render used an approximation; a caller that wants the exact
    // image renders again then.
    bool lastRenderApproximate() const;
    void setLastRenderApproximate(bool value) const override;

    // Called with "render start", "materialize", "graph built", the tile rows' labels and the
    // exporter's steps. Set it before rendering starts: it is read without a lock.
    static inline std::function<void(const std::string&)>& memHook = renderMemHook;
    // While set, blemish removal paints its spot mask in a debug colour instead of retouching.
    // Set once at start-up, before any render.
    static inline std::atomic<bool>& debugBlemishes = debugBlemishSpots;
    // While set, renderers made afterwards render every output in one piece, never in strips.
    // Set once at start-up, before any render.
    static inline std::atomic<bool> noStrips{false};

    // ---- Context and materialisation

    const RenderContext& context() const { return m_context; }
    double stripPixels() const { return m_stripPixels; }
    double tileSide() const { return m_tileSide; }

    // The graph rendered into pixels now (half floats, extended range) over its whole-pixel
    // extent. Above stripPixels it is rendered tile by tile; any failure returns the input.
    Image materialize(const Image& image) const override;
    // The very pixels materialize gives, held in full float: readers read them in place instead
    // of decoding half floats again each. As materialize where it renders in tiles or bands
    // (made with the flat renders, render/FlatRender.cpp).
    Image materializeHeld(const Image& image) const override;
    Image materializeHeldChanged(const Image& image, const std::vector<Rect>& changed) const override;
    Image materializeHeldInBands(const Image& image, double bandPixels) const override;
    Image materializeHeldChangedInBands(const Image& image, const std::vector<Rect>& changed,
                                        double bandPixels) const override;
    // The photo as shown unedited: the RAW look for scene-linear photos.
    Image display(const Image& image, const PhotoAnalysis& analysis) const;
    // Only the geometric stages of the pipeline, so overlays land exactly over a render.
    Image placedLikeRender(const Image& image, const PhotoAnalysis& analysis, const EditSettings& settings) const;
    // The canvas's short notes on the analysis, localised.
    std::vector<std::string> notes(const PhotoAnalysis& analysis, const EditSettings& settings) const;

    // ---- Strip and tile output

    // What the tile loop did: a failed tile leaves its memory as it was.
    struct StripReport {
        int rendered = 0;
        int failed = 0;
        int skipped = 0;  // the current export was stopped
    };

    // A bitmap of the whole image: in one piece up to stripPixels, else tile by tile into one
    // buffer (RGBAh, RGBA16, or RGBA8 for any other format). Absent for an infinite or oversized
    // extent, when memory is short, and when any tile failed; a stopped export still returns
    // (its skipped tiles clear).
    std::optional<Bitmap> createCGImageInStrips(const Image& image, PixelFormat format,
                                                std::optional<ColorSpace> colorSpace) const;
    // The tile loop: renders `rect` into caller memory whose first row is the rectangle's top
    // row, one tile at a time under the tile lock, top row of tiles first.
    StripReport renderStrips(const Image& image, const Rect& rect, PixelFormat format,
                             std::optional<ColorSpace> colorSpace, void* memory, std::ptrdiff_t rowBytes,
                             std::optional<int> side = std::nullopt) const;
    // The rectangle tile by tile into new half-float memory, as an image placed at the rectangle.
    std::optional<Image> renderToSurface(const Image& image, const Rect& rect) const;
    // A wide Gaussian blur run on a reduced copy (radius at most 12 pixels there), cropped to extent.
    static Image lowResBlur(const Image& image, double sigma, const Rect& extent) {
        return velmora::lowResBlur(image, sigma, extent);
    }
    // VELMORA_TILEMODE, read on first use: "shared", "fresh", "clear" or "row" (any other text
    // behaves as "shared").
    static const std::string& tileMode();

    // ---- Stage cache

    StageCache& stages() const override { return m_stages; }
    void dropStageCache() const { m_stages.drop(); }
    // With a key: the image made flat and stored under it. Without: the image, untouched.
    Image keep(const Image& image, const std::optional<std::string>& key) const override;

    // Sorted-key JSON of a value; a value that cannot be encoded gets a key that matches nothing.
    template <class T>
    static std::string fingerprint(const T& value) {
        return stageFingerprint(value);
    }
    static std::optional<std::string> beautyInputKey(const std::string& base, const Rect& extent,
                                                     const PhotoAnalysis& analysis, const EditSettings& settings);
    static std::optional<std::string> beautyFamilyKey(const std::string& base, const Rect& extent,
                                                      const PhotoAnalysis& analysis, const EditSettings& settings);
    // What beautyInputKey names and the analysis itself, at any size: the beauty input of an unkeyed
    // render, for its products.
    static std::string beautyProductKey(const std::string& base, const Rect& extent, const PhotoAnalysis& analysis,
                                        const EditSettings& settings);
    // The inputs of the two cached skin stages, as number lists.
    using SkinStage = velmora::SkinStage;
    static SkinStage skinStage(const BeautySettings& beauty) { return velmora::skinStage(beauty); }
    // Whether an edit touches what the cached portrait stages read, beyond the skin stage's
    // sliders: a step of one of those reuses the photo's kept products and renders at a slider's
    // pace, so a preview need not wait for the slider's release.
    static bool slowChange(const EditSettings& from, const EditSettings& to);

    // ---- Masks of local adjustments and the sky. A mask is grey over the extent of `source`
    // (the weight in red, green and blue), alpha 1; absent when its input is missing.

    // One term of a local mask, before the term's own inversion.
    std::optional<Image> componentMask(const MaskComponent& component, const PhotoAnalysis& analysis,
                                       const Image& source) const;
    // The strokes rasterised into a grey bitmap (at most 1600 pixels on its long side, top row
    // first), from the shared mask cache when present.
    MaskImage brushMask(const std::vector<MaskStroke>& strokes, const Image& source,
                        const PhotoAnalysis& analysis) const;
    // The small sRGB copy of `source` that colour decisions sample; absent when it cannot be made.
    std::shared_ptr<const MaskCache::Small> smallSource(const Image& source, const PhotoAnalysis& analysis) const;
    // The sky over `source`'s extent with a soft edge, minus the person; absent without sky.
    std::optional<Image> skyMask(const PhotoAnalysis& analysis, const Image& source) const;
    // The sky search on a small copy: a grey bitmap of every second pixel of every second row
    // (255 = sky), absent when no large enough sky region grows from the top rows.
    static MaskImage findSky(const MaskCache::Small& small);
    // A grey bitmap stretched onto a rectangle, its first row at the top.
    static Image scaled(const MaskImage& bitmap, const Rect& to);
    // A white polyline of `radius` (pixels, at least a 1-pixel line) with round caps and joins, on
    // endless black; the points are image coordinates, drawn inside `rect` only.
    static Image strokeImage(const std::vector<PointD>& points, double radius, const Rect& rect);

    // ---- Stages. Each returns its input when it has nothing to do.

    Image applyLensVignette(const Image& image, const BasicExtras& extra) const;
    Image applyCleanup(const Image& image, const BasicExtras& extra) const;
    Image applyAuto(const Image& image, const PhotoAnalysis::AutoTone& autoTone, bool includeWhiteBalance,
                    bool filters) const;
    Image applyAutoFilters(const Image& image, const PhotoAnalysis::AutoTone& autoTone, bool includeWhiteBalance) const;
    std::optional<Image> localMask(const LocalAdjustment& adjustment, const PhotoAnalysis& analysis,
                                   const Image& source) const;
    // Every adjustment's mask made once, one at a time, from one memory budget; throws
    // LocalMaskBudgetError (render/LocalMaskPixels.h) when they would pass it.
    LocalMasks localMasks(const std::vector<LocalAdjustment>& adjustments, const PhotoAnalysis& analysis,
                          const Image& source) const;
    Image applyBasic(const Image& image, const BasicAdjustments& basic,
                     const std::optional<PhotoAnalysis::AsShot>& rawAsShot, double headroom, bool sceneLinear,
                     const std::optional<MaskTone>& masks, const std::function<Image(const Image&)>& afterTone) const;
    // The four tone curves as per-channel 1-D tables, the table image "CIColorCurves" reads: the
    // master curve, then each channel's own curve on top. The last tables are kept, so renders
    // with the same curves share them.
    Image curveTables(const BasicAdjustments& basic) const;
    Image applyLocal(const Image& image, const MaskedLocal& masked) const;
    StrengthMaps strengthMaps(const PhotoAnalysis& analysis, const BeautySettings& beauty, const Rect& extent) const;
    // Whether the shape warps of a large photo render the graph before them into pixels first.
    bool warpsFlattenFirst(const Rect& extent, const PhotoAnalysis& analysis, const EditSettings& settings,
                           const StrengthMaps& maps) const;
    Image applyBeauty(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& beauty,
                      const StrengthMaps& maps, const std::optional<std::string>& key,
                      const std::optional<std::string>& family, bool approximate,
                      const std::optional<std::string>& products = std::nullopt,
                      PortraitBeside* beside = nullptr) const;
    Image applyBackground(const Image& image, const PhotoAnalysis& analysis, const BackgroundSettings& background,
                          const std::optional<Image>& backgroundImage) const;
    Image applySky(const Image& image, const PhotoAnalysis& analysis, const BackgroundSettings& background,
                   const Image& shown) const;
    // The person mask over the image's extent (red 1 on the person), refined along the image's
    // edges and softened by `feather` (0…1); absent without a person mask.
    std::optional<Image> subjectMask(const Image& image, const PhotoAnalysis& analysis, double feather) const;
    // Where a sky mask's sky ends: the height from its bottom edge, 0…1, measured on 8 × 48 pixels.
    double skyHorizon(const Image& mask) const;
    Image applyLightEffects(const Image& image, const PhotoAnalysis& analysis, const BasicExtras& extra) const;
    Image applyShapeWarps(const Image& image, const PhotoAnalysis& analysis, const EditSettings& settings,
                          const StrengthMaps& maps) const;
    // The warped image cropped to the input's extent; each output pixel shows the photo at its own
    // position plus the field's offset there.
    Image applyLiquify(const Image& image, const LiquifyField& field) const;
    // The reshaping passes of the shape-warp stage; each returns its input object itself when it
    // warps nothing.
    Image applyFaceWarps(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& beauty,
                         const std::vector<double>& faceShapes) const;
    Image applyPeopleBodyWarps(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& beauty,
                               double mainShape) const;
    std::pair<Image, bool> reshapeBody(const Image& image, const PhotoAnalysis& analysis,
                                       const BeautySettings& beauty) const;
    Image heal(const Image& image, const HealSpot& spot) const;
    Image applyLUT(const Image& image, const BasicExtras& extra) const;
    Image applySharpen(const Image& image, const BasicAdjustments& basic) const;
    Image applyGlow(const Image& image, const BasicExtras& extra) const;
    Image applyVignette(const Image& image, const BasicAdjustments& basic) const;
    Image applyGrain(const Image& image, const BasicExtras& extra) const;
    Image applyDistortion(const Image& image, const BasicExtras& extra) const;

    // Colour stages hosted inside the basic tone stage at fixed points.
    Image applyCalibrationAndProfile(const Image& image, const BasicExtras& extra) const;
    Image applyGrading(const Image& image, const BasicExtras& extra) const;

    // Luminance-keeping channel gains of the slider white balance; absent when both are neutral.
    struct Gains {
        double r = 1, g = 1, b = 1;
        bool operator==(const Gains&) const = default;
    };
    static std::optional<Gains> whiteBalanceGains(double temperature, double tint);

    // ---- Profiles, calibration and grading

    // A colour as r, g, b doubles: linear light where measured, gamma-encoded inside the cubes.
    struct Color {
        double r = 0, g = 0, b = 0;
        bool operator==(const Color&) const = default;
    };
    using Matrix3 = whitebalance::Matrix3;
    // The calibration's primaries turned and saturated around grey; rows are output channels.
    static Matrix3 calibrationMatrix(const BasicExtras& extra);
    // The 48³ profile cube of the extras as the table image "CIColorCubeWithColorSpace" reads
    // (48 × 2304 pixels whose RGBA floats, row after row, are the cube's entries, red fastest), from
    // the process-wide single-entry cache when the profile, amount and grey mix match its last build.
    static Image profileCube(const BasicExtras& extra);
    static constexpr int kProfileCubeSize = 48;
    // A profile's colour for a gamma-encoded colour, before blending by the amount.
    static Color profileColor(Profile profile, const Color& colour, const std::vector<double>& grayMix);
    // The fully saturated colour of a hue in turns (0…1).
    static Color hueColor(double hue);
    // The two shoulder points of the main person in pixels of `extent` (its origin not added),
    // from the pose or estimated from the widest face; absent when they cannot be placed.
    static std::optional<std::pair<PointD, PointD>> estimatedShoulders(const PhotoAnalysis& analysis,
                                                                       const Rect& extent) {
        return velmora::estimatedShoulders(analysis, extent);
    }
    // The top of the widest face's head as a fraction of the height from the top edge, never
    // negative; absent without faces.
    static std::optional<double> headTop(const PhotoAnalysis& analysis) { return velmora::headTop(analysis); }

    // ---- White balance and colour matching

    // Slider values (temperature, tint on −100…100) that make `picked` look like `towards` (absent:
    // neutral grey) under the slider gain model; whole numbers.
    struct SliderWhiteBalance {
        double temperature = 0;
        double tint = 0;
        bool operator==(const SliderWhiteBalance&) const = default;
    };
    static SliderWhiteBalance whiteBalance(const Color& picked, double temperature, double tint,
                                           const std::optional<Color>& towards = std::nullopt);
    // The RAW kelvin and tint that make `picked` look like `towards` (absent: neutral), found by a
    // coarse-to-fine grid search over "CITemperatureAndTint" as the render applies it; kelvin in
    // multiples of 10, whole tints.
    static whitebalance::TemperatureTint whiteBalance(const Color& picked, const whitebalance::TemperatureTint& current,
                                                      const whitebalance::TemperatureTint& asShot,
                                                      const std::optional<Color>& towards = std::nullopt);
    // The mean linear colour of the face centres (or of the frame's centre) of the photo rendered
    // small with `settings`, uncropped; absent when nothing could be measured.
    std::optional<Color> measuredColor(const Image& source, const PhotoAnalysis& analysis,
                                       const EditSettings& settings) const;
    // The settings with white balance and exposure moved so the measured colour meets `goal`;
    // unchanged when the photo cannot be measured.
    EditSettings matchColor(const Image& source, const PhotoAnalysis& analysis, const EditSettings& settings,
                            bool isRAW, const Color& goal) const;
    // Clipped highlights in red and crushed shadows in blue over a transparent bitmap (RGBA8, sRGB)
    // of the display bitmap's size; absent when it cannot be rendered.
    std::optional<Bitmap> clippingOverlay(const Bitmap& display) const;
    // The retouch view's spot overlay: the grey high-pass of the picture amplified by
    // 40 × level² + 4 (level clamped to 0…1), opaque RGBA8 sRGB of the picture's size; absent
    // when it cannot be rendered.
    std::optional<Bitmap> visualizeSpots(const Bitmap& picture, double level) const;

private:
    // The inpainted square round an AI spot, placed back and clamped; absent without the model.
    std::optional<Image> aiFill(const Image& base, const std::vector<PointD>& points, double radius,
                                const Rect& box) const;
    // The stored AI sky and its mask placed over the photo; absent when either is missing.
    std::optional<Image> applySkyAI(const Image& image, const AIResultRef& ref, double amount) const;

    RenderContext m_context;
    mutable StageCache m_stages;
    mutable std::mutex m_approxLock;
    mutable bool m_lastRenderApproximate = false;
    double m_stripPixels = 8'000'000;
    double m_tileSide = RendererEnvironment::kDefaultTileSide;
    std::size_t m_localMaskBudget = 0;
    RenderContext m_tileContext{{"Velmora tiles", std::nullopt}};
    mutable std::mutex m_tileLock;
    struct CurveTables {
        std::array<Curve, 4> curves;  // master, red, green, blue
        Image data;
    };
    mutable std::optional<CurveTables> m_curveCache;
    mutable std::mutex m_curveLock;
};

// Whether the quadrilateral `corners` (at least four, in order), scaled by `scale`, contains every
// point, within a tolerance of 0.000001 × width × height; the crop geometry's cover test.
bool quadrilateralCovers(const std::vector<PointD>& corners, const std::vector<PointD>& points, double scale,
                         double width, double height);

}  // namespace velmora

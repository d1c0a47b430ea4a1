// The beauty pass: the cached spot stage (AI retouch, blemishes, moles, flakes, redness), the
// cached skin stage (wrinkle zones, multi-band smoothing, creases, lifts, tone evening, dark
// circles, shine, skin tone) with its approximate carry-over while a slider moves, then the
// face-feature steps and the extras. Large uncached photos render only the skin's work rectangle
// at each checkpoint.

#include "beauty/BeautyPass.h"

#include "analysis/AIRetouch.h"
#include "beauty/AIResiduals.h"
#include "beauty/BeautyOperations.h"
#include "beauty/Blemishes.h"
#include "beauty/Creases.h"
#include "beauty/ExtrasPass.h"
#include "beauty/FaceColour.h"
#include "beauty/Flakes.h"
#include "beauty/InPlaceCheckpoint.h"
#include "beauty/LitTiles.h"
#include "beauty/SkinRetouch.h"
#include "beauty/SkinTone.h"
#include "edit/AIResultRef.h"
#include "image/AreaReduce.h"
#include "image/BesideWork.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "util/SpareMemory.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

constexpr double kHalfSizePixels = 1'000'000;
// The retouch's checkpoint over a wide work rectangle (a group's faces) is rendered in bands of
// at most this many pixels: a 24 MP portrait of one face keeps it in one piece.
constexpr double kRetouchBandPixels = 4'000'000;
// Any checkpoint over more than this (most of a group photo's frame) is rendered in tiles of
// about a megapixel: the retouch's dozen working copies, and every other step's, are then a
// tile's each, where the renderer's own tiles held over a gigabyte of them.
constexpr double kWideCheckpointPixels = 8'000'000, kWideTilePixels = 1'000'000;
// The retouch's tiles over such a rectangle are half that: each holds two dozen working copies
// of its tile and the blurs' margin round it at once, which at a megapixel came to 900 MB.
constexpr double kWideRetouchTilePixels = 500'000;
// What the spare blocks keep while the stages work over such a rectangle: a few tiles' worth,
// where the frames they and the renders beside them give back would sit idle by the next ones.
constexpr std::size_t kWideSpareBytes = std::size_t(128) << 20;

using beauty::PassValues;

// One spot pass of the stage, with the middle of its keys.
struct SpotPass {
    std::string name;
    beauty::BlemishPass pass;
};

// The spot passes the settings run, in order: blemishes, their second pass, the two mole passes.
// Each reads the one before it; the first reads the AI retouch's result.
std::vector<SpotPass> spotPasses(const BeautySettings& s, double faceW, const std::optional<Rect>& within) {
    std::vector<SpotPass> passes;
    if (s.blemish > 0.01) passes.push_back({"|spots|", {faceW, s.blemish, 1, false, within}});
    if (s.blemish > 0.5) passes.push_back({"|spots2|", {faceW, (s.blemish - 0.5) * 2, 2, false, within}});
    if (s.extra.moleRemove > 0.01)
        for (int pass = 0; pass < 2; ++pass)
            passes.push_back({"|moles" + std::to_string(pass) + "|",
                              {faceW, s.extra.moleRemove, pass == 0 ? 1.3 : 2.6, true, within}});
    return passes;
}

// The parts merged, each with those it lies within `apart` of, until every two lie further apart.
std::vector<Rect> spotGroups(std::vector<Rect> parts, double apart) {
    // Half the distance round each, and a pixel more, so that whole pixels cannot overlap either.
    const double round = apart / 2 + 1;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < parts.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < parts.size() && !merged; ++j)
                if (!parts[i].outset(round).intersected(parts[j].outset(round)).isEmpty()) {
                    parts[i] = parts[i].united(parts[j]);
                    parts.erase(parts.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    return parts;
}

// What the AI retouch's result, which the spot passes start from, depends on.
std::vector<double> aiPrint(const BeautySettings& s) {
    return {s.extra.aiBlemish, s.extra.aiSmooth, AIResultRef::fingerprint(s.extra.aiSkin)};
}

void append(std::vector<double>& list, const std::vector<double>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Everything of the settings the spot stage's result depends on: the AI retouch, each pass's own
// print, the flakes' amount and the redness. A step of a slider that changes none of them (a
// blemish amount past the point where every pass blends in all of its fix and keeps its
// threshold step) leaves the stage as it was.
std::vector<double> spotStagePrint(const BeautySettings& s) {
    std::vector<double> print = aiPrint(s);
    for (const SpotPass& pass : spotPasses(s, 0, std::nullopt)) append(print, beauty::blemishPassPrint(pass.pass));
    print.push_back(s.blemish > 0.01 ? std::min(1.2 * s.blemish, 1.0) : -1);
    print.push_back(s.redness);
    return print;
}

// Whether the spot and skin stages can change a pixel: with every one of their sliders at rest
// each step returns its input, and running them would only hold and keep copies of it. The
// bounds are those of the steps themselves (a lift acts past 0.005 of its scaled amount).
bool skinStagesAct(const BeautySettings& s) {
    const BeautyExtras& x = s.extra;
    const bool spots =
        x.aiBlemish > 0.01 || x.aiSmooth > 0.01 || s.blemish > 0.01 || x.moleRemove > 0.01 || s.redness > 0.01;
    const double wrinkles = std::max(
        {s.eyeBags, s.crowsFeet, s.foreheadLines, s.smileLines, x.smileLinesR.value_or(0), s.neckLines, s.armpit});
    const bool skin = s.skinSmooth > 0.01 || wrinkles > 0.004 || x.glabella > 0.01 || x.mouthLines > 0.01 ||
                      s.evenTone > 0.01 || s.darkCircles > 0.01 || s.shine > 0.01 || s.skinBrighten > 0.01 ||
                      std::abs(s.skinWarmth) > 0.01;
    return spots || skin;
}

// The working values of a pass over `extent`: the face's length unit and the skin masks.
PassValues passValues(const PhotoAnalysis& analysis, const StrengthMaps& maps, const Rect& extent) {
    const double fw = beauty::faceWidth(analysis, extent);
    const RectD& skinRect = analysis.skinRect;
    PassValues values{analysis, maps, extent};
    values.masks = std::make_shared<beauty::HeldMasks>(extent);
    const auto skin = values.mask(analysis.skinMask);
    if (fw > 0) {
        values.faceW = fw;
        values.faceFound = true;
    } else if (skin && skinRect.width * skinRect.height > 0.12) {
        values.faceW = 0.8 * skinRect.width * extent.width;
        values.skinOnly = true;
    } else {
        values.faceW = 0.12 * std::min(extent.width, extent.height);
    }
    if (skin) {
        values.hasSkin = true;
        values.skin = *skin;
        values.skinS = beauty::scaled(*skin, maps.skin);
        values.skinW = beauty::scaled(*skin, maps.wrinkles);
        values.skinBounds = beauty::maskBounds(analysis.skinMask, 0, extent);
    } else {
        values.skin = values.skinS = values.skinW = beauty::white(extent);
    }
    return values;
}

// The rectangle the checkpoints of a large photo's stages cover: the skin's masks and a margin,
// inside the skin's work rectangle.
Rect workRectOf(const PassValues& v) {
    const PhotoAnalysis& a = v.analysis;
    const Rect& e = v.extent;
    const Rect skinWork = beauty::skinWorkRect(a, e, v.faceW).value_or(e);
    std::optional<Rect> reach;
    const auto add = [&](const std::optional<Rect>& bounds) {
        if (bounds && !bounds->isEmpty()) reach = reach ? reach->united(*bounds) : *bounds;
    };
    add(v.skinBounds);
    add(beauty::maskBounds(a.colourSkinMask, 0, e));
    add(beauty::maskBounds(a.skinParse, 0, e));
    add(beauty::maskBounds(a.skinParse, 1, e));
    if (!reach) return skinWork;
    return reach->outset(0.12 * v.faceW + 8).integral().intersected(skinWork);
}

// A drag's quick step: none, the stages at half size, or the spots alone at the frame's size
// with the skin stage's change carried onto them.
enum class Quick { none, halfSize, spotsOnly };

class SkinStages {
public:
    SkinStages(const StageHost& renderer, PassValues& values, const BeautySettings& settings,
               const std::optional<std::string>& key, const std::optional<std::string>& family, bool approximate,
               Quick quick = Quick::none, std::optional<std::string> products = std::nullopt)
        : r(renderer),
          v(values),
          s(settings),
          m_key(key),
          m_family(family),
          m_approximate(approximate),
          m_quick(quick),
          m_inputKey(key),
          m_products(std::move(products)) {}
    // r, v and s are read on nearly every line: short names keep the steps readable.

    Image run(const Image& input) {
        const SkinStage prints = velmora::skinStage(s);
        const std::string spots = stageFingerprint(spotStagePrint(s)), skin = stageFingerprint(prints.skin);
        std::optional<std::string> stage2Key, familyIn, familyOut;
        std::optional<std::string>& stage1Key = m_stage1Key;
        if (m_key) {
            stage1Key = *m_key + "|1|" + spots;
            stage2Key = *stage1Key + "|2|" + skin;
        }
        if (m_family) {
            familyIn = *m_family + "|in";
            familyOut = *m_family + "|out|" + spots + skin;
        }
        StageCache& cache = r.stages();
        const std::optional<Image> stage1Hit = stage1Key ? cache.get(*stage1Key) : std::nullopt;
        if (stage2Key)
            if (auto hit = cache.get(*stage2Key)) return *hit;
        if (m_approximate && !stage1Hit && m_family)
            if (auto carried = carriedOver(input, *familyIn, *familyOut)) return *carried;
        if (m_approximate && m_key && m_family && !stage1Hit)
            if (auto quick = spotsOnly(input, skin)) return *quick;
        if (m_approximate && m_key && m_family)
            if (auto quick = atHalfSize(input, stage1Hit, spots)) return *quick;

        const Rect& e = v.extent;
        // A large uncached photo is read by many separate renders below: each checkpoint holds its
        // pixels once, over the skin's rectangle, or over the whole photo when skin fills most of it.
        if (!m_key && double(e.width) * e.height > beauty::kLargePhotoPixels) m_work = workRect();
        // A keyed render (a preview) is cut the same way, its checkpoints held exactly as the
        // graph gives them: its stages and the slider steps after it then compute only the skin's
        // rectangle, with the same bits.
        if (m_key) {
            m_work = workRect();
            m_exact = true;
        }
        if (m_work) m_skinWork = skinStageRect();
        std::optional<spares::Limit> fewSpares;
        if (m_work && m_work->width * m_work->height > kWideCheckpointPixels) fewSpares.emplace(kWideSpareBytes);
        if (m_work) holdMasks();
        // An uncached render's wrinkle zones read the analysis alone: held beside the spot stage.
        if (m_work && !m_key) m_preparedZones = BesideWork<Zones>([this] { return heldZones(); });

        Image current;
        if (stage1Hit) {
            current = *stage1Hit;
        } else {
            m_input = m_exact && m_quick != Quick::spotsOnly ? held(input) : input;
            // The stage's base lasts only while the spot stage's graph reads it: once its result is
            // held, a group portrait's frame of it is no longer kept through the skin stage.
            current = spotStage(m_exact              ? m_input
                                : m_work             ? workPinned(input)
                                : spotsRenderApart() ? held(input)
                                                     : input);
            // Found from an earlier step's searches, the spots alone are no stage to keep.
            if (m_quick == Quick::spotsOnly) current = rendered(std::move(current));
            else if (stage1Key)
                current = keepFlat(rendered(std::move(current)), *stage1Key, m_input, [&] { return flatInput(input); });
            else if (m_work) current = workPinned(std::move(current));
            else if (double(e.width) * e.height > beauty::kLargePhotoPixels || s.evenTone > 0.01)
                current = r.materialize(current);
        }

        // The spot area's masks have no reader past the spot stage, but the lips' and the mouth's
        // in the face features when their sliders act.
        v.masks->release(v.analysis.blemishMask);
        if (!(s.lipColor > 0.01)) v.masks->release(v.analysis.lipsMask);
        if (!(s.teethWhiten > 0.01)) v.masks->release(v.analysis.mouthMask);
        m_stage2Input = current;
        m_last = current.nodePointer();
        note("beauty spots");
        // A quick step that moved only the spots carries the skin stage's last change at this size
        // onto them: the smoothing over a spot's box is what moves, and the exact render follows.
        const std::optional<std::string> skinPair =
            m_key && m_family ? std::optional(skinPairKey(*m_family, skin)) : std::nullopt;
        if (m_quick != Quick::none && skinPair && !stage1Hit)
            if (auto carried = carriedSkin(current, *skinPair)) {
                note("beauty skin tone");
                return *carried;
            }
        current = skinStage(current);

        if (stage2Key) current = keepFlat(current, *stage2Key, m_stage2Input, [&] { return m_stage2Input; });
        // Spots found from earlier searches make no pair for later steps to carry.
        if (m_quick == Quick::spotsOnly) return current;
        if (stage2Key && familyIn && familyOut) {
            cache.put(*familyIn, flatInput(input));
            cache.put(*familyOut, current);
        }
        if (skinPair) {
            cache.put(*skinPair + "|in", m_stage2Input);
            cache.put(*skinPair + "|out", current);
        }
        // A smaller uncached photo holds no checkpoints, and every render after the stages (the
        // held blurs, the iris patches, the export's strips) rendered them all again: their result
        // is held once, to the bit.
        if (!m_key && !m_work && current.node() != input.node()) current = beauty::heldInTiles(current, e);
        return current;
    }

private:
    // Stage 2 in three runs, each kept in a keyed render for the slider steps after it: the
    // wrinkle steps (retouch, creases, lifts), tone evening, then dark circles, shine and skin tone.
    // A step resumes after the last run whose sliders it left as they were.
    Image skinStage(Image current) {
        const std::optional<std::string> afterWrinkles = stepKey("2w", false), afterEvening = stepKey("2e", true);
        if (const auto evened = keptStep(afterEvening)) {
            current = *evened;
        } else {
            if (s.evenTone > 0.01) measureToneMeans();
            if (const auto wrinkled = keptStep(afterWrinkles)) current = *wrinkled;
            else current = keepStep(afterWrinkles, wrinkleSteps(current));
            note("beauty wrinkles");
            current = keepStep(afterEvening, evenTone(current));
            note("beauty evening");
        }
        m_last = current.nodePointer();
        if (s.darkCircles > 0.01) current = beauty::lightenDarkCircles(current, v, s.darkCircles);
        if (s.shine > 0.01) current = beauty::removeShine(current, v, s.shine);
        if (s.skinBrighten > 0.01 || std::abs(s.skinWarmth) > 0.01)
            current = beauty::toneSkin(current, v, s.skinBrighten, s.skinWarmth);
        checkpoint(current);
        note("beauty skin tone");
        return current;
    }

    // The key of a run of stage 2 ending in a checkpoint: the stage's input, the sliders of the
    // wrinkle steps and the smoothing (with tone evening, its amount too) and the rectangle the
    // checkpoints cover. Absent unless the render is keyed and holds exact checkpoints.
    std::optional<std::string> stepKey(const char* name, bool evening) const {
        if (!m_stage1Key || !m_exact || !m_skinWork) return std::nullopt;
        std::vector<double> print{
            s.eyeBags,    s.crowsFeet, s.foreheadLines,  s.smileLines,       s.extra.smileLinesR.value_or(-9),
            s.neckLines,  s.armpit,    s.extra.glabella, s.extra.mouthLines, s.skinSmooth,
            s.skinTexture};
        if (evening) print.push_back(s.evenTone);
        const Rect& r = *m_skinWork;
        append(print, {r.x, r.y, r.width, r.height});
        return *m_stage1Key + "|" + name + "|" + stageFingerprint(print);
    }

    // A kept run's checkpoint over this render's stage input: its pixels, or nothing when it left
    // the input as it was.
    std::optional<Image> keptStep(const std::optional<std::string>& key) const {
        if (!key) return std::nullopt;
        const auto pixels = r.stages().get(*key);
        if (!pixels) return std::nullopt;
        if (pixels->isEmpty()) return m_stage2Input;
        return Image(std::make_shared<InsetNode>(m_stage2Input, *pixels, *m_skinWork));
    }

    // Keeps a run's checkpoint under `key`: only the pixels it holds over the input.
    Image keepStep(const std::optional<std::string>& key, const Image& current) {
        if (!key) return current;
        if (current.node() == m_stage2Input.node()) {
            r.stages().put(*key, Image());
            return current;
        }
        const auto* inset = dynamic_cast<const InsetNode*>(current.node());
        if (inset && inset->inputs()[0].node() == m_stage2Input.node() && inset->rect() == *m_skinWork)
            r.stages().put(*key, inset->inputs()[1]);
        return current;
    }

    // The averages tone evening reads of the stage's input, summed on one core: beside the
    // wrinkle steps, instead of after them with the other cores waiting.
    void measureToneMeans() {
        m_toneMeans = BesideWork<beauty::ToneMeans>(
            [reference = m_stage2Input, skin = v.skinS, bounds = v.skinBounds, &analysis = v.analysis] {
                return beauty::toneMeans(reference, analysis, skin, bounds);
            });
    }

    Image evenTone(Image current) {
        if (s.evenTone > 0.01) {
            const beauty::ToneMeans means = m_toneMeans.get();
            const Image evened = beauty::evenSkinTone(current, v.skinS, means.evening, s.evenTone, v.skinBounds);
            current = beauty::matchBodyToFace(evened, v.analysis, means.faceAndBody, s.evenTone);
            checkpoint(current);
        }
        return current;
    }

    // The retouch, the crease dodges and the lifts, which read the wrinkle zones.
    Image wrinkleSteps(Image current) {
        const PhotoAnalysis& a = v.analysis;
        const Rect& e = v.extent;
        Zones prepared = m_preparedZones.valid() ? m_preparedZones.get() : heldZones();
        std::optional<Image>& zones = prepared.zones;
        const std::optional<Rect>& zoneBounds = prepared.bounds;
        if (s.skinSmooth > 0.01 || zones) {
            // A keyed render holds its result between the levels, exactly as the graph gives it: a
            // group portrait's levels each split the whole proxy, and their splits together held
            // over a gigabyte through the checkpoint below.
            std::function<Image(const Image&)> heldBetweenLevels;
            if (m_exact)
                heldBetweenLevels = [this](const Image& image) {
                    Image held = image;
                    checkpoint(held);
                    return held;
                };
            // The retouch's band split depends on the stage's input alone: kept under its key.
            current = beauty::retouchSkin(
                m_stage2Input, a,
                {v.skin, v.skinS, v.skinW, zones, s.skinSmooth, s.skinTexture, v.faceW,
                 m_stage1Key ? &r.stages() : nullptr, m_stage1Key, v.skinBounds, std::move(heldBetweenLevels)});
            // Its band split holds a dozen working copies of the whole work rectangle at once:
            // rendered in bands, they are as large as a band.
            checkpoint(current, kRetouchBandPixels, kWideRetouchTilePixels);
            note("beauty retouch");
        }
        if (zones && v.faceFound) {
            // The zone smoothing's skin depends on the masks alone: held over the tiles it works
            // out beside the dodges, whose small renders at the detection size leave cores idle.
            std::optional<BesideWork<Image>> zoneSkinHeld;
            if (m_work && zoneBounds && beauty::worthTiling(zoneBounds->integral().intersected(e.integral())))
                zoneSkinHeld.emplace([&] {
                    return beauty::skinHeldForTiles(beauty::times(*zones, v.skinW), *zoneBounds, e, 0.7 * v.faceW);
                });
            // Each step leaves a pixel as it is where the zones are black: each is computed, and
            // read by the next one's blurs, only where they can be lit.
            const Image nose = v.mask(a.noseMask).value_or(beauty::black(e));
            const auto dodge = [&](const Image& image, double width) {
                // A preview dodges the creases of the stage's input, found once and kept: a step of
                // the smoothing moves the retouched skin under them, not where they are.
                if (m_stage1Key && m_exact && zoneBounds)
                    return beauty::dodgeFoundCreases(image, keptCreases(width, *zoneBounds), *zones, v.skinW, nose,
                                                     v.faceW, width, *zoneBounds);
                return beauty::within(image, beauty::dodgeCreases(image, *zones, v.skinW, nose, v.faceW, width),
                                      zoneBounds);
            };
            // Over a checkpoint, whose pixels are in memory, only the tiles with creases are worked
            // out, and the two dodges share one copy of the bounds.
            std::optional<beauty::DodgedInTiles> dodged;
            if (m_work && zoneBounds && !(m_stage1Key && m_exact)) {
                dodged =
                    beauty::dodgeCreasesTwiceInTilesApart(current, *zones, v.skinW, nose, v.faceW, 1, 2.2, *zoneBounds);
            } else {
                current = dodge(current, 1);
                current = dodge(current, 2.2);
            }
            Image zoneSkin = zoneSkinHeld ? zoneSkinHeld->get() : beauty::times(*zones, v.skinW);
            // The smoothing writes into the dodges' pixels where it can: over a group portrait they
            // span most of the frame, and a copy of them beside held as much again.
            const bool smoothedInPlace = dodged && dodged->pixels &&
                                         beauty::smoothSkinInTilesInPlace(*dodged->pixels, dodged->under, zoneSkin,
                                                                          *zoneBounds, 0.7 * v.faceW, 1, 0.5, 0.55);
            if (dodged) {
                current = beauty::placed(std::move(*dodged));
                dodged.reset();
            }
            if (!smoothedInPlace)
                current =
                    m_work && zoneBounds
                        ? beauty::smoothSkinInTiles(current, zoneSkin, *zoneBounds, 0.7 * v.faceW, 1, 0.5, 0.55)
                        : beauty::within(current, beauty::smoothSkin(current, zoneSkin, 0.7 * v.faceW, 1, 0.5, 0.55),
                                         zoneBounds);
            // No step after the smoothing reads the zones or their skin: over a group portrait each
            // is a frame of grey values, which the checkpoint's render would otherwise have beside it.
            // A graph that still reads them holds its own references.
            zoneSkin = Image();
            zones.reset();
            v.masks->release(a.noseMask);
            checkpoint(current);
            note("beauty creases");
        }
        current = beauty::lift(current, a.underEyeMask, v.skinS, v.skinW, s.eyeBags, 1.6 * v.faceW, v.skinBounds);
        const auto& right = s.extra.smileLinesR;
        const bool sided = smileSidesApart();
        const auto smile = sided ? v.mask(a.smileLineMask) : std::nullopt;
        if (sided && smile) {
            const beauty::MouthSides sides = beauty::mouthSides(a, e);
            const std::pair<const std::vector<beauty::Disc>*, double> amounts[2] = {{&sides.left, s.smileLines},
                                                                                    {&sides.right, *right}};
            for (const auto& [points, amount] : amounts) {
                if (!(amount > 0.005)) continue;
                if (const auto d = beauty::discs(*points, e, 0.6, 1))
                    current = beauty::within(current,
                                             beauty::lift(current, beauty::times(*smile, *d), v.skinS, v.skinW,
                                                          amount * 1.2, 2 * v.faceW, v.skinBounds),
                                             beauty::maskBounds(a.smileLineMask, 0, e));
            }
        } else {
            current =
                beauty::lift(current, a.smileLineMask, v.skinS, v.skinW, s.smileLines * 1.2, 2 * v.faceW, v.skinBounds);
        }
        current = beauty::lift(current, a.neckMask, v.skinS, v.skinW, s.neckLines * 0.85, 2.6 * v.faceW, v.skinBounds);
        current = beauty::lift(current, a.armpitMask, v.skinS, v.skinW, s.armpit * 0.9, 3 * v.faceW, v.skinBounds);
        checkpoint(current);
        return current;
    }

    // Whether the smile lines of the two sides are lifted apart, each with its own amount.
    bool smileSidesApart() const {
        const auto& right = s.extra.smileLinesR;
        return right && std::abs(*right - s.smileLines) > 0.005;
    }

    // The wrinkle zones and where they can be lit. Read by the retouch and by the steps after it,
    // each in a render of its own: held once over the work rectangle.
    struct Zones {
        std::optional<Image> zones;
        std::optional<Rect> bounds;
    };
    Zones heldZones() const {
        Zones z;
        z.zones = wrinkleZones(z.bounds);
        if (z.zones && z.bounds && m_work) z.zones = v.masks->held(*z.zones, *z.bounds, zonesName());
        return z;
    }

    // The creases a dodge of `width` inside `bounds` finds in the stage's input, kept as a product
    // of the photo under the stage-1 key.
    Image keptCreases(double width, const Rect& bounds) const {
        const std::string key =
            *m_stage1Key + "|creases|" +
            stageFingerprint(std::vector<double>{width, v.faceW, bounds.x, bounds.y, bounds.width, bounds.height});
        if (auto hit = r.stages().get(key)) return *hit;
        const Image found = beauty::foundCreases(m_stage2Input, v.faceW, width, bounds);
        r.stages().putProduct(key, found);
        return found;
    }

    // The retouch masks of the wrinkle sliders and the extras' zones, each at its own strength,
    // and where they can be lit.
    std::optional<Image> wrinkleZones(std::optional<Rect>& bounds) const {
        const PhotoAnalysis& a = v.analysis;
        const Rect& e = v.extent;
        const double smile = std::max(s.smileLines, s.extra.smileLinesR.value_or(s.smileLines));
        const std::pair<const MaskImage*, double> pairs[] = {
            {&a.underEyeMask, s.eyeBags}, {&a.crowsFeetMask, s.crowsFeet}, {&a.foreheadMask, s.foreheadLines},
            {&a.smileLineMask, smile},    {&a.neckMask, s.neckLines},      {&a.armpitMask, s.armpit}};
        std::optional<Image> zones;
        const auto lit = [&](const Rect& more) { bounds = bounds ? bounds->united(more) : more; };
        const Kernel& maxScaled = Kernels::shared().color("maxScaled");
        for (const auto& [stored, amount] : pairs) {
            if (!(amount > 0.01)) continue;
            // Unkeyed, the zones alone read these masks, and are held themselves: a hold of each
            // would be a frame of grey values beside the spot stage over a group portrait.
            if (const auto m = m_key ? v.mask(*stored) : v.masks->unheldMask(*stored)) {
                zones = maxScaled.apply(e, {zones ? *zones : beauty::black(e), *m, float(std::min(amount * 1.1, 1.0))});
                lit(beauty::maskBounds(*stored, 0, e).value_or(e));
            }
        }
        if (const auto extra = beauty::extraWrinkleZones(a, s.extra, e)) {
            zones = zones ? maxScaled.apply(e, {*zones, *extra, 1.0f}) : *extra;
            lit(beauty::extraWrinkleZoneBounds(a, s.extra, e).value_or(e));
        }
        return zones;
    }

    // Everything the zones depend on besides the photo's skin masks and the extent: their sliders,
    // their stored masks and the landmarks the extras' zones sit on.
    std::string zonesName() const {
        const PhotoAnalysis& a = v.analysis;
        std::vector<double> inputs{
            s.eyeBags,   s.crowsFeet, s.foreheadLines,  s.smileLines,      s.extra.smileLinesR.value_or(-9),
            s.neckLines, s.armpit,    s.extra.glabella, s.extra.mouthLines};
        for (const MaskImage* m :
             {&a.underEyeMask, &a.crowsFeetMask, &a.foreheadMask, &a.smileLineMask, &a.neckMask, &a.armpitMask})
            inputs.push_back(*m ? double((*m)->serial.value()) : -1);
        for (const auto& face : a.faces)
            for (const auto& point : {face.leftEye, face.rightEye, face.mouth}) {
                inputs.push_back(point ? point->x : -9);
                inputs.push_back(point ? point->y : -9);
            }
        return "zones " + stageFingerprint(inputs);
    }

    // The skin's rectangle, or the whole photo, narrowed to where stages 1 and 2 can change a pixel.
    // Every step there is weighted by the skin, the face or body skin, or the blemish area inside
    // them, and spreads past them by its blurs and dilations, which all scale with the face: the
    // widest, the body-skin blur of the body match, reaches under a tenth of a face. Outside, a
    // checkpoint holds the input, so rendering it there would only copy it.
    Rect workRect() const { return workRectOf(v); }

    // Where stage 2 can change a pixel, inside the work rectangle: every step there is weighted by
    // the skin (the zones and regions by the skin times them), but the body match, whose blurred
    // body-skin mask reaches past the body skin.
    Rect skinStageRect() const {
        const PhotoAnalysis& a = v.analysis;
        const Rect& e = v.extent;
        Rect rect = v.skinBounds.value_or(e);
        if (s.evenTone > 0.01)
            if (const auto body = beauty::maskBounds(a.skinParse, 1, e); body && !body->isEmpty()) {
                const double sigma = 0.03 * beauty::faceWidth(a, e);
                const double scale = sigma <= 0.001 ? 1 : std::min(1.0, 12 / sigma);
                const Rect reach = body->outset(3 * sigma + 4 / scale + 4);
                rect = rect.isEmpty() ? reach : rect.united(reach);
            }
        return rect.integral().intersected(*m_work);
    }

    // Every step reads the skin masks: each rendered once over the work rectangle.
    // In a keyed render they are kept for the next one: no slider changes them.
    void holdMasks() {
        v.masks->holdWithin(*m_work);
        if (m_key && m_family) v.masks->keepIn(&r.stages(), *m_family);
        // An export named for its photo keeps them as they are held: its next export at the same
        // size, such as the same portrait sent to another album, reads them instead of scaling
        // the analysis up again.
        else if (m_products) v.masks->keepIn(&r.stages(), *m_products + "|masks", beauty::HeldMasks::Kept::AsHeld);
        const Rect skinBounds = v.skinBounds.value_or(v.extent);
        const Image skin = v.skin, heldSkin = v.masks->held(skin, skinBounds, "skin");
        // Without a strength map a weighted skin is the skin itself: held once.
        const auto hold = [&](const Image& mask, const char* name) {
            return mask.node() == skin.node() ? heldSkin : v.masks->held(mask, skinBounds, name);
        };
        v.skinS = hold(v.skinS, "skinS");
        v.skinW = hold(v.skinW, "skinW");
        v.skin = heldSkin;
    }

    // While a slider moves, both stages run on the input at half size, keyed apart, so that their
    // own products are kept and reused at that size too; what they change there is carried onto
    // the input as a per-channel ratio over the work rectangle. The exact render follows once
    // the slider rests. Only a frame of a megapixel or more at the origin is worth it.
    std::optional<Image> atHalfSize(const Image& input, const std::optional<Image>& stage1, const std::string& spots) {
        const Rect& e = v.extent;
        if (!(e == e.integral()) || e.x != 0 || e.y != 0 || double(e.width) * e.height < kHalfSizePixels)
            return std::nullopt;
        const Rect half{0, 0, std::floor(e.width / 2), std::floor(e.height / 2)};
        const std::optional<std::string> halfKey = *m_key + "|half", halfFamily = *m_family + "|half";
        const StrengthMaps halfMaps = beauty::strengthMaps(v.analysis, s, half);
        PassValues halfValues = passValues(v.analysis, halfMaps, half);
        if (!halfValues.hasSkin) return std::nullopt;

        // The reduced input depends on the pass's input alone: a product of the photo.
        const std::string inKey = *halfKey + "|in";
        std::optional<Image> halfInput = r.stages().get(inKey);
        if (!halfInput) {
            halfInput = r.materializeHeld(areaReduced(input, 0.5, 0.5).cropped(half));
            r.stages().putProduct(inKey, *halfInput);
        }
        // A spot stage already kept at full size stands for the reduced one: reduced once, it
        // spares a drag of a skin slider its spot search, and the skin stage's change alone is
        // carried onto it, so the spots are as the exact render removes them.
        const std::string halfStage1 = *halfKey + "|1|" + spots;
        std::optional<Image> halfBase = *halfInput;
        if (stage1) {
            halfBase = r.stages().get(halfStage1);
            if (!halfBase) {
                halfBase = r.materializeHeld(areaReduced(*stage1, 0.5, 0.5).cropped(half));
                r.stages().put(halfStage1, *halfBase);
            }
        }
        // A first quick step starts from the skin stage's change in the exact render before it.
        const std::string skin = stageFingerprint(velmora::skinStage(s).skin);
        seedHalfPair(skinPairKey(*m_family, skin), skinPairKey(*halfFamily, skin), half);
        SkinStages reduced(r, halfValues, s, halfKey, halfFamily, false, Quick::halfSize);
        const Image halfOutput = reduced.run(*halfInput);

        const Image& base = stage1 ? *stage1 : input;
        const Rect work = workRect();
        if (work.isEmpty()) return base;
        const auto upscaled = [&](const Image& image) {
            return image.clampedToExtent().transformed(Affine::scale(2, 2)).cropped(work);
        };
        const Image carried =
            Kernels::shared().color("transferRatio").apply(work, {base, upscaled(*halfBase), upscaled(halfOutput)});
        r.setLastRenderApproximate(true);
        return Image(std::make_shared<InsetNode>(base, carried, work));
    }

    // A step that moved only the spot sliders since a render of these skin sliders at this size:
    // the spot passes run here, each from the search an earlier render kept for its threshold, and
    // the skin stage's change in that render is carried onto them. Nothing without such a render,
    // nor when no pass's search is kept (a step of the AI retouch, which every search reads):
    // the step runs at half size then.
    std::optional<Image> spotsOnly(const Image& input, const std::string& skin) {
        const std::string pair = skinPairKey(*m_family, skin);
        const auto in = r.stages().get(pair + "|in");
        if (!in || !(in->extent() == v.extent) || !r.stages().get(pair + "|out")) return std::nullopt;
        const std::optional<std::string> quickKey = quickSpotsKey(*m_key);
        const std::vector<SpotPass> passes = spotPasses(s, 0, std::nullopt);
        const std::vector<std::string> keys = r.stages().keys();
        const auto kept = [&](const SpotPass& pass) {
            const std::string prefix = searchKey(*quickKey, pass);
            return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return k.rfind(prefix, 0) == 0; });
        };
        const bool ai = s.extra.aiBlemish > 0.01 || s.extra.aiSmooth > 0.01;
        if (passes.empty() ? ai : std::none_of(passes.begin(), passes.end(), kept)) return std::nullopt;
        SkinStages quick(r, v, s, quickKey, m_family, false, Quick::spotsOnly);
        quick.m_inputKey = m_key;
        // The input as the exact render kept it, read in place instead of rendered again.
        const Image result = quick.run(r.stages().get(*m_key + "|in").value_or(input));
        r.setLastRenderApproximate(true);
        return result;
    }

    // Where an exact keyed render leaves its passes' searches for those steps.
    static std::string quickSpotsKey(const std::string& key) { return key + "|quick spots"; }

    // What a pass's search is named by in a quick step under `key`: the AI retouch and the pass's
    // own search print alone.
    std::string searchKey(const std::string& key, const SpotPass& pass) const {
        std::vector<double> searched = aiPrint(s);
        append(searched, beauty::blemishSearchPrint(pass.pass));
        const std::string name = pass.name.substr(1, pass.name.size() - 2);  // the name inside its bars
        return key + "|search " + name + "|" + stageFingerprint(searched);
    }

    // What the input of a pass is named by under `key`: the AI retouch and the prints of the
    // passes before it, `upstream`.
    static std::string passInputKey(const std::string& key, const SpotPass& pass, const std::vector<double>& upstream) {
        const std::string name = pass.name.substr(1, pass.name.size() - 2);  // the name inside its bars
        return key + "|input " + name + "|" + stageFingerprint(upstream);
    }

    // The products kept under `from` kept under `to` as well.
    void alsoUnder(const std::string& from, const std::string& to) const {
        StageCache& cache = r.stages();
        for (const std::string& k : cache.keys())
            if (k.rfind(from, 0) == 0)
                if (const auto hit = cache.get(k)) cache.put(to + k.substr(from.size()), *hit);
    }

    // Where a keyed render keeps its skin stage's input and output, for the quick steps after it.
    static std::string skinPairKey(const std::string& family, const std::string& skinPrint) {
        return family + "|skin pair|" + skinPrint;
    }

    // The half-size pair a quick step carries, reduced from the exact render's when it has none.
    void seedHalfPair(const std::string& fullKey, const std::string& halfKey, const Rect& half) const {
        StageCache& cache = r.stages();
        if (cache.get(halfKey + "|in") && cache.get(halfKey + "|out")) return;
        const auto in = cache.get(fullKey + "|in");
        const auto out = cache.get(fullKey + "|out");
        if (!in || !out || !(in->extent() == v.extent) || !(out->extent() == v.extent)) return;
        const auto reduced = [&](const Image& image) {
            return r.materializeHeld(areaReduced(image, 0.5, 0.5).cropped(half));
        };
        cache.put(halfKey + "|in", reduced(*in));
        cache.put(halfKey + "|out", reduced(*out));
    }

    // The skin stage's per-channel change kept under `pairKey` by an earlier render of the same
    // skin sliders at this size, applied to this step's spot stage where the skin stage can change
    // a pixel.
    std::optional<Image> carriedSkin(const Image& spots, const std::string& pairKey) const {
        StageCache& cache = r.stages();
        const auto oldIn = cache.get(pairKey + "|in");
        const auto oldOut = cache.get(pairKey + "|out");
        if (!oldIn || !oldOut || !(oldIn->extent() == v.extent) || !(oldOut->extent() == v.extent)) return std::nullopt;
        const Rect rect = m_skinWork.value_or(v.extent);
        if (rect.isEmpty()) return spots;
        const Image carried = Kernels::shared().color("transferRatio").apply(rect, {spots, *oldIn, *oldOut});
        return Image(std::make_shared<InsetNode>(spots, carried, rect));
    }

    // The last exact retouch's per-channel ratio applied to the new input.
    std::optional<Image> carriedOver(const Image& input, const std::string& inKey, const std::string& outKey) {
        StageCache& cache = r.stages();
        const auto oldIn = cache.get(inKey);
        const auto oldOut = cache.get(outKey);
        if (!oldIn || !oldOut || !(oldIn->extent() == v.extent) || !(oldOut->extent() == v.extent)) return std::nullopt;
        r.setLastRenderApproximate(true);
        return Kernels::shared().color("transferRatio").apply(v.extent, {input, *oldIn, *oldOut});
    }

    Image spotStage(Image base) {
        Image current = s.extra.aiBlemish > 0.01 || s.extra.aiSmooth > 0.01
                            ? beauty::applyAIRetouch(base, v.analysis, s.extra, v.skinS, AIRetouch::faceModel())
                            : std::move(base);
        const bool blemishes = s.blemish > 0.01;
        if (spotsRenderApart()) {
            beauty::BlemishArea area = beauty::blemishArea(current, v);
            // Every pass reads the area of the same input: on a large photo it is rendered once.
            // Keyed, it is a product of the input, which no spot slider changes.
            std::optional<std::string> areaName;
            if (m_inputKey) areaName = "spot area|" + *m_inputKey + "|" + stageFingerprint(aiPrint(s));
            // Unkeyed, the first pass works out what reads its input alone (its working copy and
            // envelope) while the area is rendered beside it. When every pass finds its search
            // kept, none reads the area: it is rendered only if one asks for it after all.
            const std::vector<SpotPass> passes = spotPasses(s, v.faceW, area.bounds);
            std::optional<BesideWork<Image>> areaBeside;
            bool areaOnRequest = false;
            if (area.bounds && !m_key && searchesKept(passes, area.parts)) areaOnRequest = true;
            else if (area.bounds && !m_key)
                areaBeside.emplace([&] { return v.masks->held(area.area, *area.bounds, areaName); });
            else if (area.bounds) area.area = v.masks->held(area.area, *area.bounds, areaName);
            const auto heldArea = [&] {
                if (areaBeside) {
                    area.area = areaBeside->get();
                    areaBeside.reset();
                } else if (std::exchange(areaOnRequest, false)) {
                    area.area = v.masks->held(area.area, *area.bounds, areaName);
                }
                return area.area;
            };
            note("beauty spot area");
            // A pass's kept products are named by everything its input depends on: the AI
            // retouch and the prints of the passes before it.
            // A quick step names them by the AI retouch and the pass's own search alone: a step of
            // the slider reuses every pass's spot search that its own threshold leaves, found on
            // the input of an earlier step.
            std::vector<double> upstream = aiPrint(s);
            // Read again only by the strength blend after the passes: let go otherwise, so that
            // the passes' graphs alone hold it and the first pass's checkpoint is written over it.
            const Image aiResult = v.maps.skin ? current : Image();
            Image u = std::move(current);
            for (const SpotPass& pass : passes) {
                if (pass.name != "|spots|") u = rendered(std::move(u));
                std::optional<std::string> key;
                if (m_key)
                    key = m_quick != Quick::none ? searchKey(*m_key, pass)
                                                 : *m_key + pass.name + stageFingerprint(upstream);
                // A quick step's search for a new threshold shares the products of the pass's
                // input alone with the searches of the same input before it.
                const std::optional<std::string> inputKey = m_key && m_quick != Quick::none
                                                                ? std::optional(passInputKey(*m_key, pass, upstream))
                                                                : std::nullopt;
                beauty::BlemishPass blemish = pass.pass;
                if (!m_key && m_products) blemish.keptUnder = productsName(pass, upstream);
                const beauty::PartReach partReach = beauty::blemishPartReach(blemish);
                const std::vector<Rect> groups = m_key ? std::vector<Rect>{} : spotGroups(area.parts, partReach.apart);
                if (groups.size() > 1) {
                    // Unkeyed, the faces far apart have their spots found one group at a time: the
                    // pass's working copies and masks then cover those faces, not the frame round them all.
                    Image found = u;
                    for (const Rect& group : groups) {
                        beauty::BlemishPass part = blemish;
                        part.within = group;
                        const auto skinOf = [&] {
                            return Image(std::make_shared<InsetNode>(beauty::black(v.extent), heldArea(), group));
                        };
                        const Image one = beauty::removeBlemishes(r, u, skinOf, part, std::nullopt);
                        const Rect changed = group.outset(partReach.changes).integral().intersected(v.extent);
                        found = Image(std::make_shared<InsetNode>(found, one, changed));
                    }
                    u = found;
                } else {
                    u = areaBeside || areaOnRequest ? beauty::removeBlemishes(r, u, heldArea, blemish, key, inputKey)
                                                    : beauty::removeBlemishes(r, u, area.area, blemish, key, inputKey);
                }
                if (areaBeside) (void)heldArea();
                // An exact keyed render leaves its searches for the quick spot steps after it.
                if (m_key && m_family && m_quick == Quick::none) {
                    alsoUnder(*key, searchKey(quickSpotsKey(*m_key), pass));
                    alsoUnder(*key + "|env|", passInputKey(quickSpotsKey(*m_key), pass, upstream) + "|env|");
                }
                append(upstream, beauty::blemishPassPrint(pass.pass));
            }
            // Each face gets its own share of the fix.
            current = v.maps.skin ? Kernels::shared()
                                        .color("blendWithMasks")
                                        .apply(v.extent, {aiResult, u, beauty::scaled(area.skin, v.maps.skin),
                                                          beauty::white(v.extent), 1.0f})
                                  : std::move(u);
            const auto body = beauty::skinChannel(v.analysis, 1, v.extent);
            if (s.redness > 0.01 || body) current = rendered(std::move(current));
            if (blemishes && body) {
                current = beauty::removeFlakes(current, beauty::scaled(*body, v.maps.skin), v.faceW, s.blemish);
                if (s.redness > 0.01) current = rendered(std::move(current));
            }
        }
        if (s.redness > 0.01) current = beauty::reduceRedness(current, v, s.redness);
        return current;
    }

    // What an unkeyed render named for its photo names a pass's products by: the photo and
    // everything the pass's input depends on, the prints of the passes before it, `upstream`.
    std::string productsName(const SpotPass& pass, const std::vector<double>& upstream) const {
        return *m_products + pass.name + stageFingerprint(upstream);
    }

    // Whether an unkeyed render named for its photo finds every spot pass's search kept, the
    // faces far apart searched one group at a time each under its own name.
    bool searchesKept(const std::vector<SpotPass>& passes, const std::vector<Rect>& parts) const {
        if (m_key || !m_products || passes.empty()) return false;
        std::vector<double> upstream = aiPrint(s);
        for (const SpotPass& pass : passes) {
            beauty::BlemishPass blemish = pass.pass;
            blemish.keptUnder = productsName(pass, upstream);
            const std::vector<Rect> groups = spotGroups(parts, beauty::blemishPartReach(blemish).apart);
            if (groups.size() < 2 && !beauty::blemishSearchKept(r, v.extent, blemish)) return false;
            if (groups.size() > 1)
                for (const Rect& group : groups) {
                    beauty::BlemishPass part = blemish;
                    part.within = group;
                    if (!beauty::blemishSearchKept(r, v.extent, part)) return false;
                }
            append(upstream, beauty::blemishPassPrint(pass.pass));
        }
        return true;
    }

    // Inside the work rectangle rendered now, the untouched input around it: every checkpoint sits
    // straight on the input, so the final render copies the outside once instead of through a
    // stack of composites, and no frame-sized copy of the input is made.
    Image workPinned(Image image) {
        // A step that changed nothing.
        if (image.node() == m_pinned.node() || (m_exact && image.node() == m_input.node())) return image;
        // The graph holds the last checkpoint while it is needed; alone, it can be written over.
        m_pinned = Image();
        const std::optional<Held> inPlace = heldInPlace(image, *m_work, m_input, m_pinnedHalves);
        const Held held = inPlace ? *inPlace : hold(image, *m_work);
        m_pinned = Image(std::make_shared<InsetNode>(m_input, held.pixels, *m_work));
        noteHalves(m_pinnedHalves, m_pinned, held, *m_work);
        return m_pinned;
    }

    // A checkpoint's pixels over `rect`: rounded through half floats as materialize rounds them,
    // or in a keyed render (whose graph had no checkpoints) exactly the graph's own.
    struct Held {
        Image pixels;
        bool halves = false;  // rounded through half floats
    };
    // With `bandPixels`, rendered a band of that many pixels at a time; over a wide rectangle, in
    // tiles of `wideTilePixels`.
    Held hold(const Image& image, const Rect& rect, std::optional<double> bandPixels = std::nullopt,
              double wideTilePixels = kWideTilePixels) const {
        const Image part = image.cropped(rect);
        if (m_exact) return {Image::fromPixels(render(part, part.extent().integral()))};
        if (rect.width * rect.height > kWideCheckpointPixels) bandPixels = wideTilePixels;
        const auto changed = changedOverHalves(image, rect);
        const Image held = [&] {
            if (changed)
                return bandPixels ? r.materializeHeldChangedInBands(part, *changed, *bandPixels)
                                  : r.materializeHeldChanged(part, *changed);
            return bandPixels ? r.materializeHeldInBands(part, *bandPixels) : r.materializeHeld(part);
        }();
        return {held, held.node() != part.node()};  // materialize gives back the graph when it fails
    }

    // A checkpoint whose held pixels are half floats over `rect`, as a base later steps stack on.
    // Not held, as the last checkpoint is not: a graph stacked on it holds it.
    struct Halves {
        std::weak_ptr<const Node> image;
        Rect rect;
    };

    // Notes `checkpoint` as such a base when `held`, its pixels there, were rounded.
    static void noteHalves(std::optional<Halves>& note, const Image& checkpoint, const Held& held, const Rect& rect) {
        note.reset();
        if (held.halves) note = Halves{checkpoint.nodePointer(), rect};
    }

    // A checkpoint over `rect` on `outer` written over the last one, `base`, in place, when the
    // steps since it are insets over it whose bounds are under half of it and nothing else holds
    // its pixels: only those bounds are rendered (in one piece: apart, each part's render
    // worked out what they share again), then written into its pixels. The copy of the rest and a
    // fresh buffer each checkpoint are spared. None, with `image` left as it was, when not;
    // otherwise `image` is given up.
    std::optional<Held> heldInPlace(Image& image, const Rect& rect, const Image& outer,
                                    const std::optional<Halves>& base) const {
        // Over a wide rectangle a checkpoint is rendered in tiles, to keep its working copies small.
        if (m_exact || !base || !(base->rect == rect) || rect.width * rect.height > kWideCheckpointPixels)
            return std::nullopt;
        std::shared_ptr<const Node> last = base->image.lock();
        const auto* flat = dynamic_cast<const InsetNode*>(last.get());
        if (!flat || flat->inputs()[0].node() != outer.node() || !(flat->rect() == rect)) return std::nullopt;
        const auto changed = insetsOver(image, rect, [base = last.get()](const Node* node) { return node == base; });
        if (!changed) return std::nullopt;
        Rect bounds;
        for (const Rect& part : *changed) bounds = bounds.isEmpty() ? part : bounds.united(part);
        if (!(bounds.width * bounds.height < 0.5 * rect.width * rect.height)) return std::nullopt;
        auto pixels = beauty::writtenOver(r, image, std::move(last), bounds);
        if (!pixels) return std::nullopt;
        return Held{std::move(*pixels), true};
    }

    // The rectangles (inside `rect`) of the insets stacked straight on a node `isBase` takes that
    // make `image`; none when `image` is no such stack.
    template <class IsBase>
    static std::optional<std::vector<Rect>> insetsOver(const Image& image, const Rect& rect, const IsBase& isBase) {
        std::vector<Rect> changed;
        for (const Node* node = image.node(); node && changed.size() < 32;) {
            if (isBase(node)) return changed;
            const auto* inset = dynamic_cast<const InsetNode*>(node);
            if (!inset) return std::nullopt;
            if (const Rect part = inset->rect().intersected(rect); !part.isEmpty()) changed.push_back(part);
            node = inset->inputs()[0].node();
        }
        return std::nullopt;
    }

    // Where the steps since the last checkpoint can have changed its half floats inside `rect`:
    // the rectangles of the insets stacked straight on it. None when `image` is no such stack: every
    // pixel is rounded then.
    std::optional<std::vector<Rect>> changedOverHalves(const Image& image, const Rect& rect) const {
        const auto changed = insetsOver(image, rect, [&](const Node* node) {
            for (const auto& base : {m_pinnedHalves, m_checkpointHalves})
                if (base && node == base->image.lock().get() && base->rect.contains(rect)) return true;
            return false;
        });
        if (!changed) return std::nullopt;
        return roundedOnce(*changed);
    }

    // The rectangles, or their bounds when those are smaller than their sum: each pixel rounds once.
    static std::vector<Rect> roundedOnce(std::vector<Rect> parts) {
        if (parts.size() < 2) return parts;
        Rect bounds = parts[0];
        double sum = 0;
        for (const Rect& part : parts) {
            bounds = bounds.united(part);
            sum += part.width * part.height;
        }
        if (bounds.width * bounds.height <= sum) return {bounds};
        return parts;
    }

    // A stage's result stored under its key, flat as `keep` stores it. In a keyed render it is its
    // last checkpoint over `base`, whose flat copy `flatBase` gives: only the checkpoint's pixels
    // are rounded, instead of the whole frame being rendered and rounded again.
    template <class FlatBase>
    Image keepFlat(const Image& current, const std::string& key, const Image& base, const FlatBase& flatBase) {
        const auto* inset = dynamic_cast<const InsetNode*>(current.node());
        Image kept;
        if (m_exact && current.node() == base.node()) {
            kept = flatBase();
        } else if (m_exact && inset && inset->inputs()[0].node() == base.node()) {
            // Stored as half floats: the rounded values in half the memory of a full-float copy, which
            // over a group portrait's faces held hundreds of megabytes through the renders after it.
            const Image halves(std::make_shared<HalfPixelSourceNode>(render(inset->inputs()[1], inset->rect())));
            kept = Image(std::make_shared<InsetNode>(flatBase(), halves, inset->rect()));
        } else {
            return r.keep(current, key);
        }
        r.stages().put(key, kept);
        return kept;
    }

    // The pass's input flat, for the family pair and under the stored stages: made once per input
    // key, held in full float so that every later render reads it in place. No beauty slider
    // changes it: a product.
    Image flatInput(const Image& input) {
        if (!m_key) return r.materialize(input);
        const std::string inKey = *m_key + "|in";
        if (auto hit = r.stages().get(inKey)) return *hit;
        const Image flat = r.materializeHeld(m_exact && m_input.node() ? m_input : input);
        r.stages().putProduct(inKey, flat);
        return flat;
    }

    // The stage-1 checkpoint.
    Image rendered(Image image) { return m_work ? workPinned(std::move(image)) : image; }

    // Blemish and mole removal render their working images apart from the final render, each
    // reading the stage's input again.
    bool spotsRenderApart() const {
        return (v.faceFound || v.skinOnly) && (s.blemish > 0.01 || s.extra.moleRemove > 0.01);
    }

    // The input rendered once, in full float, so those renders read the very pixels the graph
    // gives instead of developing the photo again each; large photos have their checkpoints instead.
    Image held(const Image& image) const {
        const Rect e = v.extent.integral();
        if (!(e == v.extent) || double(e.width) * e.height > beauty::kLargePhotoPixels) return image;
        return Image::fromPixels(render(image, e));
    }

    // Where the stages stand, for the memory and timing reports: each label follows the renders
    // of the steps before it.
    static void note(const char* label) {
        if (renderMemHook) renderMemHook(label);
    }

    // Whether `image` is the last checkpoint: a graph that holds it keeps it alive.
    bool isLast(const Image& image) const { return image.node() == m_last.lock().get(); }

    // The stage-2 checkpoint: rendered where the stage can change a pixel, over the stage's input;
    // with `bandPixels`, a band of that many pixels at a time, and over a wide rectangle tiles of
    // `wideTilePixels`.
    void checkpoint(Image& current, std::optional<double> bandPixels = std::nullopt,
                    double wideTilePixels = kWideTilePixels) {
        if (!m_work || isLast(current)) return;
        const Rect& rect = *m_skinWork;
        if (rect.isEmpty()) {
            current = m_stage2Input;
        } else {
            // A checkpoint in bands keeps its working copies as large as a band: rendered so.
            const std::optional<Held> inPlace =
                bandPixels ? std::nullopt : heldInPlace(current, rect, m_stage2Input, m_checkpointHalves);
            const Held held = inPlace ? *inPlace : hold(current, rect, bandPixels, wideTilePixels);
            current = Image(std::make_shared<InsetNode>(m_stage2Input, held.pixels, rect));
            noteHalves(m_checkpointHalves, current, held, rect);
        }
        m_last = current.nodePointer();
    }

    const StageHost& r;
    PassValues& v;
    const BeautySettings& s;
    const std::optional<std::string>& m_key;
    const std::optional<std::string>& m_family;
    bool m_approximate;
    Quick m_quick;
    std::optional<std::string> m_inputKey;  // names the stage's input
    std::optional<std::string> m_products;  // names it for the spot passes' products, unkeyed
    bool m_exact = false;                   // checkpoints hold the graph's own pixels, unrounded
    std::optional<std::string> m_stage1Key;
    std::optional<Rect> m_work;
    std::optional<Rect> m_skinWork;  // stage 2's part of it
    Image m_input, m_stage2Input, m_pinned;
    // The last checkpoint, to tell a step that changed nothing. Not held: once the steps after it
    // have their own pixels, a group portrait's frame of it would otherwise last through them.
    std::weak_ptr<const Node> m_last;
    std::optional<Halves> m_pinnedHalves, m_checkpointHalves;  // the last checkpoints of each stage
    BesideWork<beauty::ToneMeans> m_toneMeans;
    BesideWork<Zones> m_preparedZones;
};

}  // namespace

std::optional<Rect> beauty::uncachedReach(const PhotoAnalysis& analysis, const BeautySettings& settings,
                                          const StrengthMaps& maps, const Rect& extent) {
    if (extent.isEmpty() || extent.isInfinite() || !(extent.width * extent.height > beauty::kLargePhotoPixels))
        return std::nullopt;
    const PassValues values = passValues(analysis, maps, extent);
    if (!values.hasSkin || !skinStagesAct(settings)) return std::nullopt;
    return workRectOf(values);
}

Image beauty::applyBeauty(const StageHost& renderer, const Image& image, const PhotoAnalysis& analysis,
                          const BeautySettings& settings, const StrengthMaps& maps,
                          const std::optional<std::string>& key, const std::optional<std::string>& family,
                          bool approximate, const std::optional<std::string>& products) {
    const Rect extent = image.extent();
    if (extent.isEmpty() || extent.isInfinite()) return image;
    PassValues values = passValues(analysis, maps, extent);
    Image current = image;
    if (values.hasSkin && skinStagesAct(settings)) {
        SkinStages stages(renderer, values, settings, key, family, approximate, Quick::none, products);
        current = stages.run(image);
    }
    current = beauty::faceFeatures(current, values, settings);
    // An export of a large photo holds what its finishing steps blur, as the skin stages hold their
    // checkpoints; a keyed render keeps its own checkpoints in the stage cache.
    const bool holdSteps = !key && extent.width * extent.height > beauty::kLargePhotoPixels;
    return beauty::applyBeautyExtras(std::move(current), analysis, settings, maps, values.faceW, holdSteps);
}

}  // namespace velmora

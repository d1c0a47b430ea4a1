// How far an export's analysis goes for an edit, against what the render of that edit reads: on a
// drawn face that every detector finds, an edit renders the same pixels from an analysis made to
// the depth it is given as from the whole analysis.

#include "render/AnalysisNeeds.h"

#include "../analysis/FakeDetectors.h"
#include "../analysis/SyntheticFace.h"
#include "PixelTesting.h"
#include "analysis/PhotoAnalyzer.h"
#include "edit/Preset.h"
#include "image/Render.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Kind = MaskComponent::Kind;
constexpr int kCanvas = test::kFaceCanvas;

// A skin-coloured face on blue, with a face detector and a person segmenter that find it.
struct DrawnPortrait {
    Image source;
    Detectors detectors;

    DrawnPortrait() {
        PixelBuffer pixels(Rect{0, 0, kCanvas, kCanvas});
        for (int y = 0; y < kCanvas; ++y)
            for (int x = 0; x < kCanvas; ++x) {
                const double dx = (x + 0.5 - 200) / 80, dy = (y + 0.5 - 200) / 110;
                pixels(x, y) = dx * dx + dy * dy <= 1 ? float4{0.751f, 0.421f, 0.267f, 1}
                                                      : float4{0.073f + 0.3f * x / kCanvas, 0.214f, 0.604f, 1};
            }
        source = Image::fromPixels(std::move(pixels));
        auto faces = std::make_shared<test::FakeFaceDetector>();
        faces->analysisWidth = kCanvas;
        faces->firstPass = {test::syntheticFace()};
        detectors = {.faces = faces, .people = segmenter()};
    }

    // A segmenter that finds the person under the face.
    static std::shared_ptr<test::FakePersonSegmenter> segmenter() {
        auto people = std::make_shared<test::FakePersonSegmenter>();
        Bitmap8 person(kCanvas, kCanvas, 1);
        for (int top = 0; top < kCanvas; ++top)
            for (int x = 0; x < kCanvas; ++x)
                person.row(top)[x] = (x >= 110 && x < 290 && top >= kCanvas - 320) ? 255 : 0;
        people->mask = person;
        return people;
    }

    PixelBuffer rendered(const EditSettings& settings, AnalysisDepth depth) const {
        return rendered(settings, depth, detectors);
    }
    PixelBuffer rendered(const EditSettings& settings, AnalysisDepth depth, const Detectors& detectors) const {
        const auto analysis = PhotoAnalyzer::analyze(source, false, depth, detectors);
        const Image image = EditRenderer().render(source, *analysis, settings);
        return render(image, image.extent());
    }
};

EditSettings plainWith(const std::function<void(EditSettings&)>& change) {
    EditSettings settings = EditSettings::neutral();
    change(settings);
    return settings;
}

LocalAdjustment brighter(Kind kind) {
    LocalAdjustment adjustment;
    adjustment.components = {MaskComponent(kind)};
    adjustment.exposure = 0.8;
    return adjustment;
}

TEST(AnalysisNeeds, EachEditGetsTheDepthOfWhatItsRenderReads) {
    const struct {
        const char* name;
        EditSettings settings;
        AnalysisDepth depth;
    } cases[] = {
        {"the imported look", EditSettings::neutral(), AnalysisDepth::Picture},
        {"exposure", plainWith([](EditSettings& s) { s.basic.exposure = 0.7; }), AnalysisDepth::Picture},
        {"crop", plainWith([](EditSettings& s) { s.crop.width = 0.6, s.crop.x = 0.2; }), AnalysisDepth::Picture},
        {"heal spot", plainWith([](EditSettings& s) { s.manual.heal = {HealSpot{}}; }), AnalysisDepth::Picture},
        {"radial mask", plainWith([](EditSettings& s) { s.local = {brighter(Kind::Radial)}; }), AnalysisDepth::Picture},
        {"hidden subject mask", plainWith([](EditSettings& s) {
             s.local = {brighter(Kind::Subject)};
             s.local[0].hidden = true;
         }),
         AnalysisDepth::Picture},
        {"auto tone", plainWith([](EditSettings& s) { s.basic.autoTone = true; }), AnalysisDepth::Faces},
        {"subject mask", plainWith([](EditSettings& s) { s.local = {brighter(Kind::Subject)}; }),
         AnalysisDepth::People},
        {"eyes mask", plainWith([](EditSettings& s) { s.local = {brighter(Kind::Eyes)}; }), AnalysisDepth::People},
        {"portrait work", plainWith([](EditSettings& s) { s.beauty.skinSmooth = 0.3; }), AnalysisDepth::People},
        {"background blur", plainWith([](EditSettings& s) { s.background.mode = BackgroundSettings::Mode::Blur; }),
         AnalysisDepth::People},
        {"flash", plainWith([](EditSettings& s) { s.basic.extra.flashStyle = 1, s.basic.extra.flash = 50; }),
         AnalysisDepth::People},
        {"the default document", EditSettings{}, AnalysisDepth::People},
    };
    for (const auto& c : cases) EXPECT_EQ(analysisDepthFor(c.settings), c.depth) << c.name;
}

// The built-in presets too: whatever they switch on, the depth they get is enough for it.
TEST(AnalysisNeeds, AnEditRendersFromAnAnalysisOfItsDepthAsFromTheWholeOne) {
    const DrawnPortrait portrait;
    std::vector<std::pair<std::string, EditSettings>> edits{
        {"exposure and contrast", plainWith([](EditSettings& s) { s.basic.exposure = 0.7, s.basic.contrast = 30; })},
        {"crop and heal", plainWith([](EditSettings& s) {
             s.crop.width = 0.6, s.crop.x = 0.2;
             HealSpot spot;
             spot.x = 0.5, spot.y = 0.45, spot.radius = 0.05, spot.sourceX = 0.2, spot.sourceY = 0.45;
             s.manual.heal = {spot};
         })},
        {"drawn masks", plainWith([](EditSettings& s) {
             s.local = {brighter(Kind::Radial), brighter(Kind::Luminance)};
         })},
        {"auto tone", plainWith([](EditSettings& s) { s.basic.autoTone = true; })},
    };
    for (std::size_t i = 0; i < Preset::builtIns().size(); ++i)
        edits.emplace_back("built-in preset " + std::to_string(i), Preset::builtIns()[i].settings);
    int partial = 0;
    for (const auto& [name, settings] : edits) {
        SCOPED_TRACE(name);
        const AnalysisDepth depth = analysisDepthFor(settings);
        if (depth == AnalysisDepth::People) continue;
        ++partial;
        const PixelBuffer whole = portrait.rendered(settings, AnalysisDepth::People);
        EXPECT_EQ(test::firstDifference(portrait.rendered(settings, depth), whole), "");
    }
    EXPECT_GE(partial, 4);

    // The comparison sees what a shallower analysis leaves out: auto tone weighs the face.
    const EditSettings automatic = edits[3].second;
    EXPECT_NE(test::firstDifference(portrait.rendered(automatic, AnalysisDepth::Picture),
                                    portrait.rendered(automatic, AnalysisDepth::People)),
              "");
}

// Without a face the portrait sliders still work on a person's skin: the skin mask is then drawn
// from the person mask, which a segmenter that marks landscapes is believed for only beside a
// body or a hand. So the body and hand requests decide the render of a faceless photo too, and
// an analysis that looked for them only once a face was found would render it otherwise.
TEST(AnalysisNeeds, AFacelessPersonsSkinIsRetouchedFromTheBodyAndHandRequests) {
    const DrawnPortrait portrait;
    const auto people = DrawnPortrait::segmenter();
    people->answersWithoutPeople = true;
    auto body = std::make_shared<test::FakeBodyDetector>();
    body->found = {{{joint::kLeftHip, {{0.45, 0.3}, 0.9}}}};
    auto hand = std::make_shared<test::FakeHandDetector>();
    hand->whole = {{{"wrist", {{0.5, 0.3}, 0.9}}, {"indexMCP", {{0.52, 0.34}, 0.9}}}};
    const auto nobody = std::make_shared<test::FakeBodyDetector>();
    const auto noHand = std::make_shared<test::FakeHandDetector>();
    const EditSettings edit;  // the default document: its skin sliders are on
    const Detectors unseen{.bodies = nobody, .hands = noHand, .people = people};
    const AnalysisDepth depth = analysisDepthFor(edit);
    const PixelBuffer untouched = portrait.rendered(edit, depth, unseen);
    const struct {
        const char* name;
        Detectors detectors;
    } seen[] = {
        {"a body", {.bodies = body, .hands = noHand, .people = people}},
        {"a hand", {.bodies = nobody, .hands = hand, .people = people}},
    };
    for (const auto& c : seen) {
        SCOPED_TRACE(c.name);
        const auto analysis = PhotoAnalyzer::analyze(portrait.source, false, depth, c.detectors);
        EXPECT_TRUE(analysis->faces.empty());
        EXPECT_TRUE(analysis->skinMask);
        EXPECT_NE(test::firstDifference(portrait.rendered(edit, depth, c.detectors), untouched), "");
    }
}

}  // namespace
}  // namespace velmora

#include "ProcessOptions.h"

#include "TestEnvironment.h"
#include "edit/Preset.h"
#include "edit/ToneCurve.h"
#include "util/FileIO.h"

#include <gmock/gmock.h>

#include <memory>

namespace velmora {
namespace {

using Args = std::vector<std::string>;

// Two faces: the first on the left, the second on the right.
std::unique_ptr<const PhotoAnalysis> twoFaces() {
    auto analysis = std::make_unique<PhotoAnalysis>();
    analysis->faces.push_back({RectD{0.1, 0.5, 0.2, 0.2}});
    analysis->faces.push_back({RectD{0.6, 0.5, 0.2, 0.2}});
    return analysis;
}

struct Run {
    EditSettings settings;
    std::vector<std::string> printed;
};

Run apply(const Args& args, const PhotoAnalysis& analysis = {}) {
    Run run;
    const ProcessOptions options(args);
    const ProcessContext context{analysis,
                                 [](const std::vector<LiquifyStroke::Point>&, double, LiquifyStroke::Point c) {
                                     return LiquifyStroke::Point{c.x + 0.1, c.y};
                                 },
                                 [&](const std::string& line) { run.printed.push_back(line); }};
    applyEditOptions(options, context, run.settings);
    applyZero(options, run.settings);
    return run;
}

TEST(ProcessOptions, ReadingRules) {
    const ProcessOptions o({"velmora", "--exposure", "0.5", "--exposure", "2", "--amount", "x", "--mask", "sky",
                            "--mask", "hair", "--long"});
    EXPECT_EQ(o.number("--exposure"), 0.5) << "the first occurrence counts";
    EXPECT_FALSE(o.number("--amount")) << "unparsable";
    EXPECT_FALSE(o.value("--long")) << "last argument: no value";
    EXPECT_EQ(o.values("--mask"), (Args{"sky", "hair"}));
    EXPECT_TRUE(o.has("--amount"));
    EXPECT_FALSE(o.has("--plain"));
    EXPECT_EQ(processSwitches(ProcessOptions({"--no-strips", "--debug-blemish"})),
              (ProcessSwitches{false, true, true}));
}

TEST(ProcessOptions, WholeDocumentOptionsFollowTheFixedOrder) {
    const auto folder = test::freshDirectory("process-options");
    EditSettings stored;
    stored.basic.exposure = 1.25;
    const auto file = folder / "settings.json";
    ASSERT_TRUE(files::writeAtomically(file, json::encode(stored).value()));
    const auto& presets = Preset::builtIns();
    ASSERT_GT(presets.size(), 2u);

    EXPECT_EQ(apply({"--settings", file.string(), "--strong"}).settings, stored) << "the file comes after --strong";
    EXPECT_EQ(apply({"--settings", file.string(), "--strong", "--plain"}).settings, EditSettings::neutral());
    EXPECT_EQ(apply({"--strong"}).settings, presets[2].settings);
    EXPECT_EQ(apply({"--settings", (folder / "missing.json").string()}).settings, EditSettings{});
    EXPECT_EQ(apply({"--preset", "999999"}).settings, EditSettings{}) << "no such preset";
    const std::string id = presets[1].id.string();
    EXPECT_EQ(apply({"--preset", std::to_string(std::stoll(id.substr(id.size() - 12)))}).settings, presets[1].settings);
    EXPECT_EQ(apply({"--exposure", "0.3", "--plain"}).settings.basic.exposure, 0.3) << "sliders come after --plain";
    EXPECT_EQ(apply({"--warmth", "0.4", "--only-skin", "0.5"}).settings.beauty.skinWarmth,
              BeautySettings::off().skinWarmth)
        << "--only-skin resets the portrait settings after --warmth";
}

TEST(ProcessOptions, ValueListsNeedTheirCounts) {
    const auto tone2 = apply({"--tone", "-20,30"}).settings.basic;
    EXPECT_EQ(tone2.highlights, -20);
    EXPECT_EQ(tone2.shadows, 30);
    EXPECT_EQ(apply({"--tone", "1,2,3"}).settings.basic.highlights, 0) << "exactly two";
    const auto face = apply({"--face", "0.1,0.2,0.3"}).settings.beauty.extra;
    EXPECT_EQ(face.jawBone, 0.1);
    EXPECT_EQ(face.cheekbone, 0.2);

    const auto geometry = apply({"--transform", "1,2,3,110,5,6,free"}).settings.crop;
    EXPECT_EQ(geometry.vertical, 1);
    EXPECT_EQ(geometry.scale, 110);
    EXPECT_EQ(geometry.offsetY, 6);
    EXPECT_FALSE(geometry.constrain);
    const auto freeOnly = apply({"--transform", "free"}).settings.crop;
    EXPECT_EQ(freeOnly.vertical, 0);
    EXPECT_FALSE(freeOnly.constrain);
    EXPECT_TRUE(apply({"--transform", "1,2,3,4,5,6"}).settings.crop.constrain);

    const auto ai = apply({"--only-ai", "none"}).settings.beauty;
    EXPECT_EQ(ai.extra.aiSmooth, 0.5);
    EXPECT_EQ(ai.extra.aiBlemish, 0);
    EXPECT_EQ(ai.skinSmooth, BeautySettings::off().skinSmooth);

    const auto hair = apply({"--hair", "0.1,0.2,0.3,0.9"}).settings.beauty.extra;
    EXPECT_EQ(hair.hairColor, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(hair.hairColorAmount, 0.9);
}

TEST(ProcessOptions, ZeroTakesOnlyItsVocabulary) {
    const auto beauty = apply({"--test-beauty", "--zero", "blush,jawSlim,,skinTexture"}).settings.beauty;
    EXPECT_EQ(beauty.blush, 0);
    EXPECT_EQ(beauty.skinTexture, 0);
    EXPECT_EQ(beauty.jawSlim, 0.6) << "jawSlim is outside the vocabulary";
    EXPECT_EQ(beauty.lipColor, 0.7);
    EXPECT_EQ(apply({"--test-beauty"}).settings.basic.curveMaster, ToneCurve::presets()[2].points);
}

TEST(ProcessOptions, BeautySetOverlaysThePortraitOffDocument) {
    const auto beauty = apply({"--beauty-set", R"({"blemish": 0.9, "extra": {"gloss": 0.4}})"}).settings.beauty;
    BeautySettings want = BeautySettings::off();
    want.blemish = 0.9;
    want.extra.gloss = 0.4;
    EXPECT_EQ(beauty, want) << "nested groups merge key by key";
    EXPECT_EQ(apply({"--beauty-set", "[1]"}).settings.beauty, BeautySettings{}) << "not an object";
    EXPECT_EQ(apply({"--beauty-extra", "{nope"}).settings.beauty.extra, BeautyExtras{});
    EXPECT_EQ(apply({"--basic", R"({"exposure": 0.75})"}).settings.basic.exposure, 0.75);
}

TEST(ProcessOptions, MaskExpressions) {
    using Kind = MaskComponent::Kind;
    using Op = MaskComponent::Op;
    const auto local =
        apply({"--mask", "subject-faceSkin&luminance@0.2:0.8", "--mask", "-sky", "--mask-ev", "0.5", "--mask-invert"})
            .settings.local;
    ASSERT_EQ(local.size(), 2u);
    ASSERT_EQ(local[0].components.size(), 3u);
    EXPECT_EQ(local[0].components[0].kind, Kind::Subject);
    EXPECT_EQ(local[0].components[1].op, Op::Subtract);
    EXPECT_EQ(local[0].components[2].kind, Kind::Luminance);
    EXPECT_EQ(local[0].components[2].op, Op::Intersect);
    EXPECT_EQ(local[0].components[2].lumLow, 0.2);
    EXPECT_EQ(local[0].components[2].lumHigh, 0.8);
    EXPECT_EQ(local[1].components.at(0).op, Op::Subtract) << "a mask may start with a subtraction";
    for (const auto& adjustment : local) {
        EXPECT_EQ(adjustment.exposure, 0.5);
        EXPECT_TRUE(adjustment.invert);
    }

    const auto brush = maskAdjustment("brush@0.1:0.1:0.9:0.9:0.05:auto", 1, false).components.at(0);
    ASSERT_EQ(brush.strokes.size(), 1u);
    EXPECT_EQ(brush.strokes[0].points.size(), 21u);
    EXPECT_EQ(brush.strokes[0].points.back(), (LiquifyStroke::Point{0.9, 0.9}));
    EXPECT_DOUBLE_EQ(brush.strokes[0].points[10].x, 0.5);
    EXPECT_EQ(brush.strokes[0].radius, 0.05);
    EXPECT_TRUE(brush.strokes[0].autoMask);
    EXPECT_TRUE(maskAdjustment("brush@0.1:0.1:0.9:0.9", 1, false).components.at(0).strokes.empty());
    const auto sky = maskAdjustment("sky@0.2:0.3", 1, false).components.at(0);
    MaskComponent defaultSky(Kind::Sky);
    defaultSky.id = sky.id;
    EXPECT_EQ(sky, defaultSky) << "numbers matter only for luminance, colour and brush";
    EXPECT_TRUE(maskAdjustment("cloud+", 1, false).components.empty()) << "unknown kinds are dropped";
    EXPECT_EQ(apply({"--mask", "sky"}).settings.local.at(0).exposure, 1) << "default exposure";
}

TEST(ProcessOptions, PeopleFacesAndTags) {
    const auto twoFacesAnalysis = twoFaces();
    const PhotoAnalysis& faces = *twoFacesAnalysis;
    const auto run = apply({"--person", "1:0.5", "--tag", "0=woman,7=man,1=robot,1=man"}, faces);
    ASSERT_EQ(run.settings.beauty.personProfiles.size(), 1u);
    EXPECT_EQ(run.settings.beauty.personProfiles[0].x, 0.7);
    EXPECT_EQ(run.settings.beauty.personProfiles[0].profile.strength, 0.5);
    ASSERT_EQ(run.settings.beauty.faceTags.size(), 2u);
    EXPECT_EQ(run.settings.beauty.faceTags[0].group, PersonGroup::Woman);
    EXPECT_EQ(run.settings.beauty.faceTags[1].group, PersonGroup::Man);
    EXPECT_THAT(run.printed,
                testing::ElementsAre("FACEBOX 0 0.1 0.5 0.2 0.2 instance -", "FACEBOX 1 0.6 0.5 0.2 0.2 instance -"));

    PhotoAnalysis one;
    one.faces.push_back(faces.faces[0]);
    const auto missing = apply({"--person", "1:0.5"}, one);
    EXPECT_TRUE(missing.settings.beauty.personProfiles.empty());
    EXPECT_EQ(missing.printed.size(), 1u) << "the report still prints";
}

TEST(ProcessOptions, HealAndLiquifyStrokes) {
    const auto run = apply({"--heal", "0.5,0.5,0.02", "--heal", "0.1,0.2,0.3,0.4", "--heal-path",
                            "0.2,0.2,0.4,0.2,0.03,clone", "--liquify", "push,0.1,1,0.2,0.2,0.4,0.2", "--liquify",
                            "push,0.1,1,0.2,0.2,0.4,0.2,9", "--liquify", "melt,0.1,1,0.2,0.2,0.4,0.2"});
    const auto& heal = run.settings.manual.heal;
    ASSERT_EQ(heal.size(), 2u) << "four numbers are no spot";
    EXPECT_EQ(heal[0].radius, 0.02);
    EXPECT_DOUBLE_EQ(heal[0].sourceX, 0.6);
    EXPECT_TRUE(heal[0].path.empty());
    EXPECT_EQ(heal[1].mode, HealSpot::Mode::Clone);
    EXPECT_DOUBLE_EQ(heal[1].x, 0.3);
    ASSERT_EQ(heal[1].path.size(), 11u);
    EXPECT_DOUBLE_EQ(heal[1].path.front().x, -0.1);
    EXPECT_THAT(run.printed, testing::ElementsAre("heal (0.500, 0.500) ← (0.600, 0.500)",
                                                  "heal path (0.300, 0.200) ← (0.400, 0.200)"));

    const auto& liquify = run.settings.manual.liquify;
    ASSERT_EQ(liquify.size(), 1u) << "an eighth part or an unknown mode adds nothing";
    EXPECT_EQ(liquify[0].mode, LiquifyStroke::Mode::Push);
    EXPECT_EQ(liquify[0].radius, 0.1);
    EXPECT_EQ(liquify[0].pressure, 1);
    EXPECT_EQ(liquify[0].density, 0.5);
    ASSERT_EQ(liquify[0].points.size(), 11u);
    EXPECT_DOUBLE_EQ(liquify[0].points.back().x, 0.4);
}

TEST(ProcessOptions, SlidersAndTestSets) {
    const auto s =
        apply({"--exposure",  "0.7",          "--background",  "transparent",   "--rawtemp", "5200",   "--no-auto",
               "--crop-test", "--local-test", "--extras-test", "--flat-groups", "--amount",  "0.8",    "--redness",
               "0.1",         "--stray",      "0.3",           "--texture",     "0.2",       "--skin", "0.4,0.6"})
            .settings;
    EXPECT_EQ(s.basic.exposure, 0.7);
    EXPECT_EQ(s.background.mode, BackgroundSettings::Mode::Transparent);
    EXPECT_EQ(s.basic.rawTemperature, 5200);
    EXPECT_FALSE(s.basic.autoTone);
    EXPECT_EQ(s.crop.angle, 8);
    ASSERT_EQ(s.local.size(), 3u);
    EXPECT_EQ(s.local[1].saturation, -80);
    EXPECT_EQ(s.local[2].area(), MaskComponent::Kind::Radial);
    EXPECT_EQ(s.beauty.extra.lensColor, (std::vector<double>{0.25, 0.55, 0.85}));
    EXPECT_EQ(s.beauty.groupProfiles.at(PersonGroup::Child), (GroupProfile{1, 1, 1, 1, 1}));
    EXPECT_EQ(s.beauty.amount, 0.8);
    EXPECT_EQ(s.beauty.redness, 0.1);
    EXPECT_EQ(s.beauty.extra.strayHair, 0.3);
    EXPECT_EQ(s.beauty.skinTexture, 0.2);
    EXPECT_EQ(s.beauty.blemish, 0.4);
    EXPECT_EQ(s.beauty.evenTone, 0.6);
    EXPECT_EQ(apply({"--background", "sepia"}).settings.background.mode, BackgroundSettings::Mode::Original);
}

}  // namespace
}  // namespace velmora

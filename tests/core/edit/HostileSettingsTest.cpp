// Settings, presets and LUTs from outside: numbers that are not finite never get in, and every
// value is brought into its slider's range where the settings enter the model.

#include "edit/CubeParser.h"
#include "edit/EditSettings.h"
#include "edit/Preset.h"
#include "edit/SettingsRanges.h"
#include "edit/XMPPreset.h"

#include "HostileFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {
namespace {

TEST(SettingsRanges, HugeNumbersLandOnTheEdgeOfTheirRange) {
    // No clamp is called here: decoding applies the ranges itself.
    const auto decoded = json::decode<EditSettings>(test::settingsWithHugeNumbers());
    ASSERT_TRUE(decoded);
    const EditSettings& s = *decoded;
    // Results are compared exactly, since a clamped value is the edge itself and not a computed
    // number. Integer fields are converted to double to share the table. The fallback of 0 for an
    // absent raw temperature lies outside 2000…12000, so a lost value fails too.
    const struct {
        double got, want;
        const char* why;
    } cases[] = {
        {s.basic.exposure, 4, "exposure slider −4…4"},
        {s.basic.contrast, -100, "two-sided percent"},
        {s.basic.whites, 100, "the largest double"},
        {s.basic.rawTemperature.value_or(0), 12000, "kelvin 2000…12000"},
        {s.basic.sharpness, 100, "percent"},
        {s.basic.hslHue[0], 100, "each HSL band"},
        {s.basic.hslHue[7], -100, "each HSL band"},
        {s.basic.curveMaster[1].x, 1, "curve points 0…1"},
        {s.basic.curveMaster[0].y, 0, "curve points 0…1"},
        {s.basic.extra.sharpenRadius, 3, "the sharpening radius factor, which sizes blur buffers"},
        {s.basic.extra.grainSize, 100, "grain size"},
        {s.basic.extra.shadowsHue, 360, "hues in degrees"},
        {s.beauty.amount, 1, "portrait fractions"},
        {s.beauty.skinSmooth, 1, "portrait fractions"},
        {double(s.beauty.extra.skinFinish), 1000, "a style number stays small"},
        {s.background.blur, 1, "the background blur's strength slider"},
        {s.background.feather, 1, "the cut-out edge's softness slider"},
        {s.crop.angle, 45, "straightening angle"},
        {double(s.crop.quarterTurns), 3, "quarter turns"},
        {s.local.at(0).exposure, 4, "a local exposure like the global one"},
        {s.local.at(0).amount, 1, "local strength"},
        {s.manual.heal.at(0).radius, 0.08, "the heal brush's largest size, whose blurs grow with it"},
        {s.manual.heal.at(0).feather, 1, "a spot's softness"},
        {s.manual.heal.at(0).opacity, 0, "a spot's opacity"},
        {s.local.at(0).components.at(0).feather, 1, "a radial mask's soft edge"},
        {s.local.at(0).components.at(0).lumFeather, 0, "a luminance mask's soft edge"},
        {s.local.at(0).components.at(0).strokes.at(0).feather, 1, "a brush stroke's soft edge"},
        {s.local.at(0).components.at(0).strokes.at(0).flow, 0, "a brush stroke's flow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.got, c.want);
    }
    // Encoding refuses NaN and infinity, so its success also covers the fields that the table does
    // not list.
    EXPECT_TRUE(json::encode(s)) << "every number is finite";
}

// The clamp must be a no-op on ordinary documents, or merely loading an edit would alter it. A
// range narrower than what a default or a built-in preset uses shows up here.
TEST(SettingsRanges, DocumentsWithinTheRangesAreUnchanged) {
    EXPECT_EQ(clampedToRanges(EditSettings{}), EditSettings{});
    EXPECT_EQ(clampedToRanges(EditSettings::neutral()), EditSettings::neutral());
    EditSettings strongProfile;
    // Treated like contrast, which stops at 100, this would be halved.
    strongProfile.basic.extra.profileAmount = 200;  // the profile slider's top, beyond the percent fields
    EXPECT_EQ(clampedToRanges(strongProfile), strongProfile);
    for (const Preset& preset : Preset::builtIns()) {
        SCOPED_TRACE(preset.name);
        EXPECT_EQ(clampedToRanges(preset.settings), preset.settings);
    }
}

// Infinity is not taken as a very large number: contrast goes to its default 0, not to the edge at
// 100, where a huge finite value would land.
TEST(SettingsRanges, NonFiniteValuesInMemoryBecomeTheirDefaults) {
    EditSettings s;
    s.basic.exposure = std::nan("");
    s.basic.contrast = INFINITY;
    s.beauty.blemish = -INFINITY;
    const EditSettings clamped = clampedToRanges(s);
    EXPECT_EQ(clamped.basic.exposure, 0);
    EXPECT_EQ(clamped.basic.contrast, 0);
    // Compared with a fresh object, so the check holds whatever the default is.
    EXPECT_EQ(clamped.beauty.blemish, BeautySettings{}.blemish);
}

TEST(SettingsRanges, DeepDocumentsAreRefusedWithAReasonWhereverTheNestingIs) {
    // Puts the nesting below a list element, where the depth has to be noticed further inside the
    // document than in the other cases.
    const std::string local = R"({"local": [{"components": )" + test::deeplyNested(100'000, true) + "}]}";
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {test::deeplyNested(100'000, false, "basic"), "objects under a known key"},
        {test::deeplyNested(100'000, true, "basic"), "arrays under a known key"},
        {test::deeplyNested(100'000, false), "objects at the top"},
        {test::deeplyNested(100'000, true), "arrays at the top"},
        {local, "arrays under a local adjustment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto settings = json::decode<EditSettings>(c.text);
        // Must stop the test on failure, because the next line reads error(), which exists only
        // when there is no value.
        ASSERT_FALSE(settings);
        EXPECT_NE(settings.error().message.find("nested deeper"), std::string::npos) << settings.error().message;
        // For a preset just the refusal is checked, not its reason.
        EXPECT_FALSE(json::decode<Preset>(c.text));
    }
}

TEST(SettingsRanges, TheClampReadsOnlyKnownFieldsAndLeavesOutWhatLiesDeeperThanAny) {
    // Made in memory, where no parser caps the nesting.
    json::Json deep = 1;
    // Every pass wraps the tree so far in one more object. Moving it hands the tree over; copying
    // would repeat all earlier levels on each of the 5,000 passes.
    for (int i = 0; i < 5'000; ++i) deep = json::Json{{"a", std::move(deep)}};
    // Combines a known field out of range, an unknown deep key inside a known group, and a known
    // field name under an unknown group.
    json::Json document = {{"basic", {{"exposure", 9}, {"a", deep}}}, {"someday", {{"exposure", 9}}}};
    const json::Json clamped = clampedToRanges(document);
    EXPECT_EQ(clamped["basic"]["exposure"], 4);
    // Ranges belong to the full path, so the name exposure alone does not trigger the clamp.
    EXPECT_EQ(clamped["someday"]["exposure"], 9) << "a key the ranges do not know is left as it is";
    // Follows the chain of "a" objects down to the first value that is not an object. Of the 5,000
    // levels put in, fewer than 20 may be left.
    const json::Json* at = &clamped["basic"]["a"];
    int levels = 0;
    while (at->is_object()) at = &(*at)["a"], ++levels;
    EXPECT_LT(levels, 20) << "no field lies that deep";
    EditSettings settings;
    // Called directly on the JSON value, so the limit on exposure holds for documents that never
    // passed through the text parser.
    from_json(document, settings);
    EXPECT_EQ(settings.basic.exposure, 4);
}

TEST(SettingsRanges, ListsAreCutToLengthsNoRealEditReaches) {
    // Builds the text of a JSON array holding count copies of element, with a comma before every
    // copy but the first.
    const auto repeated = [](const std::string& element, std::size_t count) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + element;
        return list + "]";
    };
    const std::string point = R"({"x": 0.5, "y": 0.5})";
    // Takes the point list as JSON text, so the same stroke can carry no points or 30,000.
    const auto stroke = [](const std::string& points) {
        return R"({"erase": false, "radius": 0.05, "feather": 0.5, "flow": 1, "auto": false, "points": )" + points +
               "}";
    };
    // The path is both the label and the key for mostElements, and count measures the list at that
    // path. Every text must hold at least as many elements as its limit: raising the curve's limit
    // above 1,000, for instance, means enlarging that case as well.
    const struct {
        std::string path;
        std::string text;
        std::function<std::size_t(const EditSettings&)> count;
    } cases[] = {
        {"local", test::settingsWithLocalAdjustments(200'000), [](const auto& s) { return s.local.size(); }},
        {"local.components", R"({"local": [{"components": )" + repeated("{}", 5'000) + "}]}",
         [](const auto& s) { return s.local.at(0).components.size(); }},
        {"local.components.strokes",
         R"({"local": [{"components": [{"kind": "brush", "strokes": )" + repeated(stroke("[]"), 5'000) + "}]}]}",
         [](const auto& s) { return s.local.at(0).components.at(0).strokes.size(); }},
        {"local.components.strokes.points",
         R"({"local": [{"components": [{"kind": "brush", "strokes": [)" + stroke(repeated(point, 30'000)) + "]}]}]}",
         [](const auto& s) { return s.local.at(0).components.at(0).strokes.at(0).points.size(); }},
        {"manual.heal", R"({"manual": {"heal": )" + repeated(R"({"x": 0.5, "y": 0.5})", 5'000) + "}}",
         [](const auto& s) { return s.manual.heal.size(); }},
        {"manual.liquify", R"({"manual": {"liquify": )" + repeated(R"({"points": []})", 5'000) + "}}",
         [](const auto& s) { return s.manual.liquify.size(); }},
        {"basic.curveMaster", R"({"basic": {"curveMaster": )" + repeated(point, 1'000) + "}}",
         [](const auto& s) { return s.basic.curveMaster.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto settings = json::decode<EditSettings>(c.text);
        ASSERT_TRUE(settings) << settings.error().message;
        // An overlong list is shortened to exactly its limit, and the document is still accepted.
        EXPECT_EQ(c.count(*settings), mostElements(c.path));
        // An absolute ceiling, since the check above would follow any limit, however large.
        EXPECT_LT(mostElements(c.path), 100'000u);
    }
    const std::string few = R"({"local": [{}, {}, {}]})";
    EXPECT_EQ(json::decode<EditSettings>(few)->local.size(), 3u) << "a real edit keeps every adjustment";
}

TEST(CubeParser, RefusesTablesWithEntriesThatAreNotFinite) {
    // A table of size 2 has 2·2·2 = 8 entries. These are the last seven; each case supplies the
    // first, and the leading line break ends it.
    const std::string rest = "\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {test::cubeWithNanEntry(), "a line of nan"},
        {"LUT_3D_SIZE 2\ninf 0 0" + rest, "an infinite entry, which poisons a mix even at weight 0"},
        {"LUT_3D_SIZE 2\n0 -inf 0" + rest, "a negative infinity"},
        {"LUT_3D_SIZE 2\n1e50 0 0" + rest, "beyond a float's range"},
        {"LUT_3D_SIZE 2\nDOMAIN_MAX inf 1 1\n0 0 0" + rest, "an infinite domain"},
        {"LUT_3D_SIZE 2\nDOMAIN_MAX 1e-30 1 1\n1e35 0 0" + rest, "an entry rescaled beyond a float's range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(parseCube(c.text));
    }
    // The control case: it shows that the refusals above come from the numbers and not from the
    // layout of the text.
    EXPECT_TRUE(parseCube("LUT_3D_SIZE 2\n0 0 0" + rest)) << "the same table with finite entries";
    // 1e-50 is below the smallest float and can only become 0, which is finite, whereas 1e50
    // exceeds the largest, about 3.4e38.
    EXPECT_TRUE(parseCube("LUT_3D_SIZE 2\n1e-50 0 0" + rest)) << "a tiny number is a number";
    // A domain whose span overflows a float is still a range to look up in; the entries stay as written.
    const auto wide =
        parseCube("LUT_3D_SIZE 2\nDOMAIN_MIN -3e38 -3e38 -3e38\nDOMAIN_MAX 3e38 3e38 3e38\n3e38 0 0" + rest);
    // The span is 3e38 + 3e38 = 6e38, too large for a float although both ends fit.
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->data[0], 3e38f);
    EXPECT_EQ(wide->domainMax[0], 3e38f);
    // Dividing by a span that has become infinite could leave NaN in any entry, so the whole table
    // is checked.
    EXPECT_TRUE(std::all_of(wide->data.begin(), wide->data.end(), [](float v) { return std::isfinite(v); }));
}

TEST(XMPPreset, NonFiniteValuesAreNoNumbersAndOthersAreClamped) {
    const auto result = XMPPreset::parse(test::xmpPresetWithInfiniteWhites(), "Hostile");
    ASSERT_TRUE(result);
    // An unreadable number costs that one setting; the exposure in the same preset is still taken.
    EXPECT_EQ(result->basic.whites, 0);
    EXPECT_EQ(result->basic.blacks, 0);
    EXPECT_EQ(result->basic.exposure, 0.5);
    std::string huge = test::xmpPresetWithInfiniteWhites();
    // Swaps the five characters of the quoted inf for a huge finite number. If the helper's text
    // no longer held them, find would return npos and replace would throw.
    huge.replace(huge.find("\"inf\""), 5, "\"1e300\"");
    // 1e300 is a number, so it is clamped to the edge at 100, while inf above gave 0.
    EXPECT_EQ(XMPPreset::parse(huge, "Hostile")->basic.whites, 100);
}

}  // namespace
}  // namespace velmora

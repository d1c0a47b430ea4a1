/*
 * Checks how two edit documents a and b are mixed by an amount t between 0 and 1. The mix works on
 * their JSON form, which is why absent keys, whole numbers and values that cannot be written have
 * rules of their own. Numbers are interpolated; what cannot be interpolated comes from b.
 * blending::mix is also tried directly on JSON values.
 */
#include "edit/EditBlend.h"
#include "edit/EditSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

EditSettings withExposure(double exposure) {
    EditSettings s;
    s.basic.exposure = exposure;
    return s;
}

TEST(EditBlend, AmountsAtOrBeyondTheEndsReturnThoseEnds) {
    const EditSettings a = withExposure(0.3), b = withExposure(1.7);
    // NaN fails every ordered comparison, so the check for the first end has to be phrased so that
    // NaN falls into it, as !(t > 0) does.
    for (double t : {0.0, -1.0, double(NAN)}) EXPECT_EQ(EditSettings::blend(a, b, t), a) << t;
    for (double t : {1.0, 7.0}) EXPECT_EQ(EditSettings::blend(a, b, t), b) << t;
}

TEST(EditBlend, NumbersMixAndWholeNumbersStayWhole) {
    // Wholeness is judged by value, since exposure is a double throughout: 0 and 2 give 0.5 at t =
    // 0.25, rounded to 1, while one fractional end is enough to keep 0.625 as it is.
    const struct {
        double a, b, t, want;
        const char* why;
    } cases[] = {
        {0, 2, 0.25, 1, "whole ends round half away from zero"},
        {0, 2.5, 0.25, 0.625, "a real end mixes as a real"},
        {0, 1, 0.3, 0, "whole ends stay whole"},
        {0, 1, 0.5, 1, "0.5 rounds up"},
        {0, -1, 0.5, -1, "-0.5 rounds away from zero"},
        {0, 1.5, 0.3, 0.45, "0 against 1.5"},
        {0, 3, 0.5, 2, "1.5 rounds to 2"},
        {0, 3, 0.49, 1, "1.47 rounds to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(EditSettings::blend(withExposure(c.a), withExposure(c.b), c.t).basic.exposure, c.want, 1e-12);
    }
}

TEST(EditBlend, EqualDocumentsBlendToThemselves) {
    EditSettings s = withExposure(0.7);
    s.basic.curveMaster = {{0, 0.1}, {0.4, 0.5}, {1, 1}};
    s.basic.rawTemperature = 4800;
    // The comparison is exact. a + (b − a)·t returns equal ends bit for bit, whereas a·(1 − t) +
    // b·t may differ in the last digit.
    for (double t : {0.1, 0.5, 0.9}) EXPECT_EQ(EditSettings::blend(s, s, t), s) << t;
}

TEST(EditBlend, FlagsTextsAndOptionalsSwitchToTheSecondDocument) {
    EditSettings a, b;
    a.basic.autoTone = true;
    b.basic.autoTone = false;
    a.basic.rawTemperature = 5000;
    a.presetSource = "imported";
    // The switch comes as soon as t leaves 0, not at the middle, and b decides which optional keys
    // the result has.
    for (double t : {0.01, 0.5, 0.99}) {
        const auto mixed = EditSettings::blend(a, b, t);
        EXPECT_FALSE(mixed.basic.autoTone);
        EXPECT_FALSE(mixed.basic.rawTemperature) << "only a writes it, so the mix leaves it out";
        EXPECT_FALSE(mixed.presetSource);
    }
    b.basic.rawTint = 12;
    // With nothing in a to mix from, b's 12 is taken whole and not scaled to 2.4.
    EXPECT_EQ(EditSettings::blend(a, b, 0.2).basic.rawTint, 12) << "only b writes it";
}

TEST(EditBlend, ListsMixByPositionOnlyWhenTheirLengthsMatch) {
    EditSettings a, b;
    a.basic.curveMaster = {{0, 0}, {1, 1}};
    b.basic.curveMaster = {{0, 0.2}, {0.5, 0.6}, {1, 1}};
    // Three points against two have no pairing, so b's curve is taken entire.
    EXPECT_EQ(EditSettings::blend(a, b, 0.5).basic.curveMaster, b.basic.curveMaster);

    b.basic.curveMaster = {{0, 0.2}, {1, 0.8}};
    EXPECT_EQ(EditSettings::blend(a, b, 0.5).basic.curveMaster, (Curve{{0, 0.1}, {1, 0.9}}));

    a.basic.hslHue = {0, 0, 0, 0, 0, 0, 0, 10};
    b.basic.hslHue = {20, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(EditSettings::blend(a, b, 0.5).basic.hslHue, (std::vector<double>{10, 0, 0, 0, 0, 0, 0, 5}));
}

TEST(EditBlend, AFailedWriteReturnsTheNearerEnd) {
    const EditSettings a = withExposure(NAN), b = withExposure(1);
    // NaN has no JSON form, so no mix can be made: below 0.5 the result is a, from 0.5 on it is b.
    // NaN never equals itself, hence isnan instead of a comparison with a.
    EXPECT_TRUE(std::isnan(EditSettings::blend(a, b, 0.4).basic.exposure));
    EXPECT_EQ(EditSettings::blend(a, b, 0.5), b);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(EditBlend, GroupTablesMixValuesOnlyUnderTheSameGroup) {
    using json::Json;
    // A group table is a flat array in which each name is followed by its values. The [0] peels
    // off an outer array, leaving the same shape as the two tables below.
    const Json a = Json::parse(R"([["woman", {"v": 0}, "man", {"v": 10}]])")[0];
    const Json same = Json::parse(R"(["woman", {"v": 4}, "man", {"v": 20}])");
    const Json swapped = Json::parse(R"(["man", {"v": 4}, "woman", {"v": 20}])");
    EXPECT_EQ(blending::mix(a, same, 0.5), Json::parse(R"(["woman", {"v": 2}, "man", {"v": 15}])"));
    // Mixing purely by position would give "man" a value of 2, half of it drawn from the woman's
    // 0.
    EXPECT_EQ(blending::mix(a, swapped, 0.5), swapped) << "values of one group never pour into another";
}

TEST(EditBlend, GroupProfilesMixPerGroupWhateverOrderTheyWereSetIn) {
    // The two maps are filled in opposite orders, and cleared first so that the sizes below count
    // just the groups set here.
    EditSettings a, b;
    a.beauty.groupProfiles.clear();
    a.beauty.groupProfiles[PersonGroup::Child] = {0.2, 0.2, 0.2, 0.2, 0.2};
    a.beauty.groupProfiles[PersonGroup::Woman] = {0, 0, 0, 0, 0.5};
    b.beauty.groupProfiles.clear();
    b.beauty.groupProfiles[PersonGroup::Woman] = {1, 1, 1, 1, 1.5};
    b.beauty.groupProfiles[PersonGroup::Child] = {0.4, 0.4, 0.4, 0.4, 0.4};
    const auto mixed = EditSettings::blend(a, b, 0.5).beauty.groupProfiles;
    ASSERT_EQ(mixed.size(), 2u);
    // Four fields go from 0 to 1 and round 0.5 up to 1; the last goes from 0.5 to 1.5 and is
    // exactly 1 as a real.
    EXPECT_EQ(mixed.at(PersonGroup::Woman), (GroupProfile{1, 1, 1, 1, 1})) << "whole ends stay whole";
    const GroupProfile child = mixed.at(PersonGroup::Child);
    EXPECT_NEAR(child.strength, 0.3, 1e-12);
    EXPECT_NEAR(child.shape, 0.3, 1e-12);

    // Woman is now found in a alone and drops out of the result, which has b's groups.
    b.beauty.groupProfiles.erase(PersonGroup::Woman);
    b.beauty.groupProfiles[PersonGroup::Man] = {0.9, 0.9, 0.9, 0.9, 0.9};
    const auto uneven = EditSettings::blend(a, b, 0.5).beauty.groupProfiles;
    ASSERT_EQ(uneven.size(), 2u);
    EXPECT_EQ(uneven.at(PersonGroup::Man), b.beauty.groupProfiles.at(PersonGroup::Man))
        << "where a holds another group, b's values stand";
    EXPECT_NEAR(uneven.at(PersonGroup::Child).strength, 0.3, 1e-12) << "the same group still mixes";
}

}  // namespace
}  // namespace velmora

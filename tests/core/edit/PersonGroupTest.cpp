/*
 * Checks the person groups and how beauty settings pick a group, a profile and a body shape for
 * one detected face. Each choice goes from the most specific source to the most general: a tag or
 * person entry near the face, then the group's entry, then a default. The group found first
 * decides which table row is used, so the later tests build on the rules pinned by the earlier
 * ones. The record tests show which of the stored types refuse incomplete JSON and which read what
 * they can.
 */
#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Bounds centred on the origin, so a tag at x = 0.08 lies exactly 0.08 away.
PhotoAnalysis::Face faceAtOrigin(std::optional<PersonGroup> autoGroup = {}, double confidence = 0) {
    // The last two numbers are a width and height, not a far corner: -0.1 plus half of 0.2 is
    // exactly 0. Called without arguments, this gives a face with no automatic group, which falls
    // to the default group.
    return {.bounds = RectD{-0.1, -0.1, 0.2, 0.2}, .autoGroup = autoGroup, .autoConfidence = confidence};
}

TEST(PersonGroup, TitlesSymbolsAndTextsFollowTheCaseTable) {
    const struct {
        PersonGroup group;
        const char* text;
        const char* title;
        const char* symbol;
    } rows[] = {
        {PersonGroup::Woman, "woman", "Nữ", "figure.stand.dress"},
        {PersonGroup::Man, "man", "Nam", "figure.stand"},
        {PersonGroup::Child, "child", "Trẻ em", "figure.child"},
        {PersonGroup::ElderWoman, "elderWoman", "Nữ cao tuổi", "figure.walk"},
        {PersonGroup::ElderMan, "elderMan", "Nam cao tuổi", "figure.walk"},
    };
    // The loop uses one index for both tables, so a difference in length has to stop the test
    // before it reads past the end of the shorter one.
    ASSERT_EQ(std::size(rows), kPersonGroups.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.text);
        EXPECT_EQ(kPersonGroups[i], row.group) << "case order";
        EXPECT_EQ(json::Codec<PersonGroup>::write(row.group), row.text);
        EXPECT_EQ(title(row.group), row.title) << "no translation loaded: the key itself";
        EXPECT_EQ(symbol(row.group), row.symbol);
    }
}

TEST(GroupProfile, StandardRowsAndDefaultsAgree) {
    const struct {
        PersonGroup group;
        GroupProfile row;
    } rows[] = {
        {PersonGroup::Woman, {1.0, 1.0, 1.0, 1.0, 1.0}},    {PersonGroup::Man, {1.0, 0.6, 0.8, 0.0, 0.6}},
        {PersonGroup::Child, {0.6, 0.4, 0.0, 0.0, 0.0}},    {PersonGroup::ElderWoman, {1.0, 0.8, 0.6, 0.6, 0.5}},
        {PersonGroup::ElderMan, {0.8, 0.5, 0.5, 0.0, 0.3}},
    };
    EXPECT_EQ(GroupProfile::defaults().size(), 5u);
    // The same row is expected from the lookup by group and from the defaults map, so a changed
    // number has to reach both.
    for (const auto& r : rows) {
        EXPECT_EQ(GroupProfile::standard(r.group), r.row);
        EXPECT_EQ(GroupProfile::defaults().at(r.group), r.row);
    }
}

TEST(PersonGroupRecords, StrictOnesFailOnAnyMissingKeyAndBodyShapeReadsWhatItCan) {
    const struct {
        const char* text;
        bool reads;
        const char* why;
    } tags[] = {
        {R"({"x": 0.1, "y": 0.2, "group": "child"})", true, "complete"},
        {R"({"y": 0.2, "group": "child"})", false, "no x"},
        {R"({"x": 0.1, "y": "0.2", "group": "child"})", false, "y not a number"},
        {R"({"x": 0.1, "y": 0.2, "group": "Child"})", false, "group texts are case-sensitive"},
    };
    for (const auto& c : tags) EXPECT_EQ(bool(json::decode<FaceTag>(c.text)), c.reads) << c.why;
    // The true under shape is not taken as the number 1, so the whole profile fails to read.
    EXPECT_FALSE(
        json::decode<GroupProfile>(R"({"strength": 1, "skin": 1, "wrinkles": 1, "makeup": 1, "shape": true})"));
    EXPECT_FALSE(json::decode<PersonProfile>(R"({"x": 0, "y": 0})"));

    // Unlike the strict records above, a body shape skips the unreadable armSlim, which keeps its
    // default, and still takes chest.
    const auto chest = json::decode<BodyShape>(R"({"chest": 0.3, "armSlim": "wide"})");
    ASSERT_TRUE(chest);
    EXPECT_EQ(*chest, BodyShape{.chest = 0.3});

    // The first person is complete, yet is lost with the second: the list is read as a whole or
    // left empty, while the settings around it still read.
    const auto people = json::decode<BeautySettings>(
        R"({"bodyPeople": [{"x": 0.1, "y": 0.1, "shape": {"chest": 0.2}}, {"x": 0.5, "y": 0.5}]})");
    ASSERT_TRUE(people);
    EXPECT_TRUE(people->bodyPeople.empty()) << "a person body without shape empties the list";
}

TEST(FaceResolution, AutomaticGroupCountsFromConfidence055) {
    const BeautySettings s;
    // The limit is inclusive: 0.55 already counts, and 0.549 below does not.
    const auto confident = faceAtOrigin(PersonGroup::Man, 0.55);
    EXPECT_EQ(s.group(confident), PersonGroup::Man);
    EXPECT_EQ(s.profile(confident), (GroupProfile{1.0, 0.6, 0.8, 0.0, 0.6}));

    // The face falls back to the default group, Woman, whose standard row is all ones. The profile
    // follows the resolved group, not the rejected guess.
    const auto unsure = faceAtOrigin(PersonGroup::Man, 0.549);
    EXPECT_EQ(s.group(unsure), PersonGroup::Woman);
    EXPECT_EQ(s.profile(unsure), (GroupProfile{1, 1, 1, 1, 1}));

    BeautySettings elder;
    elder.defaultGroup = PersonGroup::ElderMan;
    EXPECT_EQ(elder.group(faceAtOrigin(std::nullopt, 0.99)), PersonGroup::ElderMan)
        << "no automatic group: the default whatever the confidence";
}

TEST(FaceResolution, TheNearestTagStrictlyWithinReachWinsEarliestOnTies) {
    // The face is confidently Man and no tag below says Man, so a result of Man proves that no tag
    // was taken.
    const auto face = faceAtOrigin(PersonGroup::Man, 0.99);
    // Distances are measured from the centre of the face. In the fourth case the first tag is 0.06
    // away and the second about 0.014, so the later one wins; in the third both are 0.05 away and
    // list order decides.
    const struct {
        std::vector<FaceTag> tags;
        PersonGroup want;
        const char* why;
    } cases[] = {
        {{{0.079, 0, PersonGroup::Child}}, PersonGroup::Child, "a tag inside the reach beats the automatic group"},
        {{{0.08, 0, PersonGroup::Child}}, PersonGroup::Man, "exactly 0.08 away is out of reach"},
        {{{0, 0.05, PersonGroup::Child}, {0.05, 0, PersonGroup::ElderWoman}},
         PersonGroup::Child,
         "equal distances: the earliest"},
        {{{0, 0.06, PersonGroup::Child}, {0.01, 0.01, PersonGroup::ElderWoman}},
         PersonGroup::ElderWoman,
         "a nearer later tag wins"},
        {{{0.07, 0, PersonGroup::Child}, {0.5, 0.5, PersonGroup::ElderWoman}},
         PersonGroup::Child,
         "far tags do not matter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BeautySettings s;
        s.faceTags = c.tags;
        EXPECT_EQ(s.group(face), c.want);
    }
    EXPECT_FALSE(BeautySettings().taggedGroup({0, 0}));
}

TEST(FaceResolution, ProfilesComeFromThePersonThenTheTableThenTheStandardRow) {
    const auto child = faceAtOrigin(PersonGroup::Child, 0.9);
    BeautySettings s;
    // This replaces the whole table with a single row for Woman. The child therefore gets the
    // built-in standard row, not the 0.5 values of another group.
    s.groupProfiles = {{PersonGroup::Woman, {0.5, 0.5, 0.5, 0.5, 0.5}}};
    EXPECT_EQ(s.profile(child), (GroupProfile{0.6, 0.4, 0, 0, 0})) << "a group missing from the table";

    s.groupProfiles[PersonGroup::Child] = {0.9, 0.9, 0.9, 0.9, 0.9};
    EXPECT_EQ(s.profile(child), (GroupProfile{0.9, 0.9, 0.9, 0.9, 0.9}));

    const GroupProfile own{0.3, 0.2, 0.1, 0, 0.7};
    // The entry lies about 0.028 from the centre of the face, near enough to belong to it, and it
    // beats the Child row that is still in the table.
    s.personProfiles = {{0.02, 0.02, own}};
    EXPECT_EQ(s.profile(child), own);
    EXPECT_EQ(s.group(child), PersonGroup::Child) << "a person profile does not change the group";
}

TEST(FaceResolution, BodiesComeFromThePersonThenTheGroupThenTheMainShape) {
    BeautySettings s;
    s.setBody({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
    const auto man = faceAtOrigin(PersonGroup::Man, 0.6);
    // Setting the main shape alone does not count as having own bodies; that shape is shared by
    // faces without a closer match.
    EXPECT_EQ(s.body(man), s.body());
    EXPECT_FALSE(s.hasOwnBodies());

    // The group's shape replaces the main one and is not merged with it: the fields not named here
    // are expected at their defaults, not at the values given to setBody.
    s.bodyGroups[PersonGroup::Man] = BodyShape{.waistSlim = 0.4};
    EXPECT_EQ(s.body(man), BodyShape{.waistSlim = 0.4});
    EXPECT_EQ(s.body(faceAtOrigin()), s.body()) << "a woman has no group body here";

    // The Man entry is still present, so this shows that the person's shape wins over the group's.
    s.bodyPeople = {{0.03, 0, BodyShape{.legSlim = 0.2}}};
    EXPECT_EQ(s.body(man), BodyShape{.legSlim = 0.2});
    EXPECT_TRUE(s.hasOwnBodies());
}

}  // namespace
}  // namespace velmora

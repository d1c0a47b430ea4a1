/*
 * Checks that the reset of an edit module or of a section changes its own settings and leaves the
 * others alone. Most tests start from editedEverywhere(), reset a copy and compare it through
 * differs() or field by field. A module is the wider unit, and several modules can share one group
 * of settings, such as the manual tools. The last test walks the field lists of the groups to find
 * numbers that no section resets.
 */
#include "EditingFixture.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/SectionReset.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <type_traits>

namespace velmora {
namespace {

TEST(EditModule, RawValuesRoundTripAndAreCaseSensitive) {
    for (const EditModule module : kEditModules) EXPECT_EQ(editModule(rawValue(module)), module);
    EXPECT_FALSE(editModule("Lut"));
    EXPECT_EQ(title(EditModule::Clothes), "Làm đẹp trang phục");
    EXPECT_EQ(shortTitle(EditModule::Background), "Phông");
    EXPECT_EQ(icon(EditModule::Retouch), "bandage");
}

// A module's reset changes what that module looks at and nothing any other module looks at.
TEST(EditModule, EveryResetTouchesExactlyItsOwnModule) {
    const EditSettings edited = test::editedEverywhere();
    for (const EditModule module : kEditModules) {
        SCOPED_TRACE(std::string(rawValue(module)));
        // A new copy for each module, so that one reset cannot hide what the next one does.
        EditSettings reset = edited;
        moduleReset(module).reset(reset);
        // Fails if the fixture leaves a module at its neutral values, so a new module also needs
        // an edit in editedEverywhere().
        EXPECT_TRUE(differs(module, reset, edited));
        for (const EditModule other : kEditModules) {
            if (other == module) continue;
            EXPECT_FALSE(differs(other, reset, edited)) << rawValue(other);
        }
        EXPECT_EQ(reset.presetSource, edited.presetSource);
    }
}

TEST(EditModule, ResetsKeepWhatTheirRowsSay) {
    const EditSettings edited = test::editedEverywhere();
    const auto afterReset = [&](EditModule module) {
        EditSettings s = edited;
        moduleReset(module).reset(s);
        return s;
    };
    // These two go back to neutral in all that differs() looks at. The modules below keep some of
    // their settings, so they are checked field by field.
    for (const EditModule module : {EditModule::Color, EditModule::Clothes})
        EXPECT_FALSE(differs(module, afterReset(module), EditSettings::neutral())) << rawValue(module);

    // Portrait forgets the per-person profiles but keeps who is who: the face tags, the group
    // profiles and the default group. The leg length is also in `beauty` but belongs to the body,
    // so it stays at 0.2.
    const EditSettings portrait = afterReset(EditModule::Portrait);
    EXPECT_EQ(portrait.beauty.faceTags, edited.beauty.faceTags);
    EXPECT_EQ(portrait.beauty.groupProfiles, edited.beauty.groupProfiles);
    EXPECT_EQ(portrait.beauty.defaultGroup, PersonGroup::Man);
    EXPECT_EQ(portrait.beauty.legLengthen, edited.beauty.legLengthen);
    EXPECT_TRUE(portrait.beauty.personProfiles.empty());
    EXPECT_EQ(portrait.beauty.blemish, EditSettings::neutral().beauty.blemish);

    // Body and Retouch share `manual`: Body clears the reshaping tools and leaves the healing
    // spots, while Retouch leaves the reshaping.
    const EditSettings body = afterReset(EditModule::Body);
    EXPECT_EQ(body.manual.heal, edited.manual.heal);
    EXPECT_TRUE(body.manual.liquify.empty() && body.manual.slim.empty() && body.manual.zoom.empty());
    EXPECT_EQ(body.manual.height, HeightStretch{});
    const EditSettings retouch = afterReset(EditModule::Retouch);
    EXPECT_EQ(retouch.manual.liquify, edited.manual.liquify);
    EXPECT_EQ(retouch.manual.height, edited.manual.height);

    EXPECT_EQ(afterReset(EditModule::Background).background, BackgroundSettings{});
    EditSettings section = edited;
    // The section of the same name is narrower than the module: it puts the mode back and leaves
    // the clean and sky amounts, which have sections of their own.
    SectionReset::background().reset(section);
    EXPECT_EQ(section.background.clean, 0.4);
    EXPECT_EQ(section.background.sky, 0.5);
    EXPECT_EQ(section.background.mode, BackgroundSettings::Mode::Original);
}

TEST(EditModule, DifferencesThatNoModuleReports) {
    const EditSettings base = test::editedEverywhere();
    EditSettings bodies = base;
    // Body shapes per group and per person can change without a module reporting it, so differs()
    // cannot be used to ask whether two documents are equal.
    bodies.beauty.bodyGroups.clear();
    bodies.beauty.bodyPeople.clear();
    EditSettings lutAmount = base;
    // The LUT is stored inside `basic.extra`, yet its amount counts for the Lut module and not for
    // Color. The arrow relies on the fixture having set a LUT.
    lutAmount.basic.extra.lut->amount = 50;
    for (const EditModule module : kEditModules) EXPECT_FALSE(differs(module, base, bodies)) << rawValue(module);
    EXPECT_TRUE(differs(EditModule::Lut, base, lutAmount));
    EXPECT_FALSE(differs(EditModule::Color, base, lutAmount));
}

TEST(SectionReset, SectionsSetTheirFieldsFromTheNeutralDocument) {
    const EditSettings neutral = EditSettings::neutral();
    // The resets below run one after another on this same document, so a later check also sees
    // what the earlier sections did.
    EditSettings s = test::editedEverywhere();
    SectionReset::whiteBalance().reset(s);
    EXPECT_EQ(s.basic.temperature, 0);
    EXPECT_FALSE(s.basic.rawTemperature);
    SectionReset::skin().reset(s);
    EXPECT_EQ(s.beauty.skinSmooth, neutral.beauty.skinSmooth);
    EXPECT_EQ(s.beauty.blemish, 0.95);  // not a skin field
    SectionReset::body().reset(s);
    EXPECT_EQ(s.beauty.legLengthen, 0);
    EXPECT_TRUE(s.beauty.bodyPeople.empty());
    EXPECT_EQ(s.beauty.clothesSmooth, 0.5);
    // Pins the length of the list, so a path added to or taken from the body section must be
    // counted here too.
    EXPECT_EQ(SectionReset::bodyPaths().size(), 12u);
    SectionReset::effects().reset(s);
    EXPECT_EQ(s.basic.extra.grain, 0);
    // Neutral is not zero for each number: the feather goes from 70 back to 50.
    EXPECT_EQ(s.basic.extra.vignetteFeather, 50);
    EXPECT_TRUE(s.basic.extra.lut);  // the LUT has its own section
    SectionReset::hair().reset(s);
    // The fixture does not touch this number, so 0.6 is its neutral value and a reset that wrote
    // zero would fail.
    EXPECT_EQ(s.beauty.extra.hairColorAmount, 0.6);
}

// The paths of the numbers in a group's field list, below `prefix`.
template <class Group>
void numberPaths(const std::string& prefix, std::vector<std::string>& paths) {
    // The list hands over a key and a pointer to member, from which the type is read without
    // building a Group. Only plain doubles are kept; arrays, optionals and nested groups are
    // passed over, which is why the extras are listed by a call of their own.
    Group::forEachField([&](std::string_view key, auto member, const auto&...) {
        using M = std::remove_cvref_t<decltype(std::declval<Group&>().*member)>;
        if constexpr (std::is_same_v<M, double>) paths.push_back(prefix + std::string(key));
    });
}

// Every number of the groups' lists is reset by some section: a new slider cannot be missed by
// the reset buttons without this test failing.
TEST(SectionReset, EveryNumberOfTheGroupsIsResetBySomeSection) {
    std::vector<std::string> paths;
    numberPaths<BasicAdjustments>("basic.", paths);
    numberPaths<BasicExtras>("basic.extra.", paths);
    numberPaths<BeautySettings>("beauty.", paths);
    numberPaths<BeautyExtras>("beauty.extra.", paths);
    numberPaths<BackgroundSettings>("background.", paths);
    // A new section has to be added here before the numbers it resets count as covered.
    const SectionReset* sections[] = {
        &SectionReset::whiteBalance(), &SectionReset::tone(),          &SectionReset::presence(),
        &SectionReset::hsl(),          &SectionReset::curves(),        &SectionReset::detail(),
        &SectionReset::effects(),      &SectionReset::lut(),           &SectionReset::profile(),
        &SectionReset::grading(),      &SectionReset::colorMixer(),    &SectionReset::calibration(),
        &SectionReset::lens(),         &SectionReset::groups(),        &SectionReset::skin(),
        &SectionReset::face(),         &SectionReset::body(),          &SectionReset::clothes(),
        &SectionReset::beautyBasic(),  &SectionReset::faceBlemishes(), &SectionReset::skinAll(),
        &SectionReset::faceShape(),    &SectionReset::teeth(),         &SectionReset::eyes(),
        &SectionReset::makeupAll(),    &SectionReset::hair(),          &SectionReset::background(),
        &SectionReset::sky(),          &SectionReset::backdropClean(),
    };
    std::set<std::string> missed;
    for (const std::string& path : paths) {
        const SettingsField number(path);
        EditSettings edited = EditSettings::neutral();
        // A step away from neutral rather than a fixed value, so the number differs whatever its
        // default: 0 becomes 0.25 and 50 becomes 50.25.
        number.of(edited) += 0.25;
        bool reset = false;
        for (const SectionReset* section : sections) {
            EditSettings s = edited;
            section->reset(s);
            // Moving the number at all counts as a reset; the value it gets is checked in the
            // tests above.
            reset = reset || number.of(s) != number.of(edited);
        }
        // Paths are gathered rather than failed one by one, so a single run names them all.
        if (!reset) missed.insert(path);
    }
    EXPECT_EQ(missed, std::set<std::string>{}) << "numbers no reset button covers";
}

}  // namespace
}  // namespace velmora

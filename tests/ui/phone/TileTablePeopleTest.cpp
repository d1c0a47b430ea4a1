/*
 * Checks the people group of the portrait module: a tile per detected face, one for everyone, and
 * one per person group. Most tests start from couple(), whose two faces have a guessed group, and
 * read the tiles through people(). Choices made for a face arrive in the host's record lists,
 * while group profiles and the overall amount are written to the photo. Because the host does not
 * apply the recorded choices, the tests add tags and profiles to the photo by hand, placed at a
 * face's centre.
 */
#include "phone/EditRules.h"
#include "phone/TileTable.h"

#include "TileTableHost.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {
using namespace tiletest;

// The x is the left edge of a box 0.1 wide and high, with its top at 0.3. The centre is therefore
// at x + 0.05 and 0.35, which is where the tags and profiles below are placed.
PhotoAnalysis::Face guessedFace(double x, PersonGroup group) {
    PhotoAnalysis::Face face;
    face.bounds = {x, 0.3, 0.1, 0.1};
    face.autoGroup = group;
    face.autoConfidence = 0.9;
    return face;
}

// A photo of a woman at the left and a man at the right.
TableHost couple() {
    TableHost host;
    host.faces = std::make_shared<PhotoAnalysis>();
    host.faces->faces = {guessedFace(0.2, PersonGroup::Woman), guessedFace(0.6, PersonGroup::Man)};
    return host;
}

// In the order the tiles have; the same five follow the people in the main list and the sliders
// inside a face's tile.
const QStringList kGroupKeys{"Nữ", "Nam", "Trẻ em", "Nữ cao tuổi", "Nam cao tuổi"};
// Also the order of the values in the GroupProfile literals below, so the second number is "Da".
const QStringList kProfileTitles{"Tổng", "Da", "Nếp nhăn", "Trang điểm", "Dáng"};

// The people group of a table over the host; the tiles' bindings call back into the table.
std::vector<EditTile> people(const TileTable& table) { return table.group(EditModule::Portrait, "Từng người"); }

TEST(PeopleTiles, FacesThenEveryoneThenTheGroups) {
    TableHost host = couple();
    const TileTable table(host);
    const std::vector<EditTile> tiles = people(table);
    EXPECT_EQ(tableTitles(tiles), QStringList({"Người 1", "Người 2", "Mọi người"}) + kGroupKeys);
    // A group's caption gets a count only when a face belongs to it: one woman gives "Nữ · 1", and
    // the empty children's group keeps its plain title.
    QStringList captions;
    for (const EditTile& tile : tiles) captions << tile.caption();
    EXPECT_EQ(captions, (QStringList{"Người 1", "Người 2", "Mọi người", "Nữ · 1", "Nam · 1", "Trẻ em", "Nữ cao tuổi",
                                     "Nam cao tuổi"}));
    EXPECT_EQ(tiles[0].kind, TileKind::Tiles);
    EXPECT_EQ(tableTile(tiles, "Trẻ em").icon, "figure.child");
    EXPECT_FALSE(tiles[0].modified);
    // A face's tile shows that face's thumbnail; the others keep their symbols.
    EXPECT_EQ(tiles[1].face, QRectF(0.6, 0.3, 0.1, 0.1));
    EXPECT_FALSE(tableTile(tiles, "Mọi người").face);

    // Losing the analysis removes just the face tiles, since everyone and the groups do not depend
    // on faces. Without a photo the whole list is empty.
    host.faces.reset();
    EXPECT_EQ(tableTitles(people(table)), QStringList{"Mọi người"} + kGroupKeys) << "no analysis";
    host.photo.reset();
    EXPECT_TRUE(people(table).empty()) << "no photo";
}

TEST(PeopleTiles, AFacesSlidersStoreItsOwnProfile) {
    TableHost host = couple();
    const TileTable table(host);
    const EditTile man = tableTile(people(table), "Người 2");
    EXPECT_EQ(tableTitles(man.tiles), kProfileTitles + kGroupKeys) << "no own profile, no automatic tag";
    // With no tag set, the group guessed by the analysis is the one marked.
    EXPECT_EQ(onTitles(man.tiles), QStringList{"Nam"});
    const EditTile& skin = tableTile(man.tiles, "Da");
    // The face has no profile of its own yet, so the value and the default both come from the
    // group of men, 0.6 shown as 60.
    EXPECT_DOUBLE_EQ(skin.slider.value(), 60);
    EXPECT_DOUBLE_EQ(skin.slider.defaultValue, 60);
    EXPECT_EQ(skin.slider.to, 150);
    EXPECT_EQ(skin.slider.text(85.9), "85%");
    // Moving one slider stores a whole profile: "Da" becomes 40 / 100 = 0.4 and the other four
    // values are copied from the group. The face is passed by its index from 0, so "Người 2" is 1.
    skin.slider.set(40);
    ASSERT_EQ(host.profilesSet.size(), 1u);
    EXPECT_EQ(host.profilesSet[0].second, 1);
    EXPECT_EQ(host.profilesSet[0].first, (GroupProfile{1.0, 0.4, 0.8, 0.0, 0.6})) << "the rest from the group";

    // The point is the centre of the second face, 0.6 + 0.05 and 0.3 + 0.05, which ties the
    // profile to that face.
    host.photo->beauty.personProfiles.push_back({.x = 0.65, .y = 0.35, .profile = {1.0, 0.4, 0.8, 0.0, 0.6}});
    const EditTile own = tableTile(people(table), "Người 2");
    EXPECT_TRUE(own.modified);
    // This tile is there because the face has its own profile. Its action passes an empty profile,
    // which stands for following the group again.
    tableTile(own.tiles, "Theo nhóm").action();
    EXPECT_FALSE(host.profilesSet.back().first) << "back to the group";
    tableTile(own.tiles, "Trẻ em").action();
    EXPECT_EQ(host.groupsSet, (std::vector<std::pair<PersonGroup, int>>{{PersonGroup::Child, 1}}));
}

TEST(PeopleTiles, TheAutomaticChoiceReturnsATaggedFace) {
    TableHost host = couple();
    const TileTable table(host);
    // Placed at the centre of the first face; a tag outranks the guessed group, so the elderly
    // women are marked instead of the women.
    host.photo->beauty.faceTags.push_back({.x = 0.25, .y = 0.35, .group = PersonGroup::ElderWoman});
    const EditTile woman = tableTile(people(table), "Người 1");
    EXPECT_EQ(onTitles(woman.tiles), QStringList{"Nữ cao tuổi"});
    // The way back to the guess is the last tile, and its title names the group that the guess
    // would give.
    const EditTile& back = woman.tiles.back();
    EXPECT_EQ(back.title, "Tự động: Nữ");
    EXPECT_EQ(back.icon, "wand.and.stars");
    back.action();
    EXPECT_EQ(host.groupsCleared, std::vector<int>{0});
    // Ten is five sliders and five groups; the automatic tile would make it eleven.
    EXPECT_EQ(tableTitles(tableTile(people(table), "Người 2").tiles).size(), 10) << "the man has no tag";
}

TEST(PeopleTiles, GroupProfilesAndTheirDefaults) {
    TableHost host = couple();
    const TileTable table(host);
    const auto child = [&] { return tableTile(people(table), "Trẻ em"); };
    EXPECT_EQ(tableTitles(child().tiles), kProfileTitles);
    // Starts from the group's defaults, so writing 100 to the first slider stores 1.0 and keeps
    // the 0.4 of the second.
    tableTile(child().tiles, "Tổng").slider.set(100);
    EXPECT_EQ(host.photo->beauty.groupProfiles.at(PersonGroup::Child), (GroupProfile{1.0, 0.4, 0, 0, 0}));
    EXPECT_TRUE(child().modified);
    // Writes the default values back and leaves the entry in the map, so the modified mark has to
    // come from comparing values, not from the entry being there.
    tableTile(child().tiles, "Mặc định").action();
    EXPECT_EQ(host.photo->beauty.groupProfiles.at(PersonGroup::Child), (GroupProfile{0.6, 0.4, 0, 0, 0}));
    EXPECT_FALSE(child().modified);

    const EditTile makeup = tableTile(tableTile(people(table), "Nam").tiles, "Trang điểm");
    EXPECT_EQ(makeup.slider.defaultValue, 0);
    makeup.slider.set(1);
    EXPECT_TRUE(tableTile(tableTile(people(table), "Nam").tiles, "Trang điểm").modified);

    const auto everyone = [&] { return tableTile(people(table), "Mọi người"); };
    // The default amount is 1. A change of 0.004 is less than half a percent and does not count,
    // while 0.006 does.
    host.photo->beauty.amount = 1.004;
    EXPECT_FALSE(everyone().modified);
    host.photo->beauty.amount = 1.006;
    EXPECT_TRUE(everyone().modified);
    everyone().slider.set(120);
    EXPECT_DOUBLE_EQ(host.photo->beauty.amount, 1.2);
}

TEST(PeopleTiles, PersonLink) {
    PhotoAnalysis analysis;
    analysis.faces.resize(2);
    const EditCategory portrait = EditCategory::of(EditModule::Portrait);
    EXPECT_EQ(personTitle(1), "Người 2");
    EXPECT_EQ(personIndex(EditLevel::pickOf(portrait, "Từng người", "Người 2"), &analysis), 1);
    // Two faces have the indices 0 and 1, so "Người 3" would be index 2 and gives no person.
    EXPECT_FALSE(personIndex(EditLevel::pickOf(portrait, "Từng người", "Người 3"), &analysis)) << "past the faces";
    EXPECT_FALSE(personIndex(EditLevel::pickOf(portrait, "Từng người", "Người 1"), nullptr)) << "no analysis";
    // The title alone is not enough: the same pick under another group, or the people group
    // without a pick, is not a person either.
    EXPECT_FALSE(personIndex(EditLevel::pickOf(portrait, "Da", "Người 1"), &analysis));
    EXPECT_FALSE(personIndex(EditLevel::groupOf(portrait, "Từng người"), &analysis));
    EXPECT_EQ(levelTitle(EditLevel::pickOf(portrait, "Từng người", "Người 2"), false), "Người 2");
}

}  // namespace
}  // namespace velmora::ui

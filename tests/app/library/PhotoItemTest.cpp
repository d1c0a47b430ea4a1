/*
 * Checks how a photo item names itself, answers searches, turns into a stored record and back, and
 * changes status when unloaded. The items are made in memory from a path, so no picture is opened.
 * The text-folding table in the middle covers the matching rules on their own, and the item tests
 * then show which fields are searched.
 */
#include "library/PhotoItem.h"
#include "library/SearchText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

PhotoItem makeItem(std::string path) {
    return PhotoItem(Uuid::random(), std::move(path), EditSettings::neutral(), false);
}

TEST(PhotoItem, VirtualCopiesAreNamedAndExportedApart) {
    PhotoItem master = makeItem("/shots/A.JPG");
    EXPECT_EQ(master.name(), "A.JPG");
    EXPECT_EQ(master.exportBaseURL(), "/shots/A.JPG");
    PhotoItem copy = makeItem("/shots/A.JPG");
    // A copy number changes both names before the extension: "A.JPG" is shown as "A (bản sao
    // 1).JPG" and exported as "A-copy1.JPG". At the default the name stays the file's own.
    copy.copyNumber = 1;
    EXPECT_EQ(copy.name(), "A (bản sao 1).JPG");
    EXPECT_EQ(copy.exportBaseURL(), "/shots/A-copy1.JPG");
    copy.copyNumber = 2;
    EXPECT_EQ(makeItem("/shots/IMG_0123.CR3").name(), "IMG_0123.CR3");
    EXPECT_TRUE(copy.matches("bản sao")) << "a copy is found by the words of its name";
}

TEST(SearchText, FoldsCaseDiacriticsWidthAndD) {
    // Both text and query are folded, so "den" is found by "đ" and "Đen" as well. Spaces and tabs
    // around the query are dropped, and a query with nothing left matches any text. A line break
    // is not dropped, so "hue\n" finds nothing.
    const struct {
        const char* text;
        const char* query;
        bool want;
    } cases[] = {
        {"Đà Lạt", "da lat", true},   {"Nguyễn", "NGUYEN", true},  {"Đen", "đ", true},
        {"den", "đ", true},           {"anything", "  \t ", true}, {"", "", true},
        {"ＡＢＣ", "abc", true},      {"Huế", " hue\t", true},     {"Huế", "hue\n", false},
        {"Sài Gòn", "ha noi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.query);
        EXPECT_EQ(searchMatches(c.text, c.query), c.want);
    }
}

TEST(PhotoItem, MatchesNameKeywordsCameraAndLensOnly) {
    PhotoItem item = makeItem("/shots/Cưới/IMG_0001.CR3");
    item.setKeywords({"Hội An"});
    EXPECT_TRUE(item.matches("img_0001"));
    EXPECT_TRUE(item.matches("hoi an"));
    EXPECT_FALSE(item.matches("canon")) << "without metadata only name and keywords count";
    EXPECT_FALSE(item.matches("cuoi")) << "the folder path is not searched";
    // The metadata is optional and must be given a value before its fields can be set.
    item.meta = PhotoMeta{};
    item.meta->camera = "Canon EOS R5";
    item.meta->lens = "RF 85mm";
    EXPECT_TRUE(item.matches("canon"));
    EXPECT_TRUE(item.matches("85MM"));
}

TEST(PhotoItem, RecordRoundTripAndStoredDefaults) {
    PhotoItem item = makeItem("/shots/a.jpg");
    item.setRating(3);
    item.setFlag(PhotoFlag::Pick);
    item.setExportedURL(std::filesystem::path("/out/a_edit.jpg"));
    // Values at their defaults are left out of the record, and loading puts them back: a missing
    // presetAmount becomes 1.0 and missing snapshots an empty list.
    const PhotoRecord plain = item.record();
    EXPECT_EQ(plain.path, "/shots/a.jpg");
    EXPECT_EQ(plain.exported, "/out/a_edit.jpg");
    EXPECT_FALSE(plain.snapshots) << "no snapshots: key left out";
    EXPECT_FALSE(plain.presetAmount) << "full strength: key left out";
    const PhotoItem back(plain);
    EXPECT_EQ(back.presetAmount, 1.0);
    EXPECT_TRUE(back.snapshots().empty());
    EXPECT_EQ(back.rating(), 3);
    EXPECT_EQ(back.flag(), PhotoFlag::Pick);
    EXPECT_EQ(back.added, item.added);
    EXPECT_EQ(back.status(), PhotoItem::Status{}) << "a loaded item starts idle";

    item.presetAmount = 0.4;
    item.setSnapshots({Snapshot{Uuid::random(), "Trước", Date{5}, EditSettings{}}});
    const PhotoRecord marked = item.record();
    EXPECT_EQ(marked.presetAmount, 0.4);
    EXPECT_EQ(PhotoItem(marked).presetAmount, 0.4);
    EXPECT_EQ(PhotoItem(marked).snapshots(), item.snapshots());
    // NaN differs from 1.0, so a plain test against the default would store it.
    item.presetAmount = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(item.record().presetAmount) << "a number that is none is not stored";
}

// Unloading turns Ready back into Idle but leaves Failed with its message, so the reason stays on
// show.
TEST(PhotoItem, UnloadKeepsAFailureVisible) {
    PhotoItem item = makeItem("/shots/a.jpg");
    item.setStatus({PhotoItem::Status::Kind::Ready, ""});
    item.unload();
    EXPECT_EQ(item.status().kind, PhotoItem::Status::Kind::Idle);
    item.setStatus({PhotoItem::Status::Kind::Failed, "bad file"});
    item.unload();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(item.status(), (PhotoItem::Status{PhotoItem::Status::Kind::Failed, "bad file"}));
}

}  // namespace
}  // namespace velmora

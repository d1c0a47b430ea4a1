/*
 * Checks the home screen's sort choice from three sides: its conversion to and from stored text,
 * its saving in the user defaults, and the order orderProjects gives a list of projects. The
 * ordering tests build albums in memory and compare names alone, so a failure shows the order
 * directly. Only the shoot date test fills the catalog with photos, because its sort key comes
 * from the photos' capture dates.
 */
#include "LibraryFixture.h"

#include "library/HomeSort.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class HomeSortTest : public LibraryFixture {
protected:
    void TearDown() override {
        // The defaults are reached through the class, not through this test's library, so a choice
        // left here could outlive it and break the check that nothing stored means Newest.
        Library::defaults().remove(std::string(kHomeSortKey));
        LibraryFixture::TearDown();
    }

    // Without a touched date the field keeps its default, so the creation date alone decides under
    // Newest.
    Album project(const std::string& name, double created, std::optional<double> touched = std::nullopt) {
        Album album;
        album.id = Uuid::random();
        album.name = name;
        album.kind = Album::Kind::session((folder / name).string());
        album.created = Date{created};
        if (touched) album.touched = Date{*touched};
        return album;
    }

    static std::vector<std::string> names(const std::vector<Album>& albums) {
        std::vector<std::string> out;
        for (const Album& album : albums) out.push_back(album.name);
        return out;
    }
};

TEST_F(HomeSortTest, RawTextsAreExactAndOnlyExact) {
    const struct {
        const char* raw;
        std::optional<HomeSort> want;
    } cases[] = {
        {"Mới nhất", HomeSort::Newest}, {"Ngày chụp", HomeSort::ShootDate}, {"Tên", HomeSort::Name}, {"", std::nullopt},
        {"tên", std::nullopt},   // other letter case
        {" Tên", std::nullopt},  // surrounding space
        {"Name", std::nullopt},  // written by another version
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(homeSort(c.raw), c.want);
        // Accepted texts must also survive the way back; refused ones have no value to convert.
        if (c.want) {
            EXPECT_EQ(rawValue(*c.want), c.raw);
        }
    }
    // The table's order is pinned as well: swapping two entries would pass the loop above but fail
    // here.
    EXPECT_EQ(kHomeSortTexts[0].first, HomeSort::Newest);
    EXPECT_EQ(kHomeSortTexts[1].first, HomeSort::ShootDate);
    EXPECT_EQ(kHomeSortTexts[2].first, HomeSort::Name);
}

TEST_F(HomeSortTest, StoredChoiceFallsBackToNewest) {
    EXPECT_EQ(storedHomeSort(), HomeSort::Newest);
    storeHomeSort(HomeSort::ShootDate);
    // Read by literal key and text, so a rename of either, which would orphan choices already
    // saved, fails here.
    EXPECT_EQ(Library::defaults().string("homeSort"), "Ngày chụp");
    EXPECT_EQ(storedHomeSort(), HomeSort::ShootDate);
    Library::defaults().setString("homeSort", "Oldest");
    EXPECT_EQ(storedHomeSort(), HomeSort::Newest);
}

TEST_F(HomeSortTest, NewestOrdersByLaterOfTouchedAndCreated) {
    const std::vector<Album> projects = {project("A", 100), project("B", 50, 300), project("C", 200, 10),
                                         project("D", 200)};
    // B was touched last; C's stale touch date does not push it below its creation; C and D tie
    // and keep their given order.
    EXPECT_EQ(names(orderProjects(*library->browsing(), projects, HomeSort::Newest)),
              (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST_F(HomeSortTest, ShootDateUsesEarliestCaptureElseCreation) {
    // By creation date the order would be Early (900), Undated (150), Late (100), so the expected
    // order shows that capture dates take precedence.
    Album early = project("Early", 900);
    Album late = project("Late", 100);
    Album undated = project("Undated", 150);
    for (double seconds : {50.0, 10.0})
        early.photoIDs.push_back(add({"E" + std::to_string(seconds) + ".JPG", seconds})->id);
    late.photoIDs.push_back(add({"L.JPG", 500})->id);
    late.photoIDs.push_back(add({"L2.JPG", std::nullopt})->id);  // no capture date: skipped
    undated.photoIDs.push_back(add({"U.JPG", std::nullopt})->id);
    library->catalog().setAlbums({early, late, undated});
    // Capture keys are 800'000'000 + seconds: Late (500) > Early (10, its earliest) > Undated (created 150).
    EXPECT_EQ(names(orderProjects(*library->browsing(), library->catalog().albums(), HomeSort::ShootDate)),
              (std::vector<std::string>{"Late", "Early", "Undated"}));
}

TEST_F(HomeSortTest, NameComparesDigitsAsNumbersAndIgnoresCase) {
    // Compared byte by byte, "Cưới 10" would come before "cưới 2", both for its capital letter and
    // for 1 being less than 2.
    const std::vector<Album> projects = {project("Cưới 10", 0), project("cưới 2", 0), project("Album", 0),
                                         project("Đà Lạt", 0)};
    const auto ordered = names(orderProjects(*library->browsing(), projects, HomeSort::Name));
    EXPECT_EQ(ordered.front(), "Album");
    // Where "Đà Lạt" lands among the rest is left open; just the first name and the two numbered
    // ones are checked.
    const auto two = std::find(ordered.begin(), ordered.end(), "cưới 2");
    const auto ten = std::find(ordered.begin(), ordered.end(), "Cưới 10");
    EXPECT_LT(two, ten);
}

}  // namespace
}  // namespace velmora::test

/*
 * Checks the figures shown for a storage quota and for a list of albums: bar values, warnings,
 * captions and totals. Inputs are built by small helpers and handed to plain value types, so no
 * window or network is involved. Tests that compare formatted text run under a fixed US English
 * default locale, because digit grouping and decimal signs depend on it.
 */
#include "AlbumTally.h"
#include "NimbraUsageFacts.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace velmora::ui {
namespace {

// Figures in one known locale, whatever the machine's.
class InEnglish : public testing::Test {
protected:
    // The default locale is shared by the whole process, so TearDown puts the system's back for
    // the tests that follow.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};
using UsageFigures = InEnglish;
using AlbumFigures = InEnglish;

// Leaving out the last two arguments means no full-size figures at all, which differs from passing
// a quota of zero.
NimbraUsage usage(std::int64_t used, std::int64_t max, std::optional<std::int64_t> fullBytes = {},
                  std::optional<std::int64_t> fullMax = {}) {
    return NimbraUsage{used, max, fullBytes, fullMax};
}

// A bar is used divided by max, held to 1: 130 of 100 gives 1.3 and shows 1. With max 0 nothing is
// divided and the caption drops its second half. The warning starts at 0.7 inclusive.
TEST_F(UsageFigures, BarsCaptionsAndTheFullLine) {
    const struct {
        std::optional<NimbraUsage> usage;
        double value;
        bool warning;
        const char* caption;
        bool fullBar;
        bool fullLine;
        const char* why;
    } cases[] = {
        {std::nullopt, 0, false, "", false, false, "not loaded: no bar at all"},
        {usage(70, 100), 0.7, true, "70 / 100 ảnh", false, false, "0.7 exactly warns"},
        {usage(6999, 10000), 0.6999, false, "6,999 / 10,000 ảnh", false, false, "just below 0.7 does not"},
        {usage(40, 0), 0, false, "40 ảnh", false, false, "no quota: an empty bar, no line"},
        {usage(100, 100), 1, true, "100 / 100 ảnh", false, true, "used up"},
        {usage(130, 100), 1, true, "130 / 100 ảnh", false, true, "over the quota the bar stays full"},
        {usage(1, 100, 5, std::nullopt), 0.01, false, "1 / 100 ảnh", false, false, "no full-size quota"},
        {usage(1, 100, 5, 0), 0.01, false, "1 / 100 ảnh", false, false, "a zero full-size quota"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const NimbraUsageFacts facts{c.usage};
        EXPECT_EQ(facts.known(), c.usage.has_value());
        EXPECT_DOUBLE_EQ(facts.photoValue(), c.value);
        EXPECT_EQ(facts.photoWarning(), c.warning);
        EXPECT_EQ(facts.photoCaption().toStdString(), c.caption);
        // Two meanings of "full" meet here: hasFullBar is about the bar for full-size files,
        // fullLine about the photo quota being used up.
        EXPECT_EQ(facts.hasFullBar(), c.fullBar);
        EXPECT_EQ(!facts.fullLine().isEmpty(), c.fullLine);
    }
}

// Decimal units mean 2,000,000,000 bytes read as 2.0 GB; counted in powers of 1024 they would be
// about 1.86. A missing byte count with a known quota reads as 0 and keeps the bar.
TEST_F(UsageFigures, TheFullSizeBarCountsBytesInDecimalUnits) {
    const NimbraUsageFacts noBytes{usage(1, 100, std::nullopt, 2'000'000'000)};
    EXPECT_TRUE(noBytes.hasFullBar());
    EXPECT_DOUBLE_EQ(noBytes.fullValue(), 0);
    EXPECT_EQ(noBytes.fullCaption().toStdString(), "Full size 0 bytes / 2.0 GB");

    // 3 GB of 2 GB is 1.5, held to 1. The photo side is at 1 of 100, so the line about a used-up
    // quota stays empty.
    const NimbraUsageFacts over{usage(1, 100, 3'000'000'000, 2'000'000'000)};
    EXPECT_DOUBLE_EQ(over.fullValue(), 1);
    EXPECT_TRUE(over.fullWarning());
    EXPECT_TRUE(over.fullLine().isEmpty()) << "only the photo quota being full is told";
}

TEST(UsageBar, ABarValueIsClampedAndNotANumberReadsZero) {
    // NaN fails every ordered comparison, so clamping by comparisons alone could let it through.
    EXPECT_EQ(NimbraUsageFacts::barValue(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(NimbraUsageFacts::barValue(-0.5), 0);
    EXPECT_EQ(NimbraUsageFacts::barValue(2.5), 1);
    EXPECT_EQ(NimbraUsageFacts::barValue(0.25), 0.25);
}

// Fills the five fields these tests vary and leaves the rest of the record at its defaults.
gallery::Remote album(std::optional<bool> live, std::string title, std::int64_t hearts, std::int64_t count,
                      std::string expiresAt) {
    gallery::Remote remote;
    remote.live = live;
    remote.title = std::move(title);
    remote.hearts = hearts;
    remote.count = count;
    remote.expiresAt = std::move(expiresAt);
    return remote;
}

// With now at noon on 1 March, an album expiring in 6 days 23 hours counts as expiring and one in
// 7 days 1 hour does not. One already past counts too, while an unreadable date does not, hence 2.
// Photos add up to 100 + 900 + 5 + 0 = 1,005 and hearts to 3 + 1,200 = 1,203.
TEST_F(AlbumFigures, CountsKindsHeartsAndAlbumsAboutToBeDeleted) {
    const QDateTime now = QDateTime::fromString("2030-03-01T12:00:00.000Z", Qt::ISODateWithMs);
    const std::vector<gallery::Remote> albums{
        album(true, "Tiệc", 3, 100, "2030-03-08T11:00:00.000Z"),                    // 6 days 23 hours
        album(true, "Cưới · Ảnh đã chỉnh", 1200, 900, "2030-03-08T13:00:00.000Z"),  // 7 days 1 hour
        album(false, "Chọn", 0, 5, "2030-02-01T00:00:00.000Z"),                     // already past
        album(std::nullopt, "Cũ", 0, 0, "2030-03-02T00:00:00Z"),                    // no fraction: unreadable
    };
    const AlbumTally tally = AlbumTally::of(albums, now);
    EXPECT_EQ(tally.albums, 4);
    EXPECT_EQ(tally.live, 1) << "edited and pick albums are not live";
    EXPECT_EQ(tally.expiring, 2);
    EXPECT_EQ(tally.photosText().toStdString(), "1,005");
    EXPECT_EQ(tally.heartsText().toStdString(), "♥ 1,203");

    // An empty list gives zeros, and the hearts text is still written out.
    const AlbumTally none = AlbumTally::of({}, now);
    EXPECT_EQ(none.albums, 0);
    EXPECT_EQ(none.heartsText().toStdString(), "♥ 0");
}

}  // namespace
}  // namespace velmora::ui

// The album settings summary, the deletion menu of the settings sheet, and what the sheet would
// send, without the service.
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "nimbra/AlbumEditState.h"
#include "nimbra/AlbumKeepMenu.h"
#include "nimbra/AlbumSettingsSummaryModel.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace velmora::test {
namespace {

using Tone = ui::AlbumSettingsSummaryModel::Tone;

// The dates the tests expect are offsets from this instant, so they hold whatever day the tests
// run: 3 days on is 4/12/2026. At 09:00 UTC the calendar day is also the same in zones from UTC-9
// to UTC+14.
const QDateTime kNow = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc());

// Gives the full form with milliseconds and a Z, such as 2026-12-04T09:00:00.000Z. A bare date
// like "2026-12-15" is what the summary test uses for one that does not read.
std::string serviceDate(const QDateTime& date) { return date.toUTC().toString(Qt::ISODateWithMs).toStdString(); }

// Leaves the PIN, the faces switch and the keep limit unset, for each test to fill in. The id must
// stay "g1", because the summary test files its reading progress under that key.
gallery::Remote album(std::optional<bool> live, std::string expiresAt) {
    gallery::Remote remote;
    remote.id = "g1";
    remote.title = "Tiệc cưới";
    remote.live = live;
    remote.expiresAt = std::move(expiresAt);
    return remote;
}

class AlbumSettings : public testing::Test {
protected:
    // The default locale belongs to the whole process, so TearDown() sets it back to the system's;
    // otherwise tests that run later would start with Vietnamese formats.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(AlbumSettings, TheSummaryTellsDeletionPinAndSelfieSearchInTheirTones) {
    const struct {
        std::optional<bool> live;
        std::string expiresAt;
        std::optional<std::string> pin;
        std::optional<bool> faces;
        bool reading;
        // The order counts: deletion, then PIN, then selfie search, with a row left out when it
        // does not apply.
        std::vector<ui::AlbumSettingsRow> want;
        const char* why;
    } cases[] = {
        {true,
         serviceDate(kNow.addDays(3)),
         "0042",
         std::nullopt,
         false,
         {{"calendar.badge.clock", "Tự xoá ngày 4/12/2026", Tone::Warning}, {"lock.fill", "PIN 0042", Tone::Accent}},
         "3 days left warn; selfie search absent counts as off"},
        {true,
         serviceDate(kNow.addDays(8)),
         std::nullopt,
         true,
         false,
         {{"calendar.badge.clock", "Tự xoá ngày 9/12/2026", Tone::Secondary},
          {"lock.open", "Không có PIN", Tone::Secondary},
          {"face.smiling", "Tìm bằng selfie: bật", Tone::Accent}},
         "8 days is calm; no PIN; selfie search on"},
        {true,
         serviceDate(kNow.addDays(-2)),
         std::nullopt,
         true,
         true,
         {{"calendar.badge.clock", "Tự xoá ngày 29/11/2026", Tone::Warning},
          {"lock.open", "Không có PIN", Tone::Secondary},
          {"face.smiling", "Đang đọc khuôn mặt 2/5", Tone::Accent}},
         "a past date counts as 0 days; the reading replaces the switch"},
        {true,
         "2026-12-15",
         std::nullopt,
         false,
         false,
         {{"lock.open", "Không có PIN", Tone::Secondary}},
         "a date that does not read: no deletion row"},
        {false,
         "x",
         std::nullopt,
         true,
         true,
         {{"lock.open", "Không có PIN", Tone::Secondary}},
         "not live: no selfie row whatever it says"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        gallery::Remote remote = album(c.live, c.expiresAt);
        remote.pin = c.pin;
        remote.faces = c.faces;
        std::map<std::string, LiveShare::PassProgress> reading;
        // The progress is found by album id, and {2, 5} must come out as "2/5" in the row's text.
        // Without an entry the row falls back to the faces switch.
        if (c.reading) reading["g1"] = {2, 5};
        const auto rows = ui::albumSettingsRows(remote, reading, kNow);
        // This has to stop the test on a mismatch, since the loop below uses the index of rows to
        // read want and would run past its end if there were more rows than expected.
        ASSERT_EQ(rows.size(), c.want.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].symbol, c.want[i].symbol) << i;
            EXPECT_EQ(rows[i].text, c.want[i].text) << i;
            EXPECT_EQ(rows[i].tone, c.want[i].tone) << i;
        }
    }
}

TEST_F(AlbumSettings, TheDeletionMenuKeepsTheDateThenOffersWhatFitsTheLimit) {
    // Reduces a menu to its day counts; 0 is the first entry, the one that keeps the present date.
    const auto days = [](const std::vector<ui::AlbumKeepEntry>& entries) {
        std::vector<int> values;
        for (const auto& entry : entries) values.push_back(entry.days);
        return values;
    };
    gallery::Remote remote = album(true, serviceDate(kNow.addDays(5)));
    auto menu = ui::albumKeepMenu(remote, kNow);
    EXPECT_EQ(days(menu), (std::vector<int>{0, 1, 2, 3, 7, 14, 30, 60, 90})) << "no limit: every choice";
    EXPECT_EQ(menu.front().label, QStringLiteral("ngày 6/12/2026 (giữ nguyên)"));
    EXPECT_EQ(menu[1].label, QStringLiteral("sau 1 ngày tính từ hôm nay"));
    EXPECT_EQ(menu[5].label, QStringLiteral("sau 14 ngày tính từ hôm nay"));

    // A limit 10 days off drops 14, 30 and 60. The 90 stays as the last entry but is now labelled
    // with the limit's own date, 1/12 plus 10 days being 11/12/2026.
    remote.keepUntil = serviceDate(kNow.addDays(10));
    menu = ui::albumKeepMenu(remote, kNow);
    EXPECT_EQ(days(menu), (std::vector<int>{0, 1, 2, 3, 7, 90}));
    EXPECT_EQ(menu.back().label, QStringLiteral("lâu nhất: đến ngày 11/12/2026"));

    // The expiry is now 11/12 at 08:00 and the limit 11/12 at 09:00. The hour between them does
    // not count, because both fall on the same day.
    remote.expiresAt = serviceDate(kNow.addDays(10).addSecs(-3600));
    EXPECT_EQ(days(ui::albumKeepMenu(remote, kNow)), (std::vector<int>{0, 1, 2, 3, 7}))
        << "the limit on the deletion day: nothing longer to offer";

    // The first entry then has no date to name, and the limit set above still applies, so the
    // longest choice is back.
    remote.expiresAt = "soon";
    menu = ui::albumKeepMenu(remote, kNow);
    EXPECT_EQ(menu.front().label, QStringLiteral("giữ nguyên"));
    EXPECT_EQ(menu.back().days, 90) << "an expiry that does not read is in the distant past";
}

TEST_F(AlbumSettings, TheSheetSavesOnlyAChangedValidNamedAlbum) {
    // The engine and the selection are declared before the sheet, so they are destroyed after it
    // and outlive anything the sheet holds of them.
    LiveShare engine(LiveShare::Dependencies{"", "", nullptr, [] {}, {}});
    ClientSelection selection{{}};
    gallery::Remote remote = album(false, serviceDate(kNow.addDays(20)));
    remote.pin = "1234";
    remote.faces = true;
    ui::AlbumEditState sheet;
    sheet.begin(remote, selection, engine);
    EXPECT_EQ(sheet.name(), QStringLiteral("Tiệc cưới"));
    EXPECT_TRUE(sheet.usePin());
    EXPECT_EQ(sheet.pin(), QStringLiteral("1234"));
    EXPECT_FALSE(sheet.canSave()) << "nothing changed";
    sheet.setFaces(false);
    EXPECT_FALSE(sheet.modified()) << "an album that is not live sends no switch";

    sheet.setName(QStringLiteral(" \tTiệc cưới\t "));
    EXPECT_FALSE(sheet.modified()) << "the same name once trimmed";
    // The 7 days stay set through the name and PIN checks that follow. The sheet is thus already
    // modified, and there canSave() depends on the name or PIN being tried.
    sheet.setDays(7);
    EXPECT_TRUE(sheet.canSave());
    sheet.setName(QStringLiteral("   "));
    EXPECT_FALSE(sheet.canSave()) << "a blank name keeps Lưu off even with another change";
    // Trimming takes off spaces and tabs at the ends but not line breaks: the outer spaces go and
    // the newline stays.
    EXPECT_EQ(ui::AlbumEditState::trimmedName(QStringLiteral(" a\n ")), QStringLiteral("a\n"));

    sheet.setName(QStringLiteral("Tiệc cưới"));
    // Too short, too long, a letter, a trailing newline, and digits outside 0-9. A pattern ending
    // in $ would let the newline through, and one for Unicode digits would let the last through.
    for (const char* pin : {"123", "1234567", "12a4", "1234\n", "١٢٣٤"}) {
        sheet.setPin(QString::fromUtf8(pin));
        EXPECT_FALSE(sheet.canSave()) << pin;
    }
    for (const char* pin : {"4321", "12345", "123456"}) {
        sheet.setPin(QString::fromUtf8(pin));
        EXPECT_TRUE(sheet.canSave()) << pin;
    }

    remote.pin.reset();
    // Beginning again on the same sheet must drop the earlier edits: the 7 days and the typed PIN
    // are gone, or the last modified() check would not be false.
    sheet.begin(remote, selection, engine);
    EXPECT_FALSE(sheet.usePin());
    sheet.setUsePin(true);
    // Switching the PIN on with none set fills in four digits. The \A and \z anchors tie the match
    // to the whole text, which $ would not do before a final newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A[0-9]{4}\\z")).match(sheet.pin()).hasMatch())
        << sheet.pin().toStdString();
    EXPECT_TRUE(sheet.modified());
    sheet.setUsePin(false);
    EXPECT_FALSE(sheet.modified()) << "a PIN that is off and was never set sends nothing";
    EXPECT_FALSE(sheet.pin().isEmpty()) << "switching off keeps what was typed";
}

}  // namespace
}  // namespace velmora::test

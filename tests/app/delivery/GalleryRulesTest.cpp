/*
 * Checks the album rules that need no running service: reading dates, counting days left, building
 * service paths, accepting picture addresses and decoding replies. Several tests walk a table of
 * inputs, with a trace naming the entry that failed. The picture addresses also depend on an
 * environment variable holding the service's base address, which a small scope object sets and
 * puts back.
 */
#include "delivery/GalleryDates.h"
#include "delivery/GalleryImages.h"
#include "delivery/GalleryPaths.h"
#include "delivery/GalleryRecords.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace velmora {
namespace {

// The service's base URL for the scope.
class BaseURL {
public:
    // Both members are filled before the body runs, so they hold the state from before the
    // variable is overwritten.
    explicit BaseURL(const char* url)
        : m_previous(qgetenv("VELMORA_API")), m_was(qEnvironmentVariableIsSet("VELMORA_API")) {
        qputenv("VELMORA_API", url);
    }
    ~BaseURL() {
        // `qgetenv` returns an empty array both for an unset and for an empty variable, so the
        // flag is needed to put back the right one of the two.
        if (m_was) qputenv("VELMORA_API", m_previous);
        else qunsetenv("VELMORA_API");
    }

private:
    QByteArray m_previous;
    bool m_was;
};

TEST(GalleryRulesTest, ServiceDatesNeedAFractionOfASecond) {
    // One, three or six digits of fraction are read. A time zone and the seconds are needed as
    // well, and month 13 shows that the values are checked along with the layout.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"2024-05-01T10:20:30.123Z", true},
        {"2024-05-01T10:20:30.1Z", true},
        {"2024-05-01T10:20:30.123+07:00", true},
        {"2024-05-01T10:20:30.123456Z", true},
        {"2024-05-01T10:20:30Z", false},
        {"2024-05-01T10:20:30.123", false},
        {"2024-05-01", false},
        {"2024-05-01T10:20.123Z", false},
        {"2024-13-01T10:20:30.123Z", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gallery::serviceDate(c.text).has_value(), c.reads);
    }
    // 10:20:30.123 at +07:00 is 03:20:30.123 in UTC, so the offset is applied and the milliseconds
    // are kept.
    EXPECT_EQ(gallery::serviceDate("2024-05-01T10:20:30.123+07:00")->toUTC(),
              QDateTime(QDate(2024, 5, 1), QTime(3, 20, 30, 123), Qt::UTC));
    EXPECT_TRUE(gallery::serviceDateWithoutFraction("2024-05-01T10:20:30Z"));
}

TEST(GalleryRulesTest, DaysLeftRoundDownAndNeverGoBelowZero) {
    const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    // This format writes the milliseconds, so these dates have the fraction that `serviceDate`
    // needs.
    const auto at = [&](qint64 seconds) { return now.addSecs(seconds).toString(Qt::ISODateWithMs).toStdString(); };
    // 36 hours are one and a half days and give 1, and 23 hours give 0. Two days in the past also
    // give 0, not -2.
    EXPECT_EQ(gallery::daysLeft(at(36 * 3600), now), 1);
    EXPECT_EQ(gallery::daysLeft(at(23 * 3600), now), 0);
    EXPECT_EQ(gallery::daysLeft(at(-2 * 86400), now), 0);
    EXPECT_EQ(gallery::daysLeft(at(30 * 86400), now), 30);
    EXPECT_EQ(gallery::daysLeft("2025-03-05T12:00:00Z", now), 4) << "without a fraction still reads";
    // Text that is no date counts as no days left, the same answer as for an expired album.
    EXPECT_EQ(gallery::daysLeft("mai", now), 0);
}

TEST(GalleryRulesTest, PathsTakeOnlyPlainIds) {
    EXPECT_EQ(gallery::galleryPath("g-1_A", {"shares"}), "/v1/gallery/g-1_A/shares");
    // Characters such as /, ? and # would change where a path leads or end it early, and "%2F" is
    // a slash once decoded. Letters outside ASCII and the empty id are refused too.
    for (const char* id : {"a/../b", "..", ".", "a?b", "a#b", "a b", "a%2Fb", "ảnh", ""}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(gallery::isValidId(id));
        EXPECT_FALSE(gallery::galleryPath(id));
    }
    // The limit is 128 characters, itself included.
    EXPECT_TRUE(gallery::isValidId(std::string(128, 'x')));
    EXPECT_FALSE(gallery::isValidId(std::string(129, 'x')));
    // One bad id spoils the whole path: "s/1" leaves no text even though plain parts come before
    // and after it.
    EXPECT_FALSE(gallery::ServicePath("/v1/gallery").id("g1").word("shares").id("s/1").word("delete").text());
}

TEST(GalleryRulesTest, PicturesLoadOnlyOverSafeAddresses) {
    {
        BaseURL api("https://api.example.test");
        EXPECT_EQ(gallery::imageURL("https://cdn.example.test/t.jpg")->toString(),
                  QStringLiteral("https://cdn.example.test/t.jpg"));
        EXPECT_EQ(gallery::imageURL("/v1/g/g1/img/1/t?s=0")->toString(),
                  QStringLiteral("https://api.example.test/v1/g/g1/img/1/t?s=0"));
        // Here the service is on https, so plain http is refused even for this machine. An address
        // starting with two slashes names another host, so a leading slash alone does not make it
        // a path of the service.
        for (const char* refused : {"http://cdn.example.test/t.jpg", "http://127.0.0.1/t.jpg", "file:///etc/passwd",
                                    "t.jpg", "//evil.test/t.jpg", "javascript:alert(1)", "", "https://"}) {
            SCOPED_TRACE(refused);
            EXPECT_FALSE(gallery::imageURL(refused));
        }
    }
    // The first scope object ended with its block, so this one starts from the variable's earlier
    // state.
    BaseURL api("http://127.0.0.1:8080");
    EXPECT_TRUE(gallery::imageURL("http://127.0.0.1:8080/v1/g/g1/img/1/t?s=0")) << "the service is on this machine";
    EXPECT_EQ(gallery::loggableURL(QUrl("http://127.0.0.1:8080/v1/g/g1/img/1/t?s=0&p=1234")),
              QStringLiteral("http://127.0.0.1:8080/v1/g/g1/img/1/t?s=0&p=…"));
}

TEST(GalleryRulesTest, RepliesReadStrictly) {
    // A null `pin` reads as no PIN, and the unknown key `extra` is ignored.
    const auto remote = json::decode<gallery::Remote>(
        R"({"id":"g1","title":"A","link":"l","hearts":2,"count":3,"bytes":4,"createdAt":"c","expiresAt":"e",)"
        R"("pin":null,"faces":true,"extra":1})");
    ASSERT_TRUE(remote) << remote.error().message;
    EXPECT_EQ(remote->pin, std::nullopt);
    EXPECT_EQ(remote->faces, true);
    EXPECT_FALSE(json::decode<gallery::Remote>(R"({"id":"g1","title":"A","link":"l","hearts":"2","count":3,)"
                                               R"("bytes":4,"createdAt":"c","expiresAt":"e"})"))
        << "a required key of another type";
    EXPECT_FALSE(json::decode<gallery::Remote>(R"({"id":"g1","title":"A","link":"l","hearts":2,"count":3,)"
                                               R"("bytes":4,"createdAt":"c","expiresAt":"e","faces":"yes"})"))
        << "an optional key of another type";
    EXPECT_FALSE(json::decode<gallery::Share>(R"({"id":"s","link":"l","title":"t","i":[1],"count":1})"));
    EXPECT_FALSE(json::decode<gallery::GuestView>(R"({"photos":[]})")) << "hearts are required";
    EXPECT_EQ((gallery::TrashedPhoto{.galleryId = "g", .i = 12}.id()), "g-12");
    // The field left empty is dropped from the text instead of being written as null, and the keys
    // come out in alphabetical order.
    const NimbraUsage usage{1, 2, {}, 4};
    EXPECT_EQ(json::encode(usage).value(), R"({"fullMax":4,"max":2,"used":1})");
}

}  // namespace
}  // namespace velmora

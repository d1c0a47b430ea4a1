/*
 * Exercises what a live album form starts from: the options read back from the service, the rules
 * for a PIN, and the days an album may be kept. The fixture tests set or script the service's
 * reply, run the real request through the engine and compare the result with a whole Options
 * value. They call start() first, because the helper dereferences the engine. The PIN and
 * keep-days tests are plain functions on fixed values and need no service.
 */
#include "LiveShareFixture.h"
#include "delivery/AlbumKeep.h"
#include "delivery/LiveAlbumOptions.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Options = LiveAlbumOptions;

class LiveAlbumOptionsTest : public LiveShareFixture {
protected:
    // Blocks until the coroutine ends. The draw is fixed at 42, so a PIN made on the way is "0042"
    // in each comparison.
    Options remembered() {
        return QCoro::waitFor(Options::remembered(*engine, [] { return 42; }));
    }
    void answer(const nlohmann::json& reply) { service.call("POST", "/test/gallery/defaults", {{"reply", reply}}); }
};

TEST_F(LiveAlbumOptionsTest, RememberedOptionsFollowTheReplyAndFallBackToTheDefaults) {
    start();
    const Options plain;
    Options pinOnly;
    pinOnly.usePin = true;
    pinOnly.pin = "0042";  // the draw keeps its leading zeros
    Options week;
    week.days = 7;
    // The last two flags are faces, then requests: the album test below sets requests without
    // faces and expects false, true.
    Options everything{true, 3, true, "0042", true, true};
    const struct {
        nlohmann::json reply;
        Options want;
        const char* why;
    } cases[] = {
        {nlohmann::json::object(), plain, "nothing remembered"},
        {{{"pin", true}}, pinOnly, "a PIN option comes with a fresh PIN"},
        {{{"days", 7}, {"full", false}}, week, "switches that are false stay off"},
        {{{"days", 3}, {"full", true}, {"pin", true}, {"faces", true}, {"requests", true}}, everything, "all on"},
        {{{"days", "7"}, {"full", true}}, plain, "a wrong-typed key drops the whole reply"},
        {{{"faces", 1}}, plain, "a number is no boolean"},
        {{{"days", 7.5}}, plain, "days are whole"},
        {nullptr, plain, "null"},
        {nlohmann::json::array({1}), plain, "not an object"},
    };
    // The wrong-typed reply comes right after "all on", so options left over from the earlier case
    // would show up as a mismatch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        answer(c.reply);
        EXPECT_EQ(remembered(), c.want);
    }
}

TEST_F(LiveAlbumOptionsTest, RememberedOptionsNeverFail) {
    start(false);
    EXPECT_EQ(remembered(), Options{}) << "signed out";
    EXPECT_TRUE(service.requests("GET", "/v1/gallery/defaults").empty()) << "nothing is asked without a token";

    // With a token the request does go out, so each default from here on comes from a failed
    // reply. The dropped one would have carried 7 days and full, and no part of it may show.
    engine->setTokenOverride(token);
    service.script("GET", "/v1/gallery/defaults", 403, R"({"message":"x"})");
    EXPECT_EQ(remembered(), Options{});
    service.drop("GET", "/v1/gallery/defaults", 200, R"({"days":7,"full":true})", 5);
    EXPECT_EQ(remembered(), Options{});
    service.script("GET", "/v1/gallery/defaults", 200, "not json");
    EXPECT_EQ(remembered(), Options{});
}

TEST_F(LiveAlbumOptionsTest, AnAlbumMadeWithRememberIsWhatTheNextFormStartsFrom) {
    start();
    ASSERT_TRUE(QCoro::waitFor(
        engine->create("Cưới", {.full = true, .days = 14, .pin = "123456", .requests = true, .remember = true})));
    // The album got "123456", but the form gets the fixed draw: what carries over is that a PIN
    // was used.
    const Options next = remembered();
    EXPECT_EQ(next, (Options{true, 14, true, "0042", false, true})) << "the PIN itself is never remembered";
}

TEST(AlbumPin, FourToSixDigitsAndNothingElse) {
    for (const char* wrong : {"", "123", "1234567", "12a4", " 1234", "1234\n", "١٢٣٤"})
        EXPECT_FALSE(albumPin::valid(wrong)) << wrong;
    for (const char* right : {"1234", "12345", "123456", "0000"}) EXPECT_TRUE(albumPin::valid(right)) << right;
    EXPECT_EQ(albumPin::format(42), "0042");
    EXPECT_EQ(albumPin::format(0), "0000");
    EXPECT_EQ(albumPin::format(9999), "9999");
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(albumPin::valid(albumPin::random()));

    Options options;
    options.usePin = true;
    options.pin = "12";
    // pinToSend() hands out "12" although sendable() refuses it, so a caller has to ask sendable()
    // first.
    EXPECT_FALSE(options.sendable());
    EXPECT_EQ(options.pinToSend(), "12");
    options.usePin = false;
    EXPECT_TRUE(options.sendable()) << "a PIN that is off is not checked";
    EXPECT_EQ(options.pinToSend(), std::nullopt);
}

// A choice of d days fits when the limit is more than d * 24 + 12 hours away. At 180 hours 7 days
// just fails, and at 30 hours even one day, which needs over 36, is out. When choices are cut, the
// second member is 90, the longest of the full list.
TEST(AlbumKeep, ChoicesEndHalfADayBeforeTheLimit) {
    const Date now = Date::fromUnix(1'800'000'000);
    const auto in = [&](double hours) { return Date{now.secondsSince2001 + hours * 3600}; };
    const struct {
        std::optional<Date> limit;
        albumKeep::Fit want;
        const char* why;
    } cases[] = {
        {std::nullopt, {{1, 2, 3, 7, 14, 30, 60, 90}, std::nullopt}, "no limit"},
        {in(7 * 24 + 12), {{1, 2, 3}, 90}, "7 days then exactly 12 hours: strict"},
        {in(7 * 24 + 12.01), {{1, 2, 3, 7}, 90}, "just over"},
        {in(30), {{}, 90}, "nothing fits"},
        {in(91 * 24), {{1, 2, 3, 7, 14, 30, 60, 90}, std::nullopt}, "all fit: no longest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(albumKeep::choices(c.limit, now), c.want);
    }
    EXPECT_EQ(albumKeep::label(1), "1 ngày");
    EXPECT_EQ(albumKeep::label(14), "14 ngày");
}

}  // namespace
}  // namespace velmora::test

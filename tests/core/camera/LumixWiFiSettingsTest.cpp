/*
 * Checks how LumixWiFi turns a Lumix camera's raw setting strings into labels, value lists and
 * list positions, and how a connected remote loads, writes, steps and refreshes settings. The
 * first three tests feed literal input to static parsers and WiFiSetting helpers and need no
 * connection. The rest build a ConnectedRemote, which scripts the simulated camera's replies,
 * connects and runs the event loop until three settings are loaded. From there a test acts through
 * wifi, lets settle() run the loop, and compares the queries the camera recorded with what
 * settings() shows.
 */
#include "camera/LumixWiFiHarness.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::LumixWiFiHarness;
using Kind = LumixWiFi::State::Kind;

// Shutter and aperture values are logarithmic, in units of 1/256 stop. For shtrspeed, 2560/256 is
// 10 and 2^10 = 1024 is shown as the customary 1/1000, while 256/256 is 1, half a second, and is
// written in seconds. For focal the f-number is 2^(n/2): 768/256 is 3, giving 2.83 and F2.8.
// Malformed fractions such as 1/0 or 1/2/3 come back unchanged, and a word such as burst_h just
// gets a capital and a space.
TEST(LumixWiFiSettingLabels, FollowTheCamerasNotation) {
    const struct {
        const char* id;
        const char* value;
        const char* label;
    } cases[] = {
        {"shtrspeed", "3328/256", "1/8000"},
        {"shtrspeed", "2560/256", "1/1000"},
        {"shtrspeed", "512/256", "1/4"},
        {"shtrspeed", "256/256", "0.5\""},
        {"shtrspeed", "-1536/256", "60\""},
        {"shtrspeed", "bulb", "bulb"},
        {"focal", "768/256", "F2.8"},
        {"focal", "1024/256", "F4"},
        {"focal", "2560/256", "F32"},
        {"exposure", "0", "±0"},
        {"exposure", "-1/3", "-0.3"},
        {"exposure", "1", "+1.0"},
        {"exposure", "-14/3", "-4.7"},
        {"exposure", "1/0", "1/0"},
        {"exposure", "1/2/3", "1/2/3"},
        {"iso", "auto", "Auto"},
        {"iso", "800", "800"},
        {"whitebalance", "auto_warm", "AWBw"},
        {"whitebalance", "daylight", "Nắng"},
        {"whitebalance", "white_set2", "Tự đặt 2"},
        {"whitebalance", "color_temp1", "K1"},
        {"whitebalance", "underwater", "Underwater"},
        {"focusmode", "afs", "AFS"},
        {"drivemode", "burst_h", "Burst h"},
        {"quality", "raw_fine", "Raw fine"},
        {"quality", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LumixWiFi::label(c.id, c.value), c.label) << c.id << " " << c.value;

    // A setting that was never read has no current value, and its label is a dash instead of an
    // empty string.
    WiFiSetting unread{"iso", "ISO", std::nullopt, {"auto"}};
    EXPECT_EQ(unread.currentLabel(), "–");
}

TEST(LumixWiFiSettingValues, ListsAndPositions) {
    const auto shutter = LumixWiFi::fallbackValues("shtrspeed");
    // From -1536/256 to 3328/256 is 19 stops, so steps of a third give 19 * 3 + 1 = 58 entries. A
    // third is 85.33/256, and each entry is rounded from its exact position: -1451, then -1365.
    // Adding a rounded 85 each time would give -1366 and drift further.
    ASSERT_EQ(shutter.size(), 58u);
    EXPECT_EQ(std::vector(shutter.begin(), shutter.begin() + 3),
              (std::vector<std::string>{"-1536/256", "-1451/256", "-1365/256"}));
    EXPECT_EQ(std::vector(shutter.end() - 2, shutter.end()), (std::vector<std::string>{"3243/256", "3328/256"}));
    const auto exposure = LumixWiFi::fallbackValues("exposure");
    // -5 to +5 in thirds is 31 entries with zero in the middle, at index 15. Whole stops are
    // written as plain integers, the others as fractions.
    ASSERT_EQ(exposure.size(), 31u);
    EXPECT_EQ(exposure.front(), "-5");
    EXPECT_EQ(exposure[1], "-14/3");
    EXPECT_EQ(exposure[15], "0");
    EXPECT_EQ(LumixWiFi::fallbackValues("iso").size(), 29u);
    EXPECT_EQ(LumixWiFi::fallbackValues("whitebalance").size(), 16u);
    // The aperture range comes from the lens reply, so focal has no built-in list.
    EXPECT_TRUE(LumixWiFi::fallbackValues("focal").empty());

    const auto apertures = LumixWiFi::apertureValues("ok,1024/256,2560/256\r\n");
    // The limits are (2560 - 1024) / 256 = 6 stops apart, which gives 6 * 3 + 1 = 19 values; the
    // second is 1024 + 85.33, rounded to 1109.
    ASSERT_EQ(apertures.size(), 19u);
    EXPECT_EQ(apertures.front(), "1024/256");
    EXPECT_EQ(apertures[1], "1109/256");
    EXPECT_EQ(apertures.back(), "2560/256");
    EXPECT_EQ(LumixWiFi::apertureValues("ok,2560/256,1024/256"), apertures) << "limits in either order";
    // One bad part discards the whole reply: a missing second limit, a status other than ok, a
    // zero limit, text that is no number, or a limit far out of range. The last one matters
    // because the length of the list follows from the distance between the limits.
    for (const char* unusable : {"ok,1024/256", "err,1024/256,2560/256", "ok,0,2560/256", "ok,x,2", "ok,1,1e300"})
        EXPECT_TRUE(LumixWiFi::apertureValues(unusable).empty()) << unusable;

    // Numeric values take the nearest entry, so a value between two steps still has a position:
    // 2576 is 16 away from 2560 but 69 from 2645, hence index 0. Words need an exact match. An
    // unlisted word, an unread value or an empty list gives no index.
    const struct {
        std::optional<std::string> current;
        std::vector<std::string> values;
        std::optional<std::size_t> index;
    } positions[] = {
        {"2576/256", {"2560/256", "2645/256"}, 0},
        {"2640/256", {"2560/256", "2645/256"}, 1},
        {"afc", {"afs", "afc"}, 1},
        {"auto", {"100", "200"}, std::nullopt},
        {std::nullopt, {"100"}, std::nullopt},
        {"100", {}, std::nullopt},
    };
    for (const auto& c : positions) EXPECT_EQ((WiFiSetting{"x", "X", c.current, c.values}.currentIndex()), c.index);
}

TEST(LumixWiFiSettingValues, ReadsTheMenuAndAttributes) {
    // Values keep the order in which they first appear, so 200 stays ahead of 100 and its
    // repetition adds nothing. Skipped are the getinfo item, the empty value, the tag that merely
    // starts with "item", the attribute that merely ends in cmd_mode, and the unclosed last tag.
    const std::string menu =
        "<camrply><result>ok</result><menuset><titlelist>"
        "<item id=\"a\" cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"200\"/>"
        "<item cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"100\">"
        "<item cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"200\">"
        "<item cmd_mode=\"getinfo\" cmd_type=\"iso\" cmd_value=\"400\">"
        "<item cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"\">"
        "<items cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"800\">"
        "<item xcmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"1600\">"
        "<item cmd_mode=\"setsetting\" cmd_type=\"focusmode\" cmd_value=\"mf\">"
        "<item cmd_mode=\"setsetting\" cmd_type=\"iso\" cmd_value=\"3200\"";  // never closed
    EXPECT_EQ(LumixWiFi::menuValues(menu),
              (std::map<std::string, std::vector<std::string>>{{"iso", {"200", "100"}}, {"focusmode", {"mf"}}}));
    // A megabyte of opening brackets contains no item, and the parser has to get through it to an
    // empty map.
    EXPECT_TRUE(LumixWiFi::menuValues(std::string(1 << 20, '<')).empty());

    EXPECT_EQ(LumixWiFi::attribute("iso", "<settingvalue iso=\"auto\">"), "auto");
    // A plain substring search would stop at miso and return 1. The empty result means the
    // attribute is there without a value, which differs from nullopt for one that is absent or
    // whose quote is never closed.
    EXPECT_EQ(LumixWiFi::attribute("iso", "<s miso=\"1\" iso=\"\">"), "") << "only at a word boundary";
    EXPECT_EQ(LumixWiFi::attribute("iso", "<s iso=\"open"), std::nullopt);
    // Read as a pattern, the dot would match the x in axb.
    EXPECT_EQ(LumixWiFi::attribute("a.b", "<s axb=\"1\">"), std::nullopt) << "the name is literal";
}

// A connected remote whose camera knows a few settings.
struct ConnectedRemote : LumixWiFiHarness {
    // The replies have to be scripted before connect(), because loading begins with the
    // connection. GoogleTest's ASSERT macros cannot be used in a constructor, so the outcome is
    // kept in loaded and the tests assert it first.
    ConnectedRemote() {
        camera.script("mode=getinfo&type=allmenu",
                      {"<camrply><result>ok</result>"
                       "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2560/256\"/>"
                       "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2645/256\"/></camrply>"});
        camera.script("mode=getinfo&type=lens", {"ok,1024/256,2560/256"});
        camera.setValue("shtrspeed", "2560/256");
        camera.setValue("focal", "1024/256");
        camera.setValue("iso", "auto");
        wifi.connect();
        loaded = settle([&] { return wifi.settings().size() == 3; });
    }
    std::size_t reads() const { return camera.count("mode=getsetting"); }
    bool loaded = false;
};

TEST(LumixWiFiSettings, LoadsTheMenuThenReadsEverySettingInCatalogOrder) {
    ConnectedRemote remote;
    ASSERT_TRUE(remote.loaded);
    const auto& settings = remote.wifi.settings();
    EXPECT_EQ(settings[0], (WiFiSetting{"shtrspeed", "Tốc độ", "2560/256", {"2560/256", "2645/256"}}));
    EXPECT_EQ(settings[1].id, "focal");
    EXPECT_EQ(settings[1].values.size(), 19u) << "the lens reply replaces the menu's apertures";
    EXPECT_EQ(settings[1].currentLabel(), "F4");
    // The scripted menu has no iso entries, so the built-in list fills in.
    EXPECT_EQ(settings[2], (WiFiSetting{"iso", "ISO", "auto", LumixWiFi::fallbackValues("iso")}));
    // The log names the settings alphabetically, while settings() follows the catalog and has
    // shtrspeed ahead of focal.
    EXPECT_TRUE(remote.logged("Wi-Fi: thông số đọc được từ menu máy: focal(19) shtrspeed(2)"));
    // Each catalog entry is read, even those for which the camera has no value; these are then
    // left out of settings().
    EXPECT_EQ(remote.reads(), LumixWiFi::catalog().size());
}

TEST(LumixWiFiSettings, SetShowsTheValueAtOnceThenWhatTheCameraReports) {
    ConnectedRemote remote;
    ASSERT_TRUE(remote.loaded);
    remote.wifi.set("shtrspeed", "2645/256");
    // The loop has not run since set(), so this value cannot have come from the camera.
    EXPECT_EQ(remote.wifi.settings()[0].current, "2645/256");
    ASSERT_TRUE(remote.settle([&] { return remote.reads() == 12; }));
    // The condition never holds, so the loop runs for the whole second.
    remote.settle([] { return false; }, std::chrono::seconds(1));
    EXPECT_TRUE(remote.camera.count("mode=setsetting&type=shtrspeed&value=2645%2F256"));
    EXPECT_EQ(remote.camera.value("shtrspeed"), "2645/256");

    // The camera refuses and keeps its value: the error is logged and the confirming read restores it.
    remote.camera.script("mode=setsetting&type=iso", {"<camrply><result>err_reject</result></camrply>"});
    remote.wifi.set("iso", "-1/3");
    EXPECT_EQ(remote.wifi.settings()[2].current, "-1/3");
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.settings()[2].current == "auto"; }));
    // The minus sign is percent-encoded along with the slash.
    EXPECT_TRUE(remote.camera.count("mode=setsetting&type=iso&value=%2D1%2F3"));
    EXPECT_EQ(remote.texts(true), (std::vector<std::string>{"Wi-Fi: iso=-1/3 → err_reject"}));
}

TEST(LumixWiFiSettings, StepClampsToTheListAndSetNeedsAConnection) {
    ConnectedRemote remote;
    ASSERT_TRUE(remote.loaded);
    // The list has two entries and the current one is the first. A step of -1 stays at index 0 and
    // still sends a write; a step of 5 stops at index 1.
    remote.wifi.step("shtrspeed", -1);
    remote.wifi.step("shtrspeed", 5);
    remote.wifi.step("quality", 1);  // not listed
    remote.settle([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(remote.camera.count("mode=setsetting&type=shtrspeed&value="), 2u);
    const auto queries = remote.camera.queries();
    std::vector<std::string> writes;
    for (const auto& query : queries)
        if (query.starts_with("mode=setsetting&type=shtrspeed")) writes.push_back(query);
    EXPECT_EQ(writes, (std::vector<std::string>{"mode=setsetting&type=shtrspeed&value=2560%2F256",
                                                "mode=setsetting&type=shtrspeed&value=2645%2F256"}));

    remote.wifi.disconnect();
    // Counted after disconnect(), so that only requests caused by the next two calls could change
    // the number.
    const auto sent = remote.camera.queries().size();
    remote.wifi.set("shtrspeed", "2560/256");
    remote.wifi.step("shtrspeed", 1);
    remote.settle();
    EXPECT_EQ(remote.camera.queries().size(), sent);
}

TEST(LumixWiFiSettings, WatchersRefreshEveryFourSecondsWhileConnected) {
    ConnectedRemote remote;
    ASSERT_TRUE(remote.loaded);
    const auto start = remote.reads();
    // Watchers are counted, not switched on and off: two joins and one leave keep the refresh
    // running.
    remote.wifi.watchSettings(true);
    remote.wifi.watchSettings(true);
    remote.wifi.watchSettings(false);
    ASSERT_TRUE(remote.settle([&] { return remote.reads() == start + 3; }, std::chrono::seconds(4)))
        << "one watcher left: a refresh of the three shown settings after 4 s";

    // The last watcher leaves during the wait: one more refresh runs, then the loop ends.
    remote.settle([] { return false; }, std::chrono::seconds(2));
    remote.wifi.watchSettings(false);
    // The count stops at zero. If it went to -1, the next join would bring it only to 0.
    remote.wifi.watchSettings(false);
    EXPECT_EQ(remote.wifi.settingsWatchers(), 0);
    remote.settle([] { return false; }, std::chrono::seconds(60));
    // Two refreshes of three settings each since start.
    EXPECT_EQ(remote.reads(), start + 6);

    // After a disconnect a cancelled wait refreshes nothing.
    remote.wifi.watchSettings(true);
    remote.wifi.disconnect();
    remote.settle([] { return false; }, std::chrono::seconds(60));
    EXPECT_EQ(remote.reads(), start + 6);
}

}  // namespace
}  // namespace velmora

/*
 * Checks how MonitorTools is read from and written to UserDefaults, and what image work a set of
 * tools asks for. The value is one JSON object under one key, whichever use saves it. Loading
 * takes that object whole or falls back to defaults, where an older histogram switch still has a
 * say. The tests store text with one part cut or replaced and compare the result with a value
 * built in code. The store is shared, so the fixture removes both keys before and after each test.
 */
#include "camera/MonitorTools.h"

#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using Use = CameraUse::RemoteUse;

class MonitorToolsTest : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        UserDefaults::shared().remove(MonitorTools::kKey);
        UserDefaults::shared().remove(MonitorTools::kLegacyHistogramKey);
    }
    static void store(const std::string& text) { UserDefaults::shared().setString(MonitorTools::kKey, text); }

    // A complete stored value with all 13 members. The tests search it for exact pieces in order
    // to cut or replace them, so its spelling, without spaces, matters.
    static constexpr const char* kEveryMember =
        R"({"histogram":false,"waveform":true,"parade":true,"vectorscope":false,"falseColor":false,"zebra":true,)"
        R"("zebraLevel":80,"peaking":false,"lut":"0123456789abcdef","desqueeze":1.33,"guide":"1:1","grid":true,)"
        R"("centre":true})";
};

TEST_F(MonitorToolsTest, LoadFallsBackToTheDefaultsAsAWhole) {
    // Holds the same settings as kEveryMember, so a change to one needs the same change to the
    // other.
    MonitorTools stored;
    stored.waveform = stored.parade = stored.zebra = stored.grid = stored.centre = true;
    stored.zebraLevel = 80;
    stored.lut = "0123456789abcdef";
    stored.desqueeze = 1.33;
    stored.guide = "1:1";

    MonitorTools histogramOnly;
    histogramOnly.histogram = true;
    MonitorTools fresh;

    std::string withoutCentre = kEveryMember;
    // The counts are the lengths of the texts searched for: 14 characters here and 12 for the
    // zebra member below. The comma in front of `centre` goes too, which leaves valid JSON, so it
    // is the missing member that is tested and not a syntax error.
    withoutCentre.erase(withoutCentre.find(R"(,"centre":true)"), 14);
    std::string zebraAsText = kEveryMember;
    zebraAsText.replace(zebraAsText.find(R"("zebra":true)"), 12, R"("zebra":"on")");

    const struct {
        std::optional<std::string> stored;
        std::optional<std::string> legacy;  // "remoteHistogram" as the settings file keeps it
        MonitorTools want;
        const char* why;
    } cases[] = {
        {std::nullopt, std::nullopt, histogramOnly, "nothing stored: the histogram on, everything else off"},
        {std::nullopt, "false", fresh, "the older switch turned the histogram off"},
        {std::nullopt, "true", histogramOnly, "the older switch on"},
        {std::nullopt, "sometimes", histogramOnly, "the older switch holding a text counts as absent"},
        {kEveryMember, "false", stored, "a whole stored value wins over the older switch"},
        {withoutCentre, std::nullopt, histogramOnly, "one missing member gives the defaults, not a part"},
        {zebraAsText, std::nullopt, histogramOnly, "a member of the wrong type fails the whole value"},
        {"[1, 2]", std::nullopt, histogramOnly, "not an object"},
        {"{not json", std::nullopt, histogramOnly, "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture clears once for the whole table, so each row first removes what the row
        // before it stored.
        clear();
        if (c.stored) store(*c.stored);
        // The switch is written as text: "false" and "true" are read as a boolean, while
        // "sometimes" is not.
        if (c.legacy) UserDefaults::shared().setString(MonitorTools::kLegacyHistogramKey, *c.legacy);
        EXPECT_EQ(MonitorTools::load(Use::Control), c.want);
        EXPECT_EQ(MonitorTools::load(Use::Trial), c.want) << "both uses read the same key";
        // A row that stores a value has the key from the start, so only the others can show a
        // write by load.
        if (!c.stored) {
            EXPECT_FALSE(UserDefaults::shared().contains(MonitorTools::kKey)) << "load never writes";
        }
    }
}

TEST_F(MonitorToolsTest, AbsentTextsAreLeftOutAndNullReadsAsAbsent) {
    MonitorTools tools;
    tools.vectorscope = true;
    tools.save(Use::Trial);
    const auto stored = UserDefaults::shared().json(MonitorTools::kKey);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains("lut"));
    EXPECT_FALSE(stored->contains("guide"));
    // The 13 members less `lut` and `guide`.
    EXPECT_EQ(stored->size(), 11u);
    // The round trip also shows that the two members left out come back as absent.
    EXPECT_EQ(MonitorTools::load(Use::Control), tools) << "saved for test shots, read for control";

    std::string withNull = kEveryMember;
    // One value covers both forms of absence: `lut` becomes null and `guide` is cut out. Unlike a
    // missing `centre`, neither makes the load fall back to the defaults. The lengths are again
    // those of the texts searched for, 24 and 14.
    withNull.replace(withNull.find(R"("lut":"0123456789abcdef")"), 24, R"("lut":null)");
    withNull.erase(withNull.find(R"(,"guide":"1:1")"), 14);
    store(withNull);
    const MonitorTools read = MonitorTools::load(Use::Control);
    EXPECT_EQ(read.lut, std::nullopt);
    EXPECT_EQ(read.guide, std::nullopt);
    EXPECT_TRUE(read.waveform) << "the rest of the value is kept";

    // JSON has no number for infinity, so this value cannot be written, and the load that follows
    // still finds the text stored above.
    tools.desqueeze = std::numeric_limits<double>::infinity();
    tools.save(Use::Control);
    EXPECT_EQ(MonitorTools::load(Use::Control), read) << "a value that cannot be stored leaves the stored one";
}

TEST_F(MonitorToolsTest, TheAidsAndScopesItNeeds) {
    const auto with = [](auto change) {
        MonitorTools tools;
        change(tools);
        return tools;
    };
    // Parade only changes the form of the waveform, so it asks for no scopes until the waveform is
    // on as well. Somewhere between 1.0005 and 1.33 a desqueeze begins to count as an aid.
    const struct {
        MonitorTools tools;
        bool aids;
        bool scopes;
        std::optional<double> zebra;
        const char* why;
    } cases[] = {
        {MonitorTools{}, false, false, std::nullopt, "nothing on"},
        {with([](auto& t) { t.desqueeze = 1.0005; }), false, false, std::nullopt, "1.0005 is no desqueeze"},
        {with([](auto& t) { t.desqueeze = 1.33; }), true, false, std::nullopt, "1.33 is"},
        {with([](auto& t) { t.zebraLevel = 80; }), false, false, std::nullopt, "a level without zebra is no aid"},
        {with([](auto& t) { t.zebra = true, t.zebraLevel = 80; }), true, false, 0.8, "zebra at 80 % is 0.8"},
        {with([](auto& t) { t.lut = "0123456789abcdef"; }), true, false, std::nullopt, "a LUT"},
        {with([](auto& t) { t.falseColor = true; }), true, false, std::nullopt, "false colour"},
        {with([](auto& t) { t.peaking = true; }), true, false, std::nullopt, "peaking"},
        {with([](auto& t) { t.histogram = t.parade = t.grid = t.centre = true, t.guide = "1:1"; }), false, false,
         std::nullopt, "histogram, parade alone and the guides cost no image work"},
        {with([](auto& t) { t.waveform = true; }), false, true, std::nullopt, "the waveform"},
        {with([](auto& t) { t.vectorscope = true; }), false, true, std::nullopt, "the vectorscope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.tools.needsAids(), c.aids);
        EXPECT_EQ(c.tools.needsScopes(), c.scopes);
        // The level is handed on as a fraction, 80 becoming 0.8, and only while zebra itself is
        // on; a level alone leaves it empty.
        EXPECT_EQ(c.tools.aids().zebra, c.zebra);
    }
    // 9 / 16 is exactly 0.5625 in binary, so plain equality works here. A text that is not in the
    // table gives no ratio.
    EXPECT_EQ(MonitorTools::guideRatio("9:16"), 0.5625);
    EXPECT_EQ(MonitorTools::guideRatio("3:2"), std::nullopt);
}

}  // namespace
}  // namespace velmora::ui

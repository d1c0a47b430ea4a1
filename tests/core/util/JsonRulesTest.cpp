/*
 * Pins down the rules for turning values into JSON and back. Sample reads its fields tolerantly
 * through json::read, Strict demands them through json::require, and Holder nests one of each to
 * show how far a failure spreads. Further tests cover number formatting, non-finite values,
 * identifiers, dates and maps, and the limits on depth and value count that json::parse applies to
 * hostile text. Failures are returned, not thrown, so the tests look at the result and its
 * message.
 */
#include "util/Json.h"
#include "util/JsonBudget.h"

#include "HostileFiles.h"

#include <gmock/gmock.h>

#include <limits>

namespace velmora {
namespace {

using json::Json;

// The scalar and list defaults differ from zero, false and empty, so a field that kept its default
// can be told from one that was cleared.
struct Sample {
    double level = 0.5;
    int count = 3;
    bool on = true;
    std::string name = "x";
    std::optional<double> limit;
    std::vector<int> values{1, 2};
    friend bool operator==(const Sample&, const Sample&) = default;
};

void to_json(Json& j, const Sample& s) {
    json::write(j, "level", s.level);
    json::write(j, "count", s.count);
    json::write(j, "on", s.on);
    json::write(j, "name", s.name);
    json::write(j, "limit", s.limit);
    json::write(j, "values", s.values);
}

void from_json(const Json& j, Sample& s) {
    json::read(j, "level", s.level);
    json::read(j, "count", s.count);
    json::read(j, "on", s.on);
    json::read(j, "name", s.name);
    json::read(j, "limit", s.limit);
    json::read(j, "values", s.values);
}

struct Strict {
    double x = 0;
    std::optional<std::string> tag;
    friend bool operator==(const Strict&, const Strict&) = default;
};

void to_json(Json& j, const Strict& s) {
    json::write(j, "x", s.x);
    json::write(j, "tag", s.tag);
}

void from_json(const Json& j, Strict& s) {
    // Unlike json::read, a failed require fails the record: x must be present and readable, while
    // tag may be null but not of another kind.
    json::require(j, "x", s.x);
    json::require(j, "tag", s.tag);
}

struct Holder {
    // Differs from the default x of 0 in Strict, so a test can see that the holder's own value was
    // kept and not a newly made Strict.
    Strict strict{7, {}};
    Sample sample;
    friend bool operator==(const Holder&, const Holder&) = default;
};

void to_json(Json& j, const Holder& h) {
    json::write(j, "strict", h.strict);
    json::write(j, "sample", h.sample);
}

void from_json(const Json& j, Holder& h) {
    json::read(j, "strict", h.strict);
    json::read(j, "sample", h.sample);
}

// A whole real loses its fraction, so 100.0 is written as 100, while 1e300 is written with an
// exponent. Negative zero is written as 0, and the comparison still holds because -0.0 equals 0.0.
TEST(JsonRules, WholeRealsHaveNoFractionAndRealsRoundTrip) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0, "1"},        {100.0, "100"}, {-0.0, "0"},
        {-3.0, "-3"},      {0.1, "0.1"},   {0.44000000000000006, "0.44000000000000006"},
        {1e300, "1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto text = json::dump(json::writeReal(c.value));
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);
        double back = 0;
        ASSERT_TRUE(json::readReal(*json::parse(*text), back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(JsonRules, NonFiniteNumbersFailTheWrite) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        Sample sample;
        sample.level = bad;
        EXPECT_FALSE(json::encode(sample)) << bad;
        // Made finite again, so the failure below can come only from the optional.
        sample.level = 0;
        sample.limit = bad;
        EXPECT_FALSE(json::encode(sample)) << "optional " << bad;
    }
}

TEST(JsonRules, ReplacingNonFiniteWritesNullThatReadsAsTheDefault) {
    Sample sample;
    sample.level = std::numeric_limits<double>::quiet_NaN();
    sample.limit = std::numeric_limits<double>::infinity();
    std::optional<std::string> text;
    {
        // The replacement lasts as long as this object lives, which is why the text is declared
        // outside the block and the same sample fails to encode after it.
        json::ReplacingNonFinite replacing;
        text = json::encode(sample).value_or("");
        // Counts the values replaced: level and limit.
        EXPECT_EQ(replacing.replaced(), 2);
    }
    EXPECT_EQ(*text, R"({"count":3,"level":null,"limit":null,"name":"x","on":true,"values":[1,2]})");
    // The null level falls back to 0.5 and the null limit reads as absent, which together give
    // back an untouched Sample.
    EXPECT_EQ(*json::decode<Sample>(*text), Sample{}) << "null reads as the field's default";
    EXPECT_FALSE(json::encode(sample)) << "outside the scope the rule holds again";
}

TEST(JsonRules, TextKeyedMapsReadWhole) {
    using Map = std::map<std::string, std::vector<int>>;
    const Map value{{"a", {1}}, {"b", {}}};
    EXPECT_EQ(*json::toJson(value), Json::parse(R"({"a":[1],"b":[]})"));
    EXPECT_EQ(*json::fromJson<Map>(Json::parse(R"({"a":[1],"b":[]})")), value);
    // A map takes no partial result: the good list under "a" is lost with the bad value under "b",
    // so no caller mistakes half a map for a whole one.
    EXPECT_FALSE(json::fromJson<Map>(Json::parse(R"({"a":[1],"b":"x"})"))) << "one bad value fails the map";
    EXPECT_FALSE(json::fromJson<Map>(Json::parse("[]")));
}

TEST(JsonRules, AbsentOptionalsAreLeftOut) {
    Sample sample;
    EXPECT_FALSE(json::toJson(sample)->contains("limit"));
    sample.limit = 2.5;
    EXPECT_EQ(json::toJson(sample)->at("limit"), 2.5);
}

TEST(JsonRules, TolerantReadKeepsDefaultsFieldByField) {
    const struct {
        const char* text;
        // The designated initializers name only what the text changes; the other members keep the
        // defaults of Sample. The integer 3000000000 lies above the int maximum of 2147483647, so
        // count stays 3.
        Sample want;
        const char* why;
    } cases[] = {
        {R"({})", Sample{}, "missing keys keep defaults"},
        {R"({"level": null, "count": null})", Sample{}, "null keeps defaults"},
        {R"({"level": "high", "count": 2.5, "on": 1, "name": 4})", Sample{}, "wrong kinds keep defaults"},
        {R"({"count": 4.0})", Sample{.count = 4}, "a whole real reads as an integer"},
        {R"({"count": 3000000000})", Sample{}, "an integer out of range is unreadable"},
        {R"({"values": [1, "2"]})", Sample{}, "one bad element fails the whole list"},
        {R"({"limit": "x", "level": 2})", Sample{.level = 2}, "an unreadable optional is absent"},
        {R"({"unknown": 1, "name": "y"})", Sample{.name = "y"}, "unknown keys are ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto decoded = json::decode<Sample>(c.text);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, c.want);
    }
}

TEST(JsonRules, OnlyANonObjectFailsATolerantRecord) {
    // Null fails here although a null field merely keeps its default: the record itself has to be
    // an object.
    for (const char* text : {"[]", "3", "\"x\"", "null", "true"}) EXPECT_FALSE(json::decode<Sample>(text)) << text;
    EXPECT_FALSE(json::decode<Sample>("{not json"));
}

TEST(JsonRules, StrictRecordFailsOnlyItsOwnFieldInsideATolerantOne) {
    const auto holder = json::decode<Holder>(R"({"strict": {"tag": "a"}, "sample": {"name": "kept"}})");
    ASSERT_TRUE(holder);
    // The tag "a" was readable but is not kept: the strict record is taken whole or not at all.
    EXPECT_EQ(holder->strict, (Strict{7, {}})) << "missing x fails the strict record, which keeps its default";
    EXPECT_EQ(holder->sample.name, "kept");

    EXPECT_FALSE(json::decode<Strict>(R"({"tag": "a"})"));
    EXPECT_FALSE(json::decode<Strict>(R"({"x": 1, "tag": 3})")) << "a present optional must read";
    EXPECT_EQ(*json::decode<Strict>(R"({"x": 1, "tag": null})"), (Strict{1, {}}));
}

TEST(JsonRules, IdentifiersWriteUpperAndReadEitherCase) {
    const auto id = *Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    EXPECT_EQ(json::Codec<Uuid>::write(id), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    Uuid back;
    EXPECT_TRUE(json::Codec<Uuid>::read(Json("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), back));
    EXPECT_EQ(back, id);
    // The same digits without hyphens are refused, so only the grouped form is read.
    EXPECT_FALSE(json::Codec<Uuid>::read(Json("E621E1F8C36C495A93FC0C247A3E6E5F"), back));
}

TEST(JsonRules, TextNestedBeyondTheCapIsRefusedWhileItIsParsed) {
    const struct {
        std::string text;
        const char* why;
    } refused[] = {
        {test::deeplyNested(100'000, false, "basic"), "100,000 objects under a known key"},
        {test::deeplyNested(100'000, true, "basic"), "100,000 arrays under a known key"},
        {test::deeplyNested(100'000, false), "100,000 objects at the top"},
        {test::deeplyNested(100'000, true), "100,000 arrays at the top"},
        {test::deeplyNested(json::kMaxDepth + 1, false), "one level too deep"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const auto parsed = json::parse(c.text);
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.error().message, testing::HasSubstr("nested deeper than 64 levels"));
    }
    EXPECT_TRUE(json::parse(test::deeplyNested(json::kMaxDepth, false))) << "the cap itself is allowed";
    EXPECT_TRUE(json::parse(test::deeplyNested(json::kMaxDepth, true))) << "arrays count as objects do";
}

TEST(JsonRules, TextOfMoreValuesThanTheBudgetIsRefusedWhileItIsParsed) {
    // Builds an array of count copies: "0" three times gives [0,0,0]. The comma goes before each
    // copy but the first.
    const auto repeated = [](const std::string& value, std::size_t count) {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + value;
        return text + "]";
    };
    // A thousand elements and the array around them make 1001 values, one more than the budget
    // allows.
    const std::size_t budget = 1000;
    const struct {
        std::string text;
        const char* why;
    } refused[] = {
        {repeated("{}", budget), "empty objects: two bytes each, far more in memory"},
        {repeated("[]", budget), "empty arrays"},
        {repeated("0", budget), "numbers"},
        {"{\"a\":" + repeated("\"\"", budget) + "}", "texts under a key"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const auto parsed = json::parse(c.text, budget);
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.error().message, testing::HasSubstr("more than 1000 values"));
        EXPECT_TRUE(json::parse(c.text)) << "no budget, no limit";
    }
    // 999 objects and the outer array come to exactly 1000, so the budget itself is still allowed.
    EXPECT_TRUE(json::parse(repeated("{}", budget - 1), budget)) << "the outer array counts too";
}

TEST(JsonRules, MalformedTextSaysWhy) {
    // In turn: a word JSON does not have, a number too large for a double, the same by sheer
    // length, an object left open, and no text at all.
    const std::vector<std::string> texts{"{\"a\": NaN}", "{\"a\": 1e400}", "{\"a\": " + std::string(100'000, '9') + "}",
                                         "{\"a\": 1", ""};
    for (const std::string& text : texts) {
        // Cut short so the trace does not print 100,000 digits.
        SCOPED_TRACE(text.substr(0, 20));
        const auto parsed = json::parse(text);
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.error().message, testing::StartsWith("JSON parse failed: "));
        // Something has to follow the prefix, so the message holds a reason and not just the fact
        // of the failure.
        EXPECT_GT(parsed.error().message.size(), std::string("JSON parse failed: ").size());
    }
}

TEST(JsonRules, DatesAreSecondsSince2001) {
    // 978307200 is the Unix time of the start of 2001 in UTC, so 12.5 seconds later is stored as
    // 12.5.
    const Date date = Date::fromUnix(978307200 + 12.5);
    EXPECT_EQ(json::Codec<Date>::write(date), 12.5);
    EXPECT_EQ(*json::dump(json::Codec<Date>::write(Date{86400})), "86400");
}

}  // namespace
}  // namespace velmora

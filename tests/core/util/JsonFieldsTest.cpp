/*
 * Runs two sample records through the field lists that json::readFields and json::writeFields
 * walk. Loose reads tolerantly, giving each field its own rule for missing or unreadable values;
 * Firm reads strictly and stops at the first field that fails. The tests decode a stored text and
 * encode the result again, so one comparison covers both directions. A last test applies the same
 * write rules to single values outside a record.
 */
#include "util/JsonFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using json::Json;

// A number stored as text, the way a record may store one field in another form.
struct NumberText {
    // stoll stops at the first character that is no digit, so the length it used must match the
    // whole text: "12x" uses 2 of 3 and is refused. Text without a number, or one too large for
    // long long, throws and also counts as unreadable.
    static bool read(const Json& j, long long& out) {
        if (!j.is_string()) return false;
        try {
            std::size_t used = 0;
            out = std::stoll(j.get<std::string>(), &used);
            return used == j.get_ref<const std::string&>().size();
        } catch (const std::exception&) {
            return false;
        }
    }
    static Json write(long long value) { return std::to_string(value); }
};

struct Loose {
    Uuid id = Uuid::random();
    double level = 0.5;
    double fresh = 0.5;  // stored as 0 by documents older than its default
    double renamed = 0.5;
    std::optional<double> limit;
    long long count = 7;

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        // A missing or unreadable id is made from the stored text instead of keeping the random
        // default, so reading the same document twice gives the same id.
        visit("id", &Loose::id, fields::derivedId);
        visit("level", &Loose::level);
        visit("fresh", &Loose::fresh, fields::missingAs(0.0));
        // The rules apply in turn: the field's own key, then "old", then 0.25. The member's
        // default of 0.5 is not what a document without both keys gets.
        visit("renamed", &Loose::renamed, fields::legacyKey("old"), fields::missingAs(0.25));
        visit("limit", &Loose::limit);
        visit("count", &Loose::count, fields::storedAs<NumberText>);
    }
};

// The Json library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of the record.
void to_json(Json& j, const Loose& l) { json::writeFields(j, l); }
void from_json(const Json& j, Loose& l) { json::readFields(j, l); }

struct Firm {
    std::string name;
    std::optional<std::string> note;
    std::optional<std::string> link;  // a reply may carry anything here
    long long count = 0;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("name", &Firm::name);
        visit("note", &Firm::note);
        // A link of the wrong kind, such as the number 5, reads as absent here, while the same
        // value in note fails the whole record.
        visit("link", &Firm::link, fields::lenient);
        visit("count", &Firm::count, fields::storedAs<NumberText>);
    }
};

void to_json(Json& j, const Firm& f) { json::writeFields(j, f); }
void from_json(const Json& j, Firm& f) { json::readFields(j, f); }

TEST(JsonFields, TolerantRulesReadEachFieldByItsOwnRule) {
    const struct {
        const char* stored;
        const char* written;
        const char* why;
    } cases[] = {
        {R"({"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","level":2,"fresh":0.75,)"
         R"("renamed":0.125,"limit":3.5,"count":"12"})",
         R"({"count":"12","fresh":0.75,"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","level":2,)"
         R"("limit":3.5,"renamed":0.125})",
         "every key stored"},
        {R"({"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01"})",
         R"({"count":"7","fresh":0,"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","level":0.5,"renamed":0.25})",
         "missing keys: the default, or the value the rule gives"},
        {R"({"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","old":0.375,"level":"high","limit":"low","count":12})",
         R"({"count":"7","fresh":0,"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","level":0.5,"renamed":0.375})",
         "the older key stands in; unreadable values keep the default; an absent optional is left out"},
        {R"({"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","old":0.375,"renamed":0.625})",
         R"({"count":"7","fresh":0,"id":"5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5B01","level":0.5,"renamed":0.625})",
         "the field's own key comes before the older one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto read = json::decode<Loose>(c.stored);
        ASSERT_TRUE(read);
        // Objects keep their keys sorted, so the expected text is in alphabetical order, not in
        // the order of forEachField.
        EXPECT_EQ(json::encode(*read), c.written);
    }
    // Each Loose starts with a random id, so two equal ids can only come from the derivation.
    const auto first = json::decode<Loose>(R"({"level":1})");
    const auto second = json::decode<Loose>(R"({"level":1})");
    const auto other = json::decode<Loose>(R"({"level":2})");
    EXPECT_EQ(first->id, second->id) << "an id derived from the same text";
    EXPECT_NE(first->id, other->id);
    EXPECT_EQ(json::decode<Loose>(R"({"id":"nonsense"})")->id, json::decode<Loose>(R"({"id":"nonsense"})")->id)
        << "an unreadable id is derived too";
}

TEST(JsonFields, StrictRecordsFailOnTheFirstFieldThatDoesNotRead) {
    const struct {
        const char* stored;
        const char* result;  // the written record, or the error
    } cases[] = {
        {R"({"name":"a","note":"n","link":"l","count":"3"})", R"({"count":"3","link":"l","name":"a","note":"n"})"},
        {R"({"name":"a","note":null,"link":5,"count":"3"})", R"({"count":"3","name":"a"})"},
        {R"({"name":"a","count":"3"})", R"({"count":"3","name":"a"})"},
        {R"({"note":"n","count":"3"})", R"(JSON read failed: missing key "name")"},
        {R"({"name":"a","note":4,"count":"3"})", R"(JSON read failed: unreadable key "note")"},
        {R"({"name":"a"})", R"(JSON read failed: missing key "count")"},
        {R"({"name":"a","count":3})", R"(JSON read failed: unreadable key "count")"},
        {R"([1])", "JSON read failed: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto read = json::decode<Firm>(c.stored);
        // One column serves both outcomes: the encoded record on success, the error's message on
        // failure.
        EXPECT_EQ(read ? json::encode(*read).value() : read.error().message, c.result);
    }
}

TEST(JsonFields, AStoredValueIsTheFieldAsWritten) {
    EXPECT_EQ(json::storedValue(1.0), Json(1));
    // Alone, an empty optional is null; inside a record its key is left out.
    EXPECT_EQ(json::storedValue(std::optional<double>()), Json());
    EXPECT_EQ(json::storedValue(12LL, fields::storedAs<NumberText>), Json("12"));
    // Compared as text because Json holds 2 and 2.0 to be equal as numbers; only the dump shows
    // that the whole real lost its fraction.
    EXPECT_EQ(json::storedValue(std::vector<double>{0.5, 2}).dump(), "[0.5,2]");
}

}  // namespace
}  // namespace velmora

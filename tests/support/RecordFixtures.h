#pragma once

#include "TestEnvironment.h"

#include "util/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace velmora::test {

// The stored forms of one family of records, tests/fixtures/records/<family>.json, as the record
// coding wrote them when the file was made: later code must read and write them unchanged. The
// file maps a record type's name to its cases, each {"why", "stored", "written"}: reading "stored"
// and writing the record again gives "written" (the stored form itself when absent), byte for byte.
class RecordFixtures {
public:
    explicit RecordFixtures(const std::string& family) : m_file(fixture("records/" + family + ".json")) {
        std::ifstream in(m_file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto parsed = json::parse(text);
        if (parsed && parsed->is_object()) m_cases = std::move(*parsed);
        else ADD_FAILURE() << "unreadable fixture " << m_file;
    }

    RecordFixtures(const RecordFixtures&) = delete;
    RecordFixtures& operator=(const RecordFixtures&) = delete;

    // A type of the file that no test reads would be a fixture that guards nothing.
    ~RecordFixtures() {
        for (const auto& [type, cases] : m_cases.items())
            if (!m_checked.contains(type)) ADD_FAILURE() << m_file << ": no test reads the cases of " << type;
    }

    template <class T>
    void expectRoundTrips(const std::string& type) {
        m_checked.insert(type);
        const json::Json* cases = json::member(m_cases, type);
        ASSERT_TRUE(cases && cases->is_array() && !cases->empty()) << "no cases of " << type;
        for (const json::Json& entry : *cases) {
            SCOPED_TRACE(type + ": " + entry.value("why", std::string()));
            const json::Json* stored = json::member(entry, "stored");
            ASSERT_TRUE(stored);
            const auto read = json::fromJson<T>(*stored);
            ASSERT_TRUE(read) << read.error().message;
            const auto written = json::encode(*read);
            ASSERT_TRUE(written) << written.error().message;
            const json::Json* expected = json::member(entry, "written");
            EXPECT_EQ(*written, json::dump(expected ? *expected : *stored).value());
        }
    }

private:
    std::filesystem::path m_file;
    json::Json m_cases = json::Json::object();
    std::set<std::string> m_checked;
};

}  // namespace velmora::test

#include "util/StableId.h"
#include "util/Utf8.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(StableId, DependsOnlyOnPositionAndContent) {
    const auto element = json::Json::parse(R"({"x": 0.5, "kind": "hair"})");
    const auto sameContent = json::Json::parse(R"({"kind": "hair", "x": 0.5})");
    EXPECT_EQ(json::stableId(element, 2), json::stableId(sameContent, 2)) << "key order carries no meaning";
    EXPECT_NE(json::stableId(element, 2), json::stableId(element, 3));
    EXPECT_NE(json::stableId(element, 2), json::stableId(json::Json::parse(R"({"x": 0.6, "kind": "hair"})"), 2));
    EXPECT_EQ(json::stableId(element, 0).string()[14], '5') << "a name-based (version 5) id";
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    const struct {
        std::string bytes;
        bool valid;
        const char* why;
    } cases[] = {
        {"", true, "empty"},
        {"LUT_3D_SIZE 2", true, "ASCII"},
        {"Trời xanh \xE2\x80\xA8 \xF0\x9F\x8C\x85", true, "two-, three- and four-byte forms"},
        {"\xC0\xAF", false, "overlong slash"},
        {"\xE0\x80\xAF", false, "overlong three-byte form"},
        {"\xED\xA0\x80", false, "a surrogate"},
        {"\xF4\x90\x80\x80", false, "past U+10FFFF"},
        {"\xE2\x80", false, "cut short"},
        {"\x80", false, "a lone continuation byte"},
        {"\xFF", false, "never valid"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::isValid(c.bytes), c.valid) << c.why;
}

}  // namespace
}  // namespace velmora

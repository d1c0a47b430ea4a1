// The outline reads 64 bytes at a time; a character at a time, the same marks must come out.
#include "library/CatalogText.h"
#include "library/JsonOutline.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velmora {
namespace {

struct Outline {
    std::vector<OutlineMark> marks;
    std::optional<int> levels;
    friend bool operator==(const Outline&, const Outline&) = default;
};

// The outline, one character after the other. A backslash escapes the quote or backslash after
// it wherever it stands: only invalid JSON has one outside a string, and the parts are parsed after.
Outline byCharacter(std::string_view text, int deepest) {
    Outline out;
    bool inString = false, escaped = false;
    int level = 0, seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool afterEscape = escaped;
        escaped = c == '\\' && !afterEscape;
        if (inString) {
            if (c == '"' && !afterEscape) inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = !afterEscape; break;
        case '{':
        case '[':
            seen = std::max(seen, ++level);
            if (level <= deepest) out.marks.push_back({i, c, level});
            break;
        case '}':
        case ']':
            if (level <= deepest) out.marks.push_back({i, c, level});
            --level;
            break;
        case ',':
        case ':':
            if (level >= 1 && level <= deepest) out.marks.push_back({i, c, level});
            break;
        default: break;
        }
    }
    if (!inString) out.levels = seen;
    return out;
}

// The outline of each form this processor runs; they must all agree.
Outline byBlock(std::string_view text, int deepest) {
    const auto padded = CatalogText::copy(text);
    Outline first;
    for (const Outliner form : outlineForms()) {
        Outline out;
        OutlineState state;
        form(padded->text(), deepest, out.marks, state, {});
        if (!state.inString) out.levels = state.deepestSeen;
        if (form == outlineForms().front()) first = out;
        else EXPECT_EQ(out, first) << "one form differs";
    }
    return first;
}

TEST(JsonOutline, MarksWhatACharacterByCharacterReadingMarks) {
    const std::string run(70, '\\');  // a run of backslashes across a block's end
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {R"({"a":[1,{"b":[2,3]}],"c":"x,y:{[]}"})", "separators and brackets inside a string"},
        {R"({"a":"\"","b":"\\","c":"\\\"]"})", "escaped quotes and backslashes"},
        {std::string(60, ' ') + R"({"key":"value that runs past the end of the first block","n":[1,2]})",
         "a string across a block's end"},
        {"{\"a\":\"" + run + "\",\"b\":[1]}", "an even run of backslashes across a block's end"},
        {"{\"a\":\"" + run + "\\\",\"b\":[1]}\"}", "an odd run of backslashes across a block's end"},
        {std::string(63, ' ') + "\"\\\"\"", "an escape at a block's last byte"},
        {"[" + std::string(200, '[') + std::string(200, ']') + "]", "deep nesting"},
        {"}]{", "closing before opening"},
        {R"({"a":"open)", "a string left open"},
        {"", "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (const int deepest : {1, 2, 3}) EXPECT_EQ(byBlock(c.text, deepest), byCharacter(c.text, deepest));
    }
}

TEST(JsonOutline, RandomTextsOfJsonCharacters) {
    std::mt19937 random(20240517);
    const std::string alphabet = "{}[],:\"\\ a1";
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 300)(random), ' ');
        for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        SCOPED_TRACE(text);
        ASSERT_EQ(byBlock(text, 2), byCharacter(text, 2));
    }
}

}  // namespace
}  // namespace velmora

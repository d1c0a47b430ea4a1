#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// One bracket, comma or colon of a JSON text, outside its strings.
struct OutlineMark {
    std::size_t offset = 0;  // in the text
    char symbol = 0;         // { } [ ] , or :
    int level = 0;           // of the container it opens, closes or lies in; the outermost is 1

    friend bool operator==(const OutlineMark&, const OutlineMark&) = default;
};

// The marks of every container of `text` down to level `deepest`, in text order: where its
// members or elements begin and end, found without parsing anything. A catalog of a hundred
// thousand photos is cut into its photos this way in a small part of the time parsing it takes,
// and the photos are then parsed side by side. A closing bracket without an opening one has
// level 0 or less. Nothing is checked: the pieces are parsed after (a backslash escapes what
// follows it wherever it stands, as only invalid JSON has one outside a string).
// At least 64 bytes past the end of `text` must be readable. Returns how deep containers nest,
// counting each one, or none when a string is left open. `progress` hears every 32 MB how far
// the outline got.
std::optional<int> outline(std::string_view text, int deepest, std::vector<OutlineMark>& marks,
                           const std::function<void(std::size_t scanned)>& progress = {});

// Where an outline stands at the end of a text: all it needs to go on with the text after it.
struct OutlineState {
    int level = 0;
    bool inString = false;
    bool escaping = false;  // the text ended in an odd run of backslashes
    int deepestSeen = 0;
    friend bool operator==(const OutlineState&, const OutlineState&) = default;
};

// The outline of `text` going on from `state`, which it updates; offsets are in `text`. Texts
// outlined one after the other from the state each leaves give the marks of their whole.
void outlinePart(std::string_view text, int deepest, std::vector<OutlineMark>& marks, OutlineState& state,
                 const std::function<void(std::size_t scanned)>& progress = {});

using Outliner = void (*)(std::string_view, int, std::vector<OutlineMark>&, OutlineState&,
                          const std::function<void(std::size_t)>&);
// Each form of `outline` this processor runs (one per instruction set), fastest first: the tests
// hold each against a reading character by character.
std::vector<Outliner> outlineForms();

}  // namespace velmora

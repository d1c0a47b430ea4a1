#pragma once

// The signed update feed's document: {"version": "1.2.3", "notes": "...", "download": "https://..."}.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct UpdateRelease {
    std::string version;
    std::string notes;
    std::string download;

    friend bool operator==(const UpdateRelease&, const UpdateRelease&) = default;
};

// None unless the text is a JSON object whose "version" is text; "notes" and "download" may be
// missing or null, but
// otherwise are text too.
std::optional<UpdateRelease> readUpdateFeed(std::string_view text);

}  // namespace velmora

#pragma once

#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

enum class CommunityKind { Preset, LUT };
constexpr auto enumStrings(CommunityKind) {
    return std::array{std::pair{CommunityKind::Preset, std::string_view("photo_preset")},
                      std::pair{CommunityKind::LUT, std::string_view("lut")}};
}

// The order of a community list.
enum class CommunitySort { New, Popular };
constexpr auto enumStrings(CommunitySort) {
    return std::array{std::pair{CommunitySort::New, std::string_view("new")},
                      std::pair{CommunitySort::Popular, std::string_view("popular")}};
}

// One shared preset or LUT of the community store, as the service describes it. Every field but
// the optional ones is required: an item that lacks one does not decode.
struct CommunityItem {
    struct Author {
        std::string name;
        std::optional<std::string> picture;  // address of the user's picture

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("name", &Author::name);
            visit("picture", &Author::picture);
        }
        friend bool operator==(const Author&, const Author&) = default;

        // The name the store shows: never an e-mail address (some accounts have no name and the
        // service falls back to their address); such a name shows as none, the avatar's plain circle.
        std::string shownName() const;
    };
    struct Compare {
        std::string before;  // image addresses
        std::string after;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("before", &Compare::before);
            visit("after", &Compare::after);
        }
        friend bool operator==(const Compare&, const Compare&) = default;
    };

    std::string id;
    std::string kind;  // "photo_preset" or "lut", kept as the service wrote it
    std::string title;
    std::string description;
    std::vector<std::string> tags;
    std::optional<std::string> thumbnailURL;
    long long downloads = 0;
    long long likes = 0;
    std::string createdAt;  // ISO 8601
    Author author;
    bool liked = false;                  // by the user asking
    bool mine = false;                   // shared by the user asking
    std::optional<std::string> status;   // "hidden": reported or hidden by an administrator
    std::optional<std::string> payload;  // the shared payload's JSON text; only in a single item
    std::optional<Compare> compare;      // before and after images of a shared preset

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &CommunityItem::id);
        visit("kind", &CommunityItem::kind);
        visit("title", &CommunityItem::title);
        visit("description", &CommunityItem::description);
        visit("tags", &CommunityItem::tags);
        visit("thumbnailURL", &CommunityItem::thumbnailURL);
        visit("downloads", &CommunityItem::downloads);
        visit("likes", &CommunityItem::likes);
        visit("createdAt", &CommunityItem::createdAt);
        visit("author", &CommunityItem::author);
        visit("liked", &CommunityItem::liked);
        visit("mine", &CommunityItem::mine);
        visit("status", &CommunityItem::status);
        visit("payload", &CommunityItem::payload);
        visit("compare", &CommunityItem::compare);
    }

    // `createdAt` read as an internet date-time with or without fractional seconds; none for any
    // other text (a bare date included).
    std::optional<Date> created() const;
    bool isLUT() const { return kind == "lut"; }

    friend bool operator==(const CommunityItem&, const CommunityItem&) = default;
};

void to_json(json::Json&, const CommunityItem::Author&);
void from_json(const json::Json&, CommunityItem::Author&);
void to_json(json::Json&, const CommunityItem::Compare&);
void from_json(const json::Json&, CommunityItem::Compare&);
void to_json(json::Json&, const CommunityItem&);
void from_json(const json::Json&, CommunityItem&);

}  // namespace velmora

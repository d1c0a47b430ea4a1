#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One announcement of the service, shown as a card. Read strictly: a missing or mistyped
// required member fails the whole list it came in.
struct Promo {
    struct Media {
        std::string type;  // "video" loops a video; anything else is a still picture
        std::string url;   // absolute, or a path from the service base URL
        long long w = 0;   // only the aspect ratio counts
        long long h = 0;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("type", &Media::type);
            visit("url", &Media::url);
            visit("w", &Media::w);
            visit("h", &Media::h);
        }

        friend bool operator==(const Media&, const Media&) = default;
    };
    struct Action {
        std::string type;                   // "screen", "web", or anything else (counts the click only)
        std::optional<std::string> target;  // a screen name, or a web page (only http and https are opened)
        std::optional<bool> external;       // carried, never acted on

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("type", &Action::type);
            visit("target", &Action::target);
            visit("external", &Action::external);
        }

        friend bool operator==(const Action&, const Action&) = default;
    };

    std::string id;
    std::string kind;  // "notice": a service notice
    std::vector<std::string> slots;
    std::string title;
    std::string subtitle;
    std::string button;  // empty: no button
    std::string alt;
    std::optional<Media> media;
    Action action;
    std::optional<std::string> until;  // internet date-time with fractional seconds

    // Expired when `until` parses and lies at or before `now`; an unparsable one never expires.
    bool expired(const QDateTime& now) const;
    // The action's target when the action opens a web page over http or https; the card hands
    // nothing else to the system's opener.
    std::optional<std::string> webTarget() const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Promo::id);
        visit("kind", &Promo::kind);
        visit("slots", &Promo::slots);
        visit("title", &Promo::title);
        visit("subtitle", &Promo::subtitle);
        visit("button", &Promo::button);
        visit("alt", &Promo::alt);
        visit("media", &Promo::media);
        visit("action", &Promo::action);
        visit("until", &Promo::until);
    }

    friend bool operator==(const Promo&, const Promo&) = default;
};

// "2025-06-30T17:00:00.000Z" or with an offset; seconds must carry a fraction.
std::optional<QDateTime> parseInternetDateTime(const std::string& text);

void to_json(json::Json&, const Promo::Media&);
void from_json(const json::Json&, Promo::Media&);
void to_json(json::Json&, const Promo::Action&);
void from_json(const json::Json&, Promo::Action&);
void to_json(json::Json&, const Promo&);
void from_json(const json::Json&, Promo&);

}  // namespace velmora

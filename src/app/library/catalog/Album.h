/*
 * Defines the stored shape of the library's albums, the folders they sit in and the rules of smart
 * albums. Each record lists its JSON keys beside its members in forEachField, and the to_json and
 * from_json functions declared at the end work from those lists. An album's kind is a variant, so
 * a folder path exists only for a project and a rule only for a smart album. SmartRule::matches()
 * is the one piece of behaviour declared here that looks at photos.
 */
#pragma once

#include "delivery/LiveGallery.h"
#include "library/PhotoMarks.h"
#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// A declaration is enough, since the rule takes the photo by reference.
class PhotoItem;

// The stored rule of a smart album.
struct SmartRule {
    // A lower bound, inclusive: 3 lets through photos rated 3 and up.
    long long minRating = 0;
    // Here and in the optionals below, an absent value means the test is not made.
    std::optional<PhotoFlag> flag;
    std::optional<ColorLabel> label;
    // Three states: true asks for edited photos, false for unedited ones, absent for either. The
    // next two work the same way.
    std::optional<bool> edited;
    std::optional<bool> exported;
    std::optional<bool> fromCamera;
    // Empty means no text test.
    std::string text;
    // Length of the window in days, counted back from `now`.
    std::optional<long long> lastDays;

    // Whether the photo passes every test the rule sets; `now` is the end of a `lastDays` window.
    bool matches(const PhotoItem& item, Date now = Date::now()) const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        // The key is spelled out apart from the member name. Renaming the member is harmless to
        // stored data, while changing the key changes the stored format.
        visit("minRating", &SmartRule::minRating);
        visit("flag", &SmartRule::flag);
        visit("label", &SmartRule::label);
        visit("edited", &SmartRule::edited);
        visit("exported", &SmartRule::exported);
        visit("fromCamera", &SmartRule::fromCamera);
        visit("text", &SmartRule::text);
        visit("lastDays", &SmartRule::lastDays);
    }

    friend bool operator==(const SmartRule&, const SmartRule&) = default;
};

// A node of the folder tree that albums sit in.
struct AlbumFolder {
    Uuid id;
    std::string name;
    std::optional<Uuid> parentID;  // absent: top level

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &AlbumFolder::id);
        visit("name", &AlbumFolder::name);
        visit("parentID", &AlbumFolder::parentID);
    }

    friend bool operator==(const AlbumFolder&, const AlbumFolder&) = default;
};

// A project (a folder on disk), a smart album or a manual album.
struct Album {
    struct Session {
        std::string path;  // the project's folder

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("path", &Session::path);
        }

        friend bool operator==(const Session&, const Session&) = default;
    };
    struct Smart {
        SmartRule rule;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            // This key is part of the stored shape shown at Kind, so it stays even though the
            // member is called rule.
            visit("_0", &Smart::rule);
        }

        friend bool operator==(const Smart&, const Smart&) = default;
    };
    struct Manual {
        static constexpr fields::Reading kReading = fields::Reading::Strict;
        // Visits nothing: being manual is the whole record.
        template <class Visit>
        static void forEachField(Visit&&) {}

        friend bool operator==(const Manual&, const Manual&) = default;
    };
    // Stored as an object with exactly one case key, the case's record under it:
    // {"session": {"path": …}}, {"smart": {"_0": rule}} or {"manual": {}}.
    struct Kind {
        // A default-made kind is a manual album. The order of the alternatives matters, because
        // index() selects the entry of kCaseKeys: Session is 0, Smart 1, Manual 2.
        std::variant<Session, Smart, Manual> value = Manual{};
        static constexpr std::array<std::string_view, 3> kCaseKeys{"session", "smart", "manual"};  // in variant order

        static Kind session(std::string path) { return {Session{std::move(path)}}; }
        static Kind smart(SmartRule rule) { return {Smart{std::move(rule)}}; }
        static Kind manual() { return {Manual{}}; }

        bool isSession() const { return std::holds_alternative<Session>(value); }
        bool isSmart() const { return std::holds_alternative<Smart>(value); }
        bool isManual() const { return std::holds_alternative<Manual>(value); }
        // This and smartRule() return null for the other cases. The pointer leads into `value`, so
        // it is good only until the kind is assigned again or destroyed.
        const std::string* sessionPath() const;
        const SmartRule* smartRule() const;

        friend bool operator==(const Kind&, const Kind&) = default;
    };

    Uuid id;
    std::string name;
    Kind kind;
    std::vector<Uuid> photoIDs;
    std::optional<Uuid> parentID;
    Date created;
    // Absent is a state of its own in this and the other optional flags, distinct from a stored
    // false.
    std::optional<bool> preferJPEG;
    std::optional<Date> touched;
    std::optional<Uuid> coverID;
    std::optional<bool> googleDriveAuto;
    std::optional<bool> autoRefreshUploads;
    // startPhoneSession() announces the session as ready only if this is set once the project has
    // been opened.
    std::optional<LiveGallery> live;
    std::optional<LiveGallery> delivery;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Album::id);
        visit("name", &Album::name);
        visit("kind", &Album::kind);
        visit("photoIDs", &Album::photoIDs);
        visit("parentID", &Album::parentID);
        visit("created", &Album::created);
        visit("preferJPEG", &Album::preferJPEG);
        visit("touched", &Album::touched);
        visit("coverID", &Album::coverID);
        visit("googleDriveAuto", &Album::googleDriveAuto);
        visit("autoRefreshUploads", &Album::autoRefreshUploads);
        visit("live", &Album::live);
        visit("delivery", &Album::delivery);
    }

    // Compares member by member, including the ones not set by the user such as touched, so two
    // albums differing only there are unequal.
    friend bool operator==(const Album&, const Album&) = default;
};

// These sit in the namespace of the types, where argument-dependent lookup finds them; that holds
// for the nested Album::Kind too.
void to_json(json::Json&, const SmartRule&);
void from_json(const json::Json&, SmartRule&);
void to_json(json::Json&, const AlbumFolder&);
void from_json(const json::Json&, AlbumFolder&);
void to_json(json::Json&, const Album::Kind&);
void from_json(const json::Json&, Album::Kind&);
void to_json(json::Json&, const Album&);
void from_json(const json::Json&, Album&);

}  // namespace velmora

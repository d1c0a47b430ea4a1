#pragma once

#include "service/Api.h"
#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <QByteArray>
#include <tl/expected.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// The stored Google tokens: present means connected.
struct GoogleTokens {
    std::string refresh;
    std::optional<std::string> access;
    std::optional<Date> expiry;  // already 60 s before Google's stated end
    std::optional<std::string> email;
    std::optional<std::string> scopes;  // granted scope URIs separated by blanks

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("refresh", &GoogleTokens::refresh);
        visit("access", &GoogleTokens::access);
        visit("expiry", &GoogleTokens::expiry);
        visit("email", &GoogleTokens::email);
        visit("scopes", &GoogleTokens::scopes);
    }

    friend bool operator==(const GoogleTokens&, const GoogleTokens&) = default;
};
void to_json(json::Json&, const GoogleTokens&);
void from_json(const json::Json&, GoogleTokens&);  // fails without "refresh"

// The token endpoint's reply; every key optional.
struct GoogleTokenResponse {
    std::optional<std::string> accessToken, refreshToken, idToken, scope, error, errorDescription;
    std::optional<long long> expiresIn;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("access_token", &GoogleTokenResponse::accessToken);
        visit("refresh_token", &GoogleTokenResponse::refreshToken);
        visit("expires_in", &GoogleTokenResponse::expiresIn);
        visit("id_token", &GoogleTokenResponse::idToken);
        visit("scope", &GoogleTokenResponse::scope);
        visit("error", &GoogleTokenResponse::error);
        visit("error_description", &GoogleTokenResponse::errorDescription);
    }

    friend bool operator==(const GoogleTokenResponse&, const GoogleTokenResponse&) = default;
};
void to_json(json::Json&, const GoogleTokenResponse&);
void from_json(const json::Json&, GoogleTokenResponse&);

// A Drive folder or Photos album.
struct GoogleAlbumRef {
    std::string id;
    std::string url;
    std::string title;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &GoogleAlbumRef::id);
        visit("url", &GoogleAlbumRef::url);
        visit("title", &GoogleAlbumRef::title);
    }

    friend bool operator==(const GoogleAlbumRef&, const GoogleAlbumRef&) = default;
};
void to_json(json::Json&, const GoogleAlbumRef&);
void from_json(const json::Json&, GoogleAlbumRef&);

// A date stored as ISO 8601 text in UTC, in whole seconds (GoogleRecords.cpp).
struct IsoDateText;

// One entry of the upload history. Dates are stored as ISO 8601 texts in whole seconds.
struct GoogleUploadRecord {
    Uuid id = Uuid::random();
    Date date;
    std::optional<std::string> albumID;
    std::string albumTitle;
    std::optional<std::string> albumURL;
    long long count = 0;
    long long failed = 0;
    std::optional<std::string> error;
    std::vector<std::string> files;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &GoogleUploadRecord::id);
        visit("date", &GoogleUploadRecord::date, fields::storedAs<IsoDateText>);
        visit("albumID", &GoogleUploadRecord::albumID);
        visit("albumTitle", &GoogleUploadRecord::albumTitle);
        visit("albumURL", &GoogleUploadRecord::albumURL);
        visit("count", &GoogleUploadRecord::count);
        visit("failed", &GoogleUploadRecord::failed);
        visit("error", &GoogleUploadRecord::error);
        visit("files", &GoogleUploadRecord::files);
    }

    friend bool operator==(const GoogleUploadRecord&, const GoogleUploadRecord&) = default;
};
void to_json(json::Json&, const GoogleUploadRecord&);
void from_json(const json::Json&, GoogleUploadRecord&);

// One queued upload.
struct GoogleJob {
    Uuid id = Uuid::random();
    std::filesystem::path file;
    Uuid projectID;
    std::string albumTitle;  // the project name with "/" replaced by "-"
    bool photos = false;     // Google Photos instead of Drive
    int attempts = 0;        // failed batch attempts that included this job
    friend bool operator==(const GoogleJob&, const GoogleJob&) = default;
};

// A refusal of Google delivery: what the user reads, the HTTP status (0 for none), whether the
// queue pauses and keeps its jobs, and whether the connection is forgotten.
struct GoogleFailure {
    std::string text;
    int status = 0;
    bool fatal = false;
    bool disconnect = false;
    std::optional<std::chrono::seconds> retryAfter;  // the server's Retry-After on a 429 or 5xx
    friend bool operator==(const GoogleFailure&, const GoogleFailure&) = default;
};

using GoogleError = std::variant<API::TransportError, API::CodingError, GoogleFailure>;
template <class T>
using GoogleReply = tl::expected<T, GoogleError>;

const GoogleFailure* asGoogleFailure(const GoogleError& error);
// The failure's text, or the error's own description.
std::string describe(const GoogleError& error);
GoogleError googleError(const API::Error& error);

// "2025-03-01T09:30:00Z"; absent when the text is no such date.
std::string isoDate(const Date& date);
std::optional<Date> parseISODate(const std::string& text);

// A request body of JSON text.
QByteArray jsonBody(const json::Json& value);

}  // namespace velmora

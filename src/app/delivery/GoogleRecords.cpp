#include "delivery/GoogleRecords.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace velmora {

void to_json(json::Json& j, const GoogleTokens& tokens) {
    json::write(j, "refresh", tokens.refresh);
    json::write(j, "access", tokens.access);
    json::write(j, "expiry", tokens.expiry);
    json::write(j, "email", tokens.email);
    json::write(j, "scopes", tokens.scopes);
}

void from_json(const json::Json& j, GoogleTokens& tokens) {
    json::require(j, "refresh", tokens.refresh);
    json::require(j, "access", tokens.access);
    json::require(j, "expiry", tokens.expiry);
    json::require(j, "email", tokens.email);
    json::require(j, "scopes", tokens.scopes);
}

void to_json(json::Json& j, const GoogleTokenResponse& r) {
    json::write(j, "access_token", r.accessToken);
    json::write(j, "refresh_token", r.refreshToken);
    json::write(j, "expires_in", r.expiresIn);
    json::write(j, "id_token", r.idToken);
    json::write(j, "scope", r.scope);
    json::write(j, "error", r.error);
    json::write(j, "error_description", r.errorDescription);
}

void from_json(const json::Json& j, GoogleTokenResponse& r) {
    json::require(j, "access_token", r.accessToken);
    json::require(j, "refresh_token", r.refreshToken);
    json::require(j, "expires_in", r.expiresIn);
    json::require(j, "id_token", r.idToken);
    json::require(j, "scope", r.scope);
    json::require(j, "error", r.error);
    json::require(j, "error_description", r.errorDescription);
}

void to_json(json::Json& j, const GoogleAlbumRef& album) {
    json::write(j, "id", album.id);
    json::write(j, "url", album.url);
    json::write(j, "title", album.title);
}

void from_json(const json::Json& j, GoogleAlbumRef& album) {
    json::require(j, "id", album.id);
    json::require(j, "url", album.url);
    json::require(j, "title", album.title);
}

std::string isoDate(const Date& date) {
    const auto seconds = (qint64)std::floor(date.unixSeconds());
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate).toStdString();
}

std::optional<Date> parseISODate(const std::string& text) {
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return Date::fromUnix(double(parsed.toMSecsSinceEpoch()) / 1000);
}

void to_json(json::Json& j, const GoogleUploadRecord& record) {
    json::write(j, "id", record.id);
    j["date"] = isoDate(record.date);
    json::write(j, "albumID", record.albumID);
    json::write(j, "albumTitle", record.albumTitle);
    json::write(j, "albumURL", record.albumURL);
    json::write(j, "count", record.count);
    json::write(j, "failed", record.failed);
    json::write(j, "error", record.error);
    json::write(j, "files", record.files);
}

void from_json(const json::Json& j, GoogleUploadRecord& record) {
    json::require(j, "id", record.id);
    std::string date;
    json::require(j, "date", date);
    const auto parsed = parseISODate(date);
    if (!parsed) throw json::ReadError("unreadable key \"date\"");
    record.date = *parsed;
    json::require(j, "albumID", record.albumID);
    json::require(j, "albumTitle", record.albumTitle);
    json::require(j, "albumURL", record.albumURL);
    json::require(j, "count", record.count);
    json::require(j, "failed", record.failed);
    json::require(j, "error", record.error);
    json::require(j, "files", record.files);
}

const GoogleFailure* asGoogleFailure(const GoogleError& error) { return std::get_if<GoogleFailure>(&error); }

std::string describe(const GoogleError& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, GoogleFailure>) return e.text;
            else return e.description;
        },
        error);
}

GoogleError googleError(const API::Error& error) {
    return std::visit(
        [](const auto& e) -> GoogleError {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, API::Failure>)
                return GoogleFailure{e.text(), e.status};
            else return e;
        },
        error);
}

QByteArray jsonBody(const json::Json& value) { return QByteArray::fromStdString(json::dump(value).value_or("{}")); }

}  // namespace velmora

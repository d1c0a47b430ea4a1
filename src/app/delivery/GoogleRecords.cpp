/*
 * Converts the delivery records to and from JSON and brings errors into one form. The JSON
 * functions pass each record to shared helpers that work from its forEachField list, so a new
 * field belongs in that list. Errors of the API layer become GoogleError values, which the queue
 * then reads through asGoogleFailure() and describe().
 */
#include "delivery/GoogleRecords.h"

#include "util/JsonFields.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace velmora {

void to_json(json::Json& j, const GoogleTokens& tokens) { json::writeFields(j, tokens); }

void from_json(const json::Json& j, GoogleTokens& tokens) { json::readFields(j, tokens); }

void to_json(json::Json& j, const GoogleTokenResponse& r) { json::writeFields(j, r); }

void from_json(const json::Json& j, GoogleTokenResponse& r) { json::readFields(j, r); }

void to_json(json::Json& j, const GoogleAlbumRef& album) { json::writeFields(j, album); }

void from_json(const json::Json& j, GoogleAlbumRef& album) { json::readFields(j, album); }

std::string isoDate(const Date& date) {
    // Rounds down before 1970 too: -0.5 becomes -1, where a plain cast would give 0.
    const auto seconds = (qint64)std::floor(date.unixSeconds());
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate).toStdString();
}

// Fractions of a second in the text survive, though isoDate() writes none.
std::optional<Date> parseISODate(const std::string& text) {
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return Date::fromUnix(double(parsed.toMSecsSinceEpoch()) / 1000);
}

// Must be complete before the GoogleUploadRecord conversions below, whose date field goes through
// it. A failed read leaves `out` untouched.
struct IsoDateText {
    static bool read(const json::Json& j, Date& out) {
        if (!j.is_string()) return false;
        const auto parsed = parseISODate(j.get_ref<const std::string&>());
        if (parsed) out = *parsed;
        return parsed.has_value();
    }
    static json::Json write(const Date& date) { return isoDate(date); }
};

void to_json(json::Json& j, const GoogleUploadRecord& record) { json::writeFields(j, record); }

void from_json(const json::Json& j, GoogleUploadRecord& record) { json::readFields(j, record); }

// The pointer leads into `error` and is valid only as long as that object; null means another kind
// of error.
const GoogleFailure* asGoogleFailure(const GoogleError& error) { return std::get_if<GoogleFailure>(&error); }

std::string describe(const GoogleError& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, GoogleFailure>) return e.text;
            else return e.description;
        },
        error);
}

// Status and text are kept, and fatal stays false.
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

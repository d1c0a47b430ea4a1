#include "service/Promo.h"

#include "util/JsonFields.h"

#include <QRegularExpression>
#include <QUrl>

namespace velmora {

std::optional<QDateTime> parseInternetDateTime(const std::string& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d+(Z|[+-]\d{2}:\d{2})$)"));
    const QString value = QString::fromStdString(text);
    if (!pattern.match(value).hasMatch()) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

bool Promo::expired(const QDateTime& now) const {
    if (!until) return false;
    const auto moment = parseInternetDateTime(*until);
    return moment && *moment <= now;
}

std::optional<std::string> Promo::webTarget() const {
    if (action.type != "web" || !action.target) return std::nullopt;
    const QUrl url(QString::fromStdString(*action.target), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) return std::nullopt;
    return action.target;
}

void to_json(json::Json& j, const Promo::Media& media) { json::writeFields(j, media); }

void from_json(const json::Json& j, Promo::Media& media) { json::readFields(j, media); }

void to_json(json::Json& j, const Promo::Action& action) { json::writeFields(j, action); }

void from_json(const json::Json& j, Promo::Action& action) { json::readFields(j, action); }

void to_json(json::Json& j, const Promo& promo) { json::writeFields(j, promo); }

void from_json(const json::Json& j, Promo& promo) { json::readFields(j, promo); }

}  // namespace velmora

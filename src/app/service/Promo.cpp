#include "service/Promo.h"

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

void to_json(json::Json& j, const Promo::Media& media) {
    json::write(j, "type", media.type);
    json::write(j, "url", media.url);
    json::write(j, "w", media.w);
    json::write(j, "h", media.h);
}

void from_json(const json::Json& j, Promo::Media& media) {
    json::requireObject(j);
    json::require(j, "type", media.type);
    json::require(j, "url", media.url);
    json::require(j, "w", media.w);
    json::require(j, "h", media.h);
}

void to_json(json::Json& j, const Promo::Action& action) {
    json::write(j, "type", action.type);
    json::write(j, "target", action.target);
    json::write(j, "external", action.external);
}

void from_json(const json::Json& j, Promo::Action& action) {
    json::requireObject(j);
    json::require(j, "type", action.type);
    json::require(j, "target", action.target);
    json::require(j, "external", action.external);
}

void to_json(json::Json& j, const Promo& promo) {
    json::write(j, "id", promo.id);
    json::write(j, "kind", promo.kind);
    json::write(j, "slots", promo.slots);
    json::write(j, "title", promo.title);
    json::write(j, "subtitle", promo.subtitle);
    json::write(j, "button", promo.button);
    json::write(j, "alt", promo.alt);
    json::write(j, "media", promo.media);
    json::write(j, "action", promo.action);
    json::write(j, "until", promo.until);
}

void from_json(const json::Json& j, Promo& promo) {
    json::requireObject(j);
    json::require(j, "id", promo.id);
    json::require(j, "kind", promo.kind);
    json::require(j, "slots", promo.slots);
    json::require(j, "title", promo.title);
    json::require(j, "subtitle", promo.subtitle);
    json::require(j, "button", promo.button);
    json::require(j, "alt", promo.alt);
    json::require(j, "media", promo.media);
    json::require(j, "action", promo.action);
    json::require(j, "until", promo.until);
}

}  // namespace velmora

/*
 * Builds the address of the web albums page and, given a token, asks the service for a code to
 * append as a fragment. Both forms start from the same text, and the signed-in one falls back to
 * the plain link at each step that yields nothing.
 */
#include "nimbra/WebAlbums.h"

#include "service/Api.h"
#include "util/JsonFields.h"

namespace velmora::ui::webalbums {

namespace {

struct HandoffCode {
    std::string code;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("code", &HandoffCode::code);
    }
};
[[maybe_unused]] void to_json(json::Json& j, const HandoffCode& reply) { json::writeFields(j, reply); }
void from_json(const json::Json& j, HandoffCode& reply) { json::readFields(j, reply); }

}  // namespace

QString linkText(const std::optional<std::string>& album) {
    const auto page = API::serviceURL("/albums");
    if (!page) return {};
    QString text = page->toString(QUrl::FullyEncoded);
    // The last argument names characters to escape although they are normally left alone, so an id
    // "a-b" is written as "a%2Db".
    if (album)
        text += QStringLiteral("?album=") +
                QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(*album), {}, "-._~"));
    return text;
}

QUrl link(const std::optional<std::string>& album) {
    const QString text = linkText(album);
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

QCoro::Task<QUrl> signedInLink(std::optional<std::string> album, std::optional<std::string> token) {
    const QString text = linkText(album);
    const QUrl plain = text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
    if (!token || plain.isEmpty()) co_return plain;
    auto outgoing = API::buildRequest("/v1/auth/handoff", "POST", token, std::nullopt, kHandoffSeconds);
    if (!outgoing) co_return plain;
    const auto reply = co_await API::send<std::optional<HandoffCode>>(std::move(*outgoing));
    // The outer test covers a request that brought no result, the inner one a result that holds no
    // code.
    if (!reply || !*reply) co_return plain;
    // The code goes on exactly as it came; it is never logged.
    const QUrl signedIn(text + QStringLiteral("#h=") + QString::fromStdString((*reply)->code), QUrl::StrictMode);
    // StrictMode makes the URL invalid if the code contains characters a URL may not hold; the
    // plain link is returned then.
    co_return signedIn.isValid() ? signedIn : plain;
}

}  // namespace velmora::ui::webalbums

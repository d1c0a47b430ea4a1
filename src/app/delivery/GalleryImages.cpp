/*
 * Decides which picture addresses are accepted and hides the PIN in an address meant for the log.
 * A text starting with "/" is resolved by API::serviceURL, while any other must be a full address
 * that passes the host and scheme checks.
 */
#include "delivery/GalleryImages.h"

#include "service/Api.h"

#include <QUrlQuery>

namespace velmora::gallery {

std::optional<QUrl> imageURL(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const QUrl base = QUrl(QString::fromStdString(API::baseURL()));
    if (text.front() == '/') {
        // "//host/x" names another host.
        if (text.size() > 1 && text[1] == '/') return std::nullopt;
        auto url = API::serviceURL(text);
        if (!url) return std::nullopt;
        return *url;
    }
    // StrictMode refuses a malformed address instead of repairing it, so the checks below judge
    // the text as sent.
    const QUrl url = QUrl::fromEncoded(QByteArray(text.data(), qsizetype(text.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") return url;
    if (scheme == u"http" && base.scheme().toLower() == u"http" && API::isLoopbackHost(base.host())) return url;
    return std::nullopt;
}

QString loggableURL(const QUrl& url) {
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo);
    QUrlQuery query(shown);
    if (query.hasQueryItem(QStringLiteral("p"))) {
        // The key may occur more than once, so every value goes and one mark is added at the end:
        // "?p=1&w=2&p=3" becomes "?w=2&p=…".
        query.removeAllQueryItems(QStringLiteral("p"));
        query.addQueryItem(QStringLiteral("p"), QStringLiteral("…"));
        shown.setQuery(query);
    }
    return shown.toString();
}

}  // namespace velmora::gallery

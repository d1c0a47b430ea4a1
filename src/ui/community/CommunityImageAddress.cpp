/*
 * Decides whether a picture address may be loaded, handing back either the parsed URL or an empty
 * one. Inline data is matched against two fixed prefixes and a character set, and other addresses
 * are judged by scheme and host.
 */
#include "community/CommunityImageAddress.h"

#include <QHostAddress>

namespace velmora::ui {
namespace {

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isInlinePicture(const QString& address) {
    for (const char* prefix : {"data:image/jpeg;base64,", "data:image/png;base64,"}) {
        const QLatin1String head(prefix);
        if (!address.startsWith(head)) continue;
        const QStringView body = QStringView(address).mid(head.size());
        if (body.isEmpty()) return false;
        // The < 128 test is needed because isLetterOrNumber also accepts letters such as "é",
        // which are not base64.
        for (const QChar c : body)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'/' && c != u'=') return false;
        return true;
    }
    return false;
}

}  // namespace

QUrl CommunityImageAddress::checked(const QString& address) {
    if (address.isEmpty() || address.size() > kMaxInlineBytes) return {};
    if (address.startsWith(QLatin1String("data:"))) return isInlinePicture(address) ? QUrl(address) : QUrl();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (url.scheme() == QLatin1String("https")) return url;
    if (url.scheme() == QLatin1String("http") && isLoopback(url.host())) return url;
    return {};
}

}  // namespace velmora::ui

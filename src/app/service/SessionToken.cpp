/*
 * Checks a session token locally in two independent ways: whether its characters may go into a
 * request header, and whether its "exp" claim has passed. Anything that cannot be decoded on the
 * way to the claim counts as expired.
 */
#include "service/SessionToken.h"

#include "util/Json.h"

#include <QByteArray>
#include <QList>

namespace velmora {

bool isUsableToken(std::string_view token) {
    if (token.empty()) return true;  // names no session, and the service answers it so
    if (token.size() > kMaxTokenBytes) return false;
    std::size_t end = token.size();
    while (end > 0 && token[end - 1] == '=') --end;
    // A token of nothing but "=" is refused: padding needs something before it.
    if (end == 0) return false;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = token[i];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == '~' || c == '+' || c == '/';
        if (!allowed) return false;
    }
    return true;
}

bool isSessionTokenExpired(std::string_view token, const QDateTime& now) {
    const QList<QByteArray> pieces = QByteArray(token.data(), qsizetype(token.size())).split('.');
    QList<QByteArray> kept;
    // Empty pieces do not count, so "a..b.c" still has three while "a.b" has two and is expired.
    for (const QByteArray& piece : pieces)
        if (!piece.isEmpty()) kept.append(piece);
    if (kept.size() != 3) return true;

    QByteArray payload = kept[1];
    // Turns base64url into plain base64 and restores the padding: a payload of 10 characters gets
    // two "=".
    payload.replace('-', '+').replace('_', '/');
    while (payload.size() % 4 != 0) payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return true;

    const auto claims = json::parse(std::string_view(decoded.decoded.constData(), std::size_t(decoded.decoded.size())));
    if (!claims || !claims->is_object()) return true;
    double exp = 0;
    const json::Json* member = json::member(*claims, "exp");
    if (!member || !json::readReal(*member, exp)) return true;
    // An "exp" of 100 is still valid at 100.000 s and expired at 100.001 s.
    return exp < double(now.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace velmora

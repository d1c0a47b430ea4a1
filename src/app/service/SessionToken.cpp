#include "service/SessionToken.h"

#include "util/Json.h"

#include <QByteArray>
#include <QList>

namespace velmora {

bool isSessionTokenExpired(std::string_view token, const QDateTime& now) {
    const QList<QByteArray> pieces = QByteArray(token.data(), qsizetype(token.size())).split('.');
    QList<QByteArray> kept;
    for (const QByteArray& piece : pieces)
        if (!piece.isEmpty()) kept.append(piece);
    if (kept.size() != 3) return true;

    QByteArray payload = kept[1];
    payload.replace('-', '+').replace('_', '/');
    while (payload.size() % 4 != 0) payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return true;

    const auto claims = json::parse(std::string_view(decoded.decoded.constData(), std::size_t(decoded.decoded.size())));
    if (!claims || !claims->is_object()) return true;
    double exp = 0;
    const json::Json* member = json::member(*claims, "exp");
    if (!member || !json::readReal(*member, exp)) return true;
    return exp < double(now.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace velmora

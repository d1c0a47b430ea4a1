#pragma once

#include <QDateTime>

#include <string_view>

namespace velmora {

// A local check of the session token's "exp" claim (seconds since 1970): expired when the
// token is not three dot-separated pieces, its payload is not base64url JSON with a numeric
// "exp", or that moment lies strictly before `now`. The signature is the service's to check.
bool isSessionTokenExpired(std::string_view token, const QDateTime& now = QDateTime::currentDateTimeUtc());

}  // namespace velmora

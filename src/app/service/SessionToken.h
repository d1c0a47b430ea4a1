#pragma once

#include <QDateTime>

#include <cstddef>
#include <string_view>

namespace velmora {

// Whether a bearer token has only the characters RFC 6750 allows (letters, digits, "-", ".", "_",
// "~", "+", "/", then "=" padding), at most kMaxTokenBytes of them. Checked wherever a token comes
// in (a reply, the credential store, a state file) and again before a request carries one: a line
// break would make the rest of a token another request header. The empty text passes: it adds
// nothing to the header, and the service refuses it as it refuses any unknown session.
inline constexpr std::size_t kMaxTokenBytes = 8192;
bool isUsableToken(std::string_view token);

// A local check of the session token's "exp" claim (seconds since 1970): expired when the
// token is not three dot-separated pieces, its payload is not base64url JSON with a numeric
// "exp", or that moment lies strictly before `now`. The signature is the service's to check.
bool isSessionTokenExpired(std::string_view token, const QDateTime& now = QDateTime::currentDateTimeUtc());

}  // namespace velmora

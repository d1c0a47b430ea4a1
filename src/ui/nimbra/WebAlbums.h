#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>

namespace velmora::ui::webalbums {

inline constexpr double kHandoffSeconds = 20;

// The web app's albums page, for one album with "?album=" and its id where only letters and
// digits stay as they are; empty when the service's address is not one to use. The text is the
// link exactly; as a URL, escapes of "-", ".", "_" and "~" read as the characters themselves.
QString linkText(const std::optional<std::string>& album);
QUrl link(const std::optional<std::string>& album);
// The same page signed in: the plain link, "#h=" and a one-time code the service issues for the
// session's account. Never fails: without a token, or on any failure, the plain link.
QCoro::Task<QUrl> signedInLink(std::optional<std::string> album, std::optional<std::string> token);

}  // namespace velmora::ui::webalbums

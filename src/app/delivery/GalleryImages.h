#pragma once

#include <QUrl>

#include <optional>
#include <string_view>

namespace velmora::gallery {

// The address of a picture the service names ("thumb"): https only, plain http only while the
// service itself is on this machine; a relative one only when it starts with "/" (then on the
// service's base URL). None for anything else.
std::optional<QUrl> imageURL(std::string_view text);

// An address as it may be logged: guest addresses carry the gallery's PIN ("p=").
QString loggableURL(const QUrl& url);

}  // namespace velmora::gallery

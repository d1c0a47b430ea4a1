#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace velmora {

// Text as a report carries it: each malformed UTF-8 sequence becomes U+FFFD, as QString reads it,
// so a backtrace line or a stray byte never stops the report from being written.
inline std::string reportText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdString();
}

}  // namespace velmora

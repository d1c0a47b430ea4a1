// Arbitrary bytes as the request head a local process sends to the sign-in's loopback listener:
// the request line is read for an OAuth callback and its query for the flow's state. No crash,
// and only a GET of the redirect path on this machine is a callback.

#include "service/LoopbackRedirect.h"

#include <QUrlQuery>

#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto callback = redirectCallback(head, 4242)) {
        if (callback->host() != QLatin1String("127.0.0.1") || callback->port() != 4242) __builtin_trap();
        if (callback->path() != QLatin1String("/oauth2redirect")) __builtin_trap();
        (void)QUrlQuery(*callback).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    }
    return 0;
}

// Arbitrary bytes as the line a later launch sends the running app over its socket (any process
// of the user may connect): no crash, only valid addresses come out, and what comes out goes
// through the same message again unchanged.

#include "shell/InstanceMessage.h"

#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray message = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QUrl> urls = decodeInstanceMessage(message);
    for (const QUrl& url : urls)
        if (!url.isValid() || url.isEmpty()) __builtin_trap();
    if (!urls.isEmpty() && decodeInstanceMessage(encodeInstanceMessage(urls)) != urls) __builtin_trap();
    return 0;
}

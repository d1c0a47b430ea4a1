// Arbitrary text and datagrams to the Wi-Fi remote's parsers: the card listing (the content
// directory's reply and the names in it), the command replies (result, tags, registration nonce,
// state), the setting menus and aperture lists, and the live view's UDP datagrams. No crash, and
// nothing returned outgrows what it was read from.

#include "camera/wifi/LumixWiFi.h"
#include "camera/wifi/ShutterWatch.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const auto& item : LumixWiFi::cardItems(text)) {
        if (item.title.size() > size) __builtin_trap();
        for (const auto& file : item.files)
            if (file.name.size() > size || file.url.size() > size) __builtin_trap();
    }
    (void)LumixWiFi::originalName(text);
    (void)LumixWiFi::result(text);
    for (const std::string_view name : {"result", "state", "cammenu", "item", ""}) {
        if (const auto found = LumixWiFi::tag(name, text); found && found->size() > size) __builtin_trap();
        if (const auto found = LumixWiFi::attribute(name, text); found && found->size() > size) __builtin_trap();
    }
    if (const auto nonce = LumixWiFi::nonce(text)) (void)LumixWiFi::encode(text.substr(0, 64), *nonce);
    for (const auto& [id, values] : LumixWiFi::menuValues(text))
        if (values.size() > size) __builtin_trap();
    if (LumixWiFi::apertureValues(text).size() > size) __builtin_trap();
    (void)LumixWiFi::apex(text);
    (void)ShutterWatch::decimal(text);

    const std::span<const std::uint8_t> datagram(data, size);
    if (const auto frame = LumixWiFi::liveViewJPEG(datagram); frame && frame->size() > size) __builtin_trap();
    return 0;
}

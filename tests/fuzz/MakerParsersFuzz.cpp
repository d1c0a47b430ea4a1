// Arbitrary bytes to every maker's parsers of camera replies: Canon's event records and their
// properties, Nikon's event lists, Sony's property block, Panasonic's lists, values, live view
// sizes and frames, and each maker's labels of a value the camera reports. No crash, no read past
// the data, and what a parser returns stays within what the data could hold.

#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/FujifilmVocabulary.h"
#include "camera/vendors/Lumix.h"
#include "camera/vendors/NikonVocabulary.h"
#include "camera/vendors/OMSystemVocabulary.h"
#include "camera/vendors/SonyVocabulary.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace velmora;

namespace {

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    for (const CanonEOS::Record& record : CanonEOS::parseEvents(bytes)) {
        if (record.data.size() > size) __builtin_trap();
        (void)CanonEOS::eventName(record.type);
        (void)record.propCode();
        (void)record.available();
        (void)record.object();
        (void)record.cString(u32At(bytes, 0) % 64);
        if (const auto prop = CanonEOS::prop(record.propCode())) (void)CanonEOS::format(*prop, record.value());
        (void)CanonEOS::packImageFormat(record);
        (void)CanonEOS::battery(record.value());
    }
    for (const PTP::Container& event : Nikon::parseEvents(bytes))
        if (event.params.size() > size / 2) __builtin_trap();
    for (const auto& [code, desc] : Sony::parseAll(bytes)) {
        if (desc.values.size() > Sony::kMaxListValues) __builtin_trap();
        (void)desc.choices();
    }

    if (const auto value = Lumix::parseGet(bytes); value && value->allowed.size() > size) __builtin_trap();
    for (const int width : {1, 2, 4})
        if (const auto value = Lumix::parseList(bytes, width); value && value->allowed.size() > size) __builtin_trap();
    if (Lumix::parseLiveViewSizes(bytes).size() > size) __builtin_trap();
    if (const auto frame = Lumix::liveViewJPEG(bytes); frame && frame->size() > size) __builtin_trap();
    (void)Lumix::meterThirds(bytes);

    // Each maker's words for the values a camera reports.
    const std::uint32_t value = u32At(bytes, 0);
    const auto code = std::uint16_t(u32At(bytes, 4));
    for (const RemoteSetting prop : allRemoteSettings) {
        (void)Lumix::format(prop, value);
        (void)CanonEOS::format(prop, value);
        (void)Nikon::format(prop, code, value);
        (void)Sony::format(prop, code, value);
        (void)Fujifilm::format(prop, code, value);
        (void)OMSystem::format(prop, code, value);
        (void)OMSystem::exposureThirds(code, value);
    }
    (void)CanonEOS::exposureThirds(value);
    (void)Fujifilm::shutter(value);
    (void)Fujifilm::dialName(value);
    return 0;
}

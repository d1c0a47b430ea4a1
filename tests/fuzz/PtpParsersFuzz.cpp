// Feeds arbitrary bytes to every parser of camera replies: containers, arrays, the four data
// sets and the reader's own operations. They must never read outside the data, crash or hang.

#include "camera/Ptp.h"
#include "camera/PtpDataSets.h"
#include "camera/PtpReader.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    if (const auto container = PTP::Container::parse(bytes)) {
        if (container->params.size() > size / 4) __builtin_trap();
        (void)container->description();
        (void)PTP::Container::parse(container->bytes());
    }
    if (PTP::parseUInt32Array(bytes).size() > size / 4) __builtin_trap();

    if (const auto info = PTP::DeviceInfo::parse(bytes)) (void)info->supports(PTP::getObject);
    if (const auto info = PTP::ObjectInfo::parse(bytes)) {
        (void)info->isImage();
        (void)info->isVideo();
    }
    (void)PTP::StorageInfo::parse(bytes);
    if (const auto desc = PTP::PropDesc::parse(bytes)) {
        if (desc->values.size() > PTP::PropDesc::kMaxValues) __builtin_trap();
        const auto choices = desc->choices();
        if (desc->values.empty() && choices.size() > 151) __builtin_trap();
        (void)desc->encode(desc->current);
    }

    // The reader driven by the input itself: each byte picks the next operation.
    PTPReader reader(bytes);
    for (int steps = 0; steps < 64 && reader.remaining() > 0; ++steps) {
        switch (reader.u8() % 7) {
        case 0: reader.u16(); break;
        case 1: reader.u32(); break;
        case 2: reader.u64(); break;
        case 3: (void)reader.string(); break;
        case 4: (void)reader.u16Array(); break;
        case 5: (void)reader.value(reader.u16()); break;
        default: (void)reader.peekU16(); break;
        }
        if (reader.offset > size) __builtin_trap();
    }
    return 0;
}

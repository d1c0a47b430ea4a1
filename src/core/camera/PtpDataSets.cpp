/*
 * Decodes PTP data sets by reading them with PTPReader strictly in wire order. Fields the app does
 * not keep are still read, because each read moves the cursor to the next field; dropping one
 * would shift all that follow. The length checks reject only input that cannot hold the leading
 * fields. PropDesc also serves the way back: choices lists the values to offer, and encode turns
 * one into bytes for the camera.
 */
#include "camera/PtpDataSets.h"

#include "camera/FileKinds.h"
#include "camera/PtpReader.h"

#include <algorithm>
#include <array>

namespace velmora::PTP {

std::optional<DeviceInfo> DeviceInfo::parse(std::span<const std::uint8_t> bytes) {
    // The fields before the first text take 2 + 4 + 2 = 8 bytes; a ninth is needed for that text's
    // count byte.
    if (bytes.size() <= 8) return std::nullopt;
    PTPReader reader(bytes);
    DeviceInfo info;
    info.standardVersion = reader.u16();
    info.vendorExtensionID = reader.u32();
    reader.u16();  // vendor extension version
    info.vendorExtensionDesc = reader.string();
    reader.u16();  // functional mode
    info.operations = reader.u16Array();
    info.events = reader.u16Array();
    info.properties = reader.u16Array();
    reader.u16Array();  // capture formats
    reader.u16Array();  // image formats
    info.manufacturer = reader.string();
    info.model = reader.string();
    info.deviceVersion = reader.string();
    info.serial = reader.string();
    return info;
}

bool DeviceInfo::supports(std::uint16_t operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

std::optional<ObjectInfo> ObjectInfo::parse(std::span<const std::uint8_t> bytes) {
    // At least the count byte of the file name must follow the fixed fields.
    if (bytes.size() <= kFixedSize) return std::nullopt;
    PTPReader reader(bytes);
    ObjectInfo info;
    info.storageID = reader.u32();
    info.format = reader.u16();
    reader.u16();  // protection status
    info.compressedSize = reader.u32();
    reader.u16();  // thumb format
    reader.u32();  // thumb compressed size
    reader.u32();  // thumb width
    reader.u32();  // thumb height
    info.imageWidth = reader.u32();
    info.imageHeight = reader.u32();
    reader.u32();  // bit depth
    info.parentObject = reader.u32();
    info.associationType = reader.u16();
    reader.u32();  // association description
    reader.u32();  // sequence number
    info.filename = reader.string();
    info.captureDate = reader.string();
    return info;
}

// Format or name is enough, so a raw file reported under another format is still recognised by its
// extension.
bool ObjectInfo::isImage() const { return format == 0x3801 || isJpegKind(filename) || isRawKind(filename); }

bool ObjectInfo::isVideo() const {
    static const std::array<std::string_view, 5> videoExtensions{"mov", "mp4", "m4v", "mts", "m2ts"};
    const std::string ext = lowerExtension(filename);
    if (std::find(videoExtensions.begin(), videoExtensions.end(), ext) != videoExtensions.end()) return true;
    // An extension outranks the format code: "notes.txt" with format 0x300B is no video, while an
    // object without an extension and with that format is.
    if (!ext.empty()) return false;
    return format == 0x300B || format == 0x300D;
}

std::optional<StorageInfo> StorageInfo::parse(std::span<const std::uint8_t> bytes) {
    // The fixed fields take 2 + 2 + 2 + 8 + 8 + 4 = 26 bytes; both texts may be missing and then
    // read as empty.
    if (bytes.size() <= 25) return std::nullopt;
    PTPReader reader(bytes);
    StorageInfo info;
    info.storageType = reader.u16();
    reader.u16();  // filesystem type
    reader.u16();  // access capability
    info.maxCapacity = reader.u64();
    info.freeSpace = reader.u64();
    reader.u32();  // free space in images
    info.description = reader.string();
    info.label = reader.string();
    return info;
}

std::optional<PropDesc> PropDesc::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 6) return std::nullopt;
    PTPReader reader(bytes);
    PropDesc desc;
    desc.code = reader.u16();
    desc.dataType = reader.u16();
    desc.writable = reader.u8() == 1;
    // Has to be read to reach the current value, as its width depends on the type. Texts and
    // unknown types end here.
    if (!reader.value(desc.dataType)) return std::nullopt;  // factory default, unused
    const auto current = reader.value(desc.dataType);
    if (!current) return std::nullopt;
    desc.current = *current;
    switch (reader.u8()) {
    case 2: {
        // Values past the limit stay unread, which is harmless because nothing after them is
        // parsed.
        const std::size_t count = std::min<std::size_t>(reader.u16(), kMaxValues);
        for (std::size_t i = 0; i < count; ++i)
            if (const auto value = reader.value(desc.dataType)) desc.values.push_back(*value);
        break;
    }
    case 1: {
        Range range;
        range.min = reader.value(desc.dataType).value_or(0);
        range.max = reader.value(desc.dataType).value_or(0);
        // A step of 0 or less becomes 1, since choices divides by it.
        range.step = std::max<std::int64_t>(reader.value(desc.dataType).value_or(1), 1);
        desc.range = range;
        break;
    }
    default: break;
    }
    return desc;
}

int PropDesc::byteSize() const {
    switch (dataType) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 4;
    default: return 8;
    }
}

Bytes PropDesc::encode(std::int64_t value) const {
    Bytes out(static_cast<std::size_t>(byteSize()));
    const auto bits = std::uint64_t(value);
    // Lowest byte first, in two's complement: -300 with data type 3 is 0xFED4 and gives D4 FE.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::uint8_t(bits >> (8 * i));
    return out;
}

std::vector<std::int64_t> PropDesc::choices() const {
    if (!values.empty()) return values;
    if (!range || range->min >= range->max || range->step <= 0) return {};
    constexpr std::int64_t kMaxSteps = 150;
    // Unsigned arithmetic: a span wider than 63 bits stays defined and simply takes the fallback stride.
    const std::uint64_t span = std::uint64_t(range->max) - std::uint64_t(range->min);
    const auto step = std::uint64_t(range->step);
    std::uint64_t stride = 0;
    // Thins a long range by a round multiple of the camera's step, so every offered value stays on
    // its grid. For 0 to 1000 in steps of 1, the factors 1, 2 and 5 leave 1000, 500 and 200
    // intervals; 10 leaves 100, giving 101 values.
    for (const std::uint64_t factor : {1, 2, 5, 10, 20, 50, 100, 1000}) {
        // step * factor would wrap around.
        if (step > UINT64_MAX / factor) break;
        if (span / (step * factor) <= kMaxSteps) {
            stride = step * factor;
            break;
        }
    }
    // No round factor was enough. For 0 to 1000000 in steps of 1 the stride is 1000000 / 150 + 1 =
    // 6667, which gives 150 values.
    if (stride == 0) stride = step * (span / kMaxSteps / step + 1);
    std::vector<std::int64_t> result;
    for (std::uint64_t offset = 0; offset <= span; offset += stride) {
        result.push_back(std::int64_t(std::uint64_t(range->min) + offset));
        // max itself appears only when the stride meets it: 0 to 10 in steps of 3 gives 0, 3, 6,
        // 9.
        if (span - offset < stride) break;  // the next step would pass max (or wrap)
    }
    return result;
}

}  // namespace velmora::PTP

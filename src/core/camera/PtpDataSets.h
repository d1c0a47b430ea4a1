#pragma once

// The four PTP data sets the app reads. Each parser takes the data phase of its Get operation
// and is absent for input too short to be one; a truncated tail reads as zeros and empty texts.

#include "camera/Ptp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::PTP {

struct DeviceInfo {
    std::uint16_t standardVersion = 0;
    std::uint32_t vendorExtensionID = 0;
    std::string vendorExtensionDesc;
    std::vector<std::uint16_t> operations;
    std::vector<std::uint16_t> events;
    std::vector<std::uint16_t> properties;
    std::string manufacturer;
    std::string model;
    std::string deviceVersion;
    std::string serial;

    static std::optional<DeviceInfo> parse(std::span<const std::uint8_t> bytes);
    bool supports(std::uint16_t operation) const;
    friend bool operator==(const DeviceInfo&, const DeviceInfo&) = default;
};

struct ObjectInfo {
    std::uint32_t storageID = 0;
    std::uint16_t format = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t imageWidth = 0;
    std::uint32_t imageHeight = 0;
    std::uint32_t parentObject = 0;
    std::uint16_t associationType = 0;
    std::string filename;
    std::string captureDate;  // as the camera wrote it: "YYYYMMDDThhmmss"

    static constexpr std::size_t kFixedSize = 52;  // the fields before the file name
    static std::optional<ObjectInfo> parse(std::span<const std::uint8_t> bytes);
    bool isFolder() const { return format == 0x3001; }
    bool isImage() const;
    bool isVideo() const;
    friend bool operator==(const ObjectInfo&, const ObjectInfo&) = default;
};

struct StorageInfo {
    std::uint16_t storageType = 0;
    std::uint64_t maxCapacity = 0;
    std::uint64_t freeSpace = 0;
    std::string description;
    std::string label;

    static std::optional<StorageInfo> parse(std::span<const std::uint8_t> bytes);
    friend bool operator==(const StorageInfo&, const StorageInfo&) = default;
};

struct PropDesc {
    struct Range {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t step = 1;
        friend bool operator==(const Range&, const Range&) = default;
    };

    std::uint16_t code = 0;
    std::uint16_t dataType = 0;
    bool writable = false;
    std::int64_t current = 0;
    std::vector<std::int64_t> values;  // enumeration form, camera order
    std::optional<Range> range;        // range form

    static constexpr std::size_t kMaxValues = 512;  // a longer enumeration is cut here

    PropDesc() = default;
    PropDesc(std::uint16_t code, std::uint16_t dataType, bool writable, std::int64_t current,
             std::vector<std::int64_t> values = {}, std::optional<Range> range = {})
        : code(code),
          dataType(dataType),
          writable(writable),
          current(current),
          values(std::move(values)),
          range(range) {}

    // Only integer properties (data types 1-8) give a description.
    static std::optional<PropDesc> parse(std::span<const std::uint8_t> bytes);
    int byteSize() const;
    // The data phase of SetDevicePropValue: the value in the type's width, higher bits dropped.
    Bytes encode(std::int64_t value) const;
    // What a picker offers: the enumeration, or at most 151 evenly spaced values of the range.
    std::vector<std::int64_t> choices() const;
    friend bool operator==(const PropDesc&, const PropDesc&) = default;
};

}  // namespace velmora::PTP

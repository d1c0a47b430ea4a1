#pragma once

// The Panasonic USB vocabulary: operation, event and property codes, how the nine remote settings
// are read and written and how their values read, and the byte layouts of the requests and
// replies. Stateless; every reply is outside input and is bounds-checked.

#include "camera/Ptp.h"
#include "camera/vendors/RemoteSetting.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::Lumix {

inline constexpr std::uint32_t vendorID = 0x1C;
inline constexpr std::uint16_t listProperty = 0x9108;
inline constexpr std::uint16_t getProperty = 0x9402;
inline constexpr std::uint16_t setProperty = 0x9403;
inline constexpr std::uint16_t ack9401 = 0x9401;
inline constexpr std::uint16_t evC101 = 0xC101;
inline constexpr std::uint16_t afAE = 0x9405;
inline constexpr std::uint32_t afOneShot = 0x03000024;
inline constexpr std::uint16_t liveView = 0x9412;
inline constexpr std::uint32_t liveViewStart = 0x0D000010;
inline constexpr std::uint32_t liveViewStop = 0x0D000011;
inline constexpr std::uint16_t getLiveViewParameters = 0x9414;
inline constexpr std::uint16_t setLiveViewParameters = 0x9415;
inline constexpr std::uint32_t liveViewSizes = 0x0D800012;
inline constexpr std::uint32_t liveViewSize = 0x0D800011;
inline constexpr std::uint16_t liveViewImage = 0x9706;
inline constexpr std::uint32_t meteringInfo = 0x020000B0;
inline constexpr std::uint16_t movie = 0x940C;
inline constexpr std::uint32_t movieStart = 0x07000011;
inline constexpr std::uint32_t movieStop = 0x07000012;

int size(RemoteSetting p);  // value width in bytes when listing and setting
std::uint32_t listCode(RemoteSetting p);
std::uint32_t currentCode(RemoteSetting p);
std::optional<std::uint32_t> setCode(RemoteSetting p);
bool readOnly(RemoteSetting p);
// The label of a value in Panasonic's encoding.
std::string format(RemoteSetting p, std::uint32_t value);

struct LiveViewSize {
    int width = 0;
    int height = 0;
    std::uint16_t x = 0;
    std::uint16_t freq = 0;
    friend bool operator==(const LiveViewSize&, const LiveViewSize&) = default;
};

std::optional<std::uint32_t> le16(std::span<const std::uint8_t> data, std::size_t offset);
// Two halves; 0 when either is missing.
std::uint32_t le32(std::span<const std::uint8_t> data, std::size_t offset);
std::optional<SettingValue> parseList(std::span<const std::uint8_t> data, int valueSize);
std::optional<SettingValue> parseGet(std::span<const std::uint8_t> data);
Bytes setData(std::uint32_t code, std::uint32_t value, int size);
std::vector<LiveViewSize> parseLiveViewSizes(std::span<const std::uint8_t> data);
Bytes liveViewSizeData(const LiveViewSize& size);
std::optional<Bytes> liveViewJPEG(std::span<const std::uint8_t> payload);
std::optional<int> meterThirds(std::span<const std::uint8_t> data);
std::vector<std::uint32_t> thirdStopApertures(const std::vector<std::uint32_t>& apertures);
std::string evText(double stops);
// The codes the property probe walks: base, base + 1, base + 2 for each base 0x02000010…0x02000200.
const std::vector<std::uint32_t>& probeCodes();
// The built-in exposure list: −15…−1 thirds (sign bit set), then 0…15.
std::vector<std::uint32_t> exposureList();

}  // namespace velmora::Lumix

#pragma once

// Small files that lie, as a card or a download might hand them over: the kinds that once crashed
// the program. Header-only, for the binaries that link the core (it writes a real JPEG first).

#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::test {

// A valid little JPEG whose frame header then claims `width` × `height`.
inline std::vector<std::uint8_t> jpegClaimingSize(int width, int height) {
    auto bytes = jpeg::encode(RgbImage(16, 16), 90).value();
    for (std::size_t at = 2; at + 9 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0) {  // start of frame, baseline
            bytes[at + 5] = std::uint8_t(height >> 8), bytes[at + 6] = std::uint8_t(height);
            bytes[at + 7] = std::uint8_t(width >> 8), bytes[at + 8] = std::uint8_t(width);
            break;
        }
    return bytes;
}

// Edit settings whose numbers are as large as a double allows.
inline std::string settingsWithHugeNumbers() {
    return R"({"basic": {"exposure": 1e300, "contrast": -1e308, "whites": 1.7e308, "temperature": 5e20,
                         "rawTemperature": 1e12, "sharpness": 1e9, "noiseReduction": 1e9, "vignette": -1e300,
                         "hslHue": [1e300, 0, 0, 0, 0, 0, 0, -1e300],
                         "curveMaster": [{"x": 0, "y": -1e300}, {"x": 1e300, "y": 1e300}],
                         "extra": {"sharpenRadius": 1e6, "sharpenDetail": 1e30, "grain": 1e30, "grainSize": 1e30,
                                   "glow": 1e30, "shadowsHue": 1e300, "colorNoise": 1e30, "defringe": 1e30,
                                   "distortion": 1e300, "lensVignette": -1e300}},
              "beauty": {"amount": 1e300, "skinSmooth": 1e200, "blemish": 1e200, "eyeEnlarge": 1e200,
                         "legLengthen": 1e200, "extra": {"skinFinish": 1e18, "hairShine": 1e300}},
              "background": {"blur": 1e300, "feather": 1e300},
              "crop": {"angle": 1e300, "scale": 1e300, "stretch": 1e300, "vertical": 1e300, "quarterTurns": 1e18},
              "local": [{"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "exposure": 1e300, "amount": 1e300,
                         "sharpness": 1e300, "clarity": -1e300,
                         "components": [{"id": "8F9619FF-8B86-D011-B42D-00C04FC964FF", "kind": "radial",
                                         "feather": 1e300, "lumFeather": -1e300,
                                         "strokes": [{"erase": false, "radius": 0.05, "feather": 1e300,
                                                      "flow": -1e300, "auto": false, "points": []}]}]}],
              "manual": {"heal": [{"id": "7F9619FF-8B86-D011-B42D-00C04FC964FF", "x": 1e300, "y": 0.5,
                                   "radius": 1e300, "feather": 1e300, "opacity": -1e300}]}})";
}

// A ".cube" table of the right size with one entry that is no number.
inline std::string cubeWithNanEntry() {
    return "LUT_3D_SIZE 2\n0 0 0\n1 0 0\nnan nan nan\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
}

// An XMP develop preset whose whites are infinite, beside one ordinary value.
inline std::string xmpPresetWithInfiniteWhites() {
    return R"(<x:xmpmeta xmlns:x="urn:velmora:test:meta">)"
           R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
           R"(<rdf:Description xmlns:crs="urn:velmora:test:develop-settings")"
           R"( crs:Whites2012="inf" crs:Blacks2012="nan" crs:Exposure2012="+0.5"/></rdf:RDF></x:xmpmeta>)";
}

// Nesting `depth` levels deep: "{\"a\":{\"a\":…}}" with objects, "[[[…]]]" with arrays; under
// `key` of a settings document ({"basic": …}) unless the key is empty.
inline std::string deeplyNested(std::size_t depth, bool arrays, const std::string& key = {}) {
    std::string open = arrays ? "[" : "{\"a\":", close = arrays ? "]" : "}";
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + key.size() + 8);
    if (!key.empty()) text += "{\"" + key + "\":";
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += arrays ? "1" : "1";
    for (std::size_t i = 0; i < depth; ++i) text += close;
    if (!key.empty()) text += "}";
    return text;
}

// Edit settings with `count` local adjustments, each an empty object.
inline std::string settingsWithLocalAdjustments(std::size_t count) {
    std::string text = "{\"local\": [";
    text.reserve(count * 3 + 16);
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

// A JPEG of coloured noise (every block carries data), cut to `keep` of its bytes.
inline std::vector<std::uint8_t> jpegCutShort(int width, int height, double keep) {
    RgbImage picture(width, height);
    std::uint32_t state = 12345;
    for (auto& byte : picture.pixels) {
        state = state * 1664525u + 1013904223u;
        byte = std::uint8_t(state >> 24);
    }
    auto bytes = jpeg::encode(picture, 90).value();
    bytes.resize(std::size_t(double(bytes.size()) * keep));
    return bytes;
}

inline void writeBytes(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace velmora::test

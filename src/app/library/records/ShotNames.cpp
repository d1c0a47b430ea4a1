#include "library/ShotNames.h"

#include <filesystem>

namespace velmora {
namespace {

// The longest file name the usual Linux file systems take, in bytes.
constexpr std::size_t kLongestName = 255;

std::string withoutSeparators(std::string text) {
    for (char& c : text)
        if (c == '/' || c == '\\' || c == '\0') c = '-';
    return text;
}

// stem + suffix + extension cut to the longest name, the stem shortened on a UTF-8 boundary.
std::string fitted(std::string stem, const std::string& suffix, const std::string& extension) {
    const std::size_t tail = suffix.size() + extension.size();
    if (stem.size() + tail > kLongestName) {
        std::size_t cut = tail < kLongestName ? kLongestName - tail : 0;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    return stem + suffix + extension;
}

}  // namespace

std::string oneFileName(std::string stem, const std::string& extension) {
    stem = withoutSeparators(std::move(stem));
    const auto first = stem.find_first_not_of(". ");
    if (first == std::string::npos) return {};
    return fitted(stem.substr(first), "", withoutSeparators(extension));
}

std::string numberedFileName(const std::string& fileName, int n) {
    const std::filesystem::path file(fileName);
    const std::string suffix = n >= 2 ? " (" + std::to_string(n) + ")" : "";
    return fitted(file.stem().string(), suffix, file.extension().string());
}

}  // namespace velmora

#include "camera/FileKinds.h"

#include "camera/Ptp.h"

#include <algorithm>
#include <cctype>

namespace velmora {

std::string lowerExtension(const std::string& filename) {
    const auto slash = filename.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    std::string result = name.substr(dot + 1);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

// Kept with the camera code until the render engine publishes its own set.
const std::set<std::string>& rawExtensions() {
    static const std::set<std::string> extensions{"rw2", "raw", "dng", "arw", "srf", "sr2",
                                                  "cr2", "cr3", "nef", "nrw", "orf", "raf"};
    return extensions;
}

bool isJpegKind(const std::string& filename) { return PTP::jpegExtensions().contains(lowerExtension(filename)); }
bool isRawKind(const std::string& filename) { return rawExtensions().contains(lowerExtension(filename)); }

}  // namespace velmora

/*
 * Sorts file names into JPEG and RAW kinds by looking up the lower-cased extension.
 */
#include "camera/FileKinds.h"

#include "camera/Ptp.h"

#include <algorithm>
#include <cctype>

namespace velmora {

std::string lowerExtension(const std::string& filename) {
    // Dropping the folders first keeps their dots out of it: "DCIM.1/IMG" has no extension.
    const auto slash = filename.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    std::string result = name.substr(dot + 1);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

bool isJpegKind(const std::string& filename) { return PTP::jpegExtensions().contains(lowerExtension(filename)); }
bool isRawKind(const std::string& filename) { return rawExtensions().contains(lowerExtension(filename)); }

}  // namespace velmora

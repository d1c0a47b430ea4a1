#include "io/PhotoFileKinds.h"

#include <algorithm>
#include <cctype>

namespace velmora {

const std::set<std::string>& rawExtensions() {
    static const std::set<std::string> extensions{"rw2", "raw", "dng", "arw", "srf", "sr2",
                                                  "cr2", "cr3", "nef", "nrw", "orf", "raf"};
    return extensions;
}

const std::set<std::string>& photoExtensions() {
    static const std::set<std::string> extensions = [] {
        std::set<std::string> all = rawExtensions();
        all.insert({"jpg", "jpeg", "png", "heic", "heif", "hif", "tif", "tiff"});
        return all;
    }();
    return extensions;
}

bool isRAW(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (extension.size() < 2) return false;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return rawExtensions().contains(extension);
}

}  // namespace velmora

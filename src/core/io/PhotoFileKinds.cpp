#include "io/PhotoFileKinds.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

constexpr RawKind kRawKinds[] = {
    {"arw", true, true},   {"cr2", true, true},   {"cr3", true, true},  {"dng", true, true},  {"nef", true, true},
    {"nrw", true, true},   {"orf", true, true},   {"raf", true, true},  {"raw", true, true},  {"rw2", true, true},
    {"sr2", true, true},   {"srf", true, true},   {"3fr", false, true}, {"crw", false, true}, {"dcr", false, true},
    {"erf", false, true},  {"fff", false, true},  {"iiq", false, true}, {"kdc", false, true}, {"mef", false, true},
    {"mos", false, true},  {"mrw", false, true},  {"pef", false, true}, {"rwl", false, true}, {"srw", false, true},
    {"gpr", false, false}, {"x3f", false, false},
};

}  // namespace

std::span<const RawKind> rawKinds() { return kRawKinds; }

const std::set<std::string>& rawExtensions() {
    static const std::set<std::string> extensions = [] {
        std::set<std::string> opened;
        for (const RawKind& kind : kRawKinds)
            if (kind.opened) opened.emplace(kind.extension);
        return opened;
    }();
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

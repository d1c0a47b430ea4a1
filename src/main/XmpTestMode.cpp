#include "XmpTestMode.h"

#include "edit/XMPPreset.h"
#include "edit/XMPReport.h"

#include "util/FileIO.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace velmora {

int runXmpTest(const std::vector<std::string>& args) {
    const auto fail = [](const std::string& why) {
        std::printf("FAIL không đọc được%s\n", why.empty() ? "" : (": " + why).c_str());
        return 1;
    };
    if (args.empty()) return fail({});
    const std::filesystem::path path = args.front();
    // A preset file is small: a huge one is refused before it is read.
    const auto data = files::readAtMost(path, files::kMaxDocumentBytes);
    if (!data) return fail(data.error().message);
    const auto result = XMPPreset::parse(*data, path.filename().string());
    if (!result) return fail({});
    std::fputs(XMPPreset::report(*result).c_str(), stdout);
    return 0;
}

}  // namespace velmora

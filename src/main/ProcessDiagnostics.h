#pragma once

#include "ProcessReports.h"

#include <filesystem>
#include <string>

namespace velmora {

class Image;
class PhotoAnalysis;
struct EditSettings;

// `--debug-skin folder`: the skin masks of the analysis as PNG pictures named "<base>_<label>.png"
// (skin, parse, parse_other, hands, blemish_area, each skin scale's weight, and the photo with
// the skin in red and the parse in blue over it), and one line per skin scale. Pictures that
// cannot be written are skipped.
void writeSkinDebugImages(const PhotoAnalysis& analysis, const Image& proxy, const std::filesystem::path& folder,
                          const std::string& baseName, const PrintLine& print);

// `--dump-local prefix`: each local adjustment's mask over the proxy as "<prefix>-<i>.png", or
// "mask <i> nil" when it has none.
void writeLocalMasks(const EditSettings& settings, const PhotoAnalysis& analysis, const Image& proxy,
                     const std::string& prefix, const PrintLine& print);

// `--bench`: preview renders, slider drags on the stage cache, and the cache against fresh renders.
void runRenderBenchmarks(const EditSettings& settings, const PhotoAnalysis& analysis, const Image& proxy,
                         const PrintLine& print);

}  // namespace velmora

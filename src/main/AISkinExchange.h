#pragma once

#include "ProcessReports.h"

#include <filesystem>

namespace velmora {

class Image;
class PhotoAnalysis;
class ProcessOptions;
struct EditSettings;

// `--ai-skin-crop FILE` writes the skin crop of the widest face, as the AI retouch service would
// receive it, as a JPEG; `--ai-skin FILE` reads the service's answer from a file, stores its
// residual in "ai-results" beside the output and places it on the photo with `--ai-amount`
// (1 when absent). Nothing happens without a face or a crop. False when an answer was read but
// its residual cannot be made or stored.
bool exchangeAISkin(const ProcessOptions& options, const Image& source, const PhotoAnalysis& analysis,
                    const std::filesystem::path& output, const PrintLine& print, EditSettings& settings);

}  // namespace velmora

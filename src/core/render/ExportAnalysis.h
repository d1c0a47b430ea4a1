#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "image/TemperatureTint.h"
#include "render/RawDecode.h"
#include "util/Error.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace velmora::ExportAnalysis {

// The long edge of the picture an export's analysis reads.
inline constexpr long long kProxyEdge = 2048;
// A long edge that LibRaw's half-size development always covers: asks for that development.
inline constexpr long long kAnyHalfSize = 1;

// What the analysis of an export reads: a RAW developed at half size, anything else decoded
// whole. Fails as the decode does.
Result<Image> develop(const std::filesystem::path& file);

// develop, and for a RAW file its photosites as unpacked for it, which the export develops again
// at its own size instead of reading and unpacking the file a second time.
struct Development {
    Image picture;
    std::shared_ptr<UnpackedRaw> unpacked;  // none for what is not a RAW file
};
Result<Development> developKeepingPhotosites(const std::filesystem::path& file);

// The analysis proxy of a development: resampled once, in full float, not again by every analysis
// step that reads it; a development small enough already is rendered at its own size, unless its
// pixels are full floats already. Empty when the development is.
Image proxyOf(const Image& developed);

// The analysis of the proxy to `depth`, with a RAW file's as-shot white balance, which the edits
// of its white balance start from: read when `unpacked` opened the file, else from the file.
std::shared_ptr<PhotoAnalysis> analyse(const Image& proxy, const std::filesystem::path& file,
                                       const UnpackedRaw* unpacked = nullptr,
                                       AnalysisDepth depth = AnalysisDepth::People,
                                       const DetectorSource& detectors = {});

// The analysis of the file to `depth` made afresh from the same development as the first: from
// `unpacked` while it holds the file's photosites (they stay for the export's own development),
// else from the file. Fails as the development does.
Result<std::shared_ptr<PhotoAnalysis>> analyseAgain(const std::filesystem::path& file, UnpackedRaw* unpacked,
                                                    AnalysisDepth depth, const DetectorSource& detectors = {});

// EditRenderer::rawAsShot of the unpacked file, without opening it again.
std::optional<whitebalance::TemperatureTint> asShotOf(const UnpackedRaw& unpacked);

}  // namespace velmora::ExportAnalysis

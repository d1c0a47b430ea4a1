#pragma once

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <filesystem>
#include <string>

namespace velmora {

struct Bitmap8;

// A grey (one channel) or RGBA bitmap as an opaque PNG; false when it is empty or cannot be written.
bool writePng(const Bitmap8& bitmap, const std::filesystem::path& file);

// `--dump-masks folder` of the processing mode: every mask of the analysis as a PNG for a person
// to look at: the stored masks at the analysis size ("<field>.png", the parse maps in colour, the
// skin scale weights), and each analysis-region kind of local mask rendered over `photo`
// ("kind-<kind>.png", and "kind-<kind>-over.png" with the photo dimmed outside the mask). Returns
// an error message, empty on success.
std::string dumpMasks(const PhotoAnalysis& analysis, const Image& photo, const std::filesystem::path& folder);

}  // namespace velmora

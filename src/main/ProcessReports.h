#pragma once

#include <functional>
#include <string>

namespace velmora {

class PhotoAnalysis;

using PrintLine = std::function<void(const std::string&)>;

// `--verbose`: what the analysis found (stage times, faces, people, joints, landmarks). The
// face classifier's estimates are skipped when its model is not installed.
void printAnalysisReport(const PhotoAnalysis& analysis, const PrintLine& print);
// `--verbose` after the export: the automatic tone suggestion and its filters.
void printAutoToneReport(const PhotoAnalysis& analysis, const PrintLine& print);

}  // namespace velmora

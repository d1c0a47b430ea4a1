#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::PhotoAnalyzer {

inline constexpr double kAnalysisMaxSide = 1536;  // long side of the analysis image

// The latest duration in seconds of every stage, in the order the stages were first recorded;
// shared by every analysis in the process (the last writer wins per stage).
std::vector<std::pair<std::string, double>> timings();

// One stretch of an analysis's work on the steady clock, for a report of what ran beside what.
struct StageSpan {
    std::string name;
    std::chrono::steady_clock::time_point start, end;
};
// The latest span of each detector request and search of the vision pass, in the order first
// recorded; shared like the timings.
std::vector<StageSpan> spans();

// The stage names, in the order the stages end.
const std::vector<std::string>& stageNames();

// One photo turned into a filled analysis record in timed stages. `image` is the photo in linear
// light; `sceneLinear` says it is a scene-linear RAW rendering (the RAW base look is applied before
// detecting). Synchronous and safe on several threads; never fails: missing results keep defaults.
std::shared_ptr<PhotoAnalysis> analyze(const Image& image, bool sceneLinear,
                                       const Detectors& detectors = Detectors::installed());
// The same to `depth` only: the detectors beyond it do not run, and what they would give keeps its
// defaults; what it does compute is what the whole analysis gives. A photo handed over (moved in)
// has its pixels let go of once the analysis has its working copy and the headroom.
// `pictureMade`, when given, is called on the calling thread once the analysis picture is made and
// before any request reads it: a caller's work that only takes turns with the picture's render
// (a development needed after the analysis) can start then. Not called without a picture.
// Detectors handed over (moved in) and held by nothing else are let go of as the analysis is done
// with each, their models' memory freed for the next.
std::shared_ptr<PhotoAnalysis> analyze(Image image, bool sceneLinear, AnalysisDepth depth, Detectors detectors,
                                       const std::function<void()>& pictureMade = {});

// Analyses a uniform mid-grey 384 × 512 picture once and discards the result, so the first real
// photo does not pay the first-use costs.
void warmUp(const Detectors& detectors = Detectors::installed());

}  // namespace velmora::PhotoAnalyzer

#pragma once

// The small specification languages of the processing mode's options: mask expressions, person
// profiles, face tags, heal spots and paths, and liquify strokes. Each gives nothing (or skips a
// part) when its text does not meet its rule; none reports an error.

#include "analysis/PhotoAnalysis.h"
#include "edit/HealSpot.h"
#include "edit/LiquifyStroke.h"
#include "edit/LocalAdjustment.h"
#include "edit/PersonGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Splits at `separator`, dropping empty parts.
std::vector<std::string> partList(const std::string& text, char separator);
// The parts of a comma-separated list that are numbers, in order.
std::vector<double> numberList(const std::string& text);

// "subject-faceSkin&luminance@0.2:0.8": components joined by "+" (add), "-" (subtract) and "&"
// (intersect), each a mask kind with optional numbers after "@" separated by ":". The adjustment
// has exposure `exposure`, `invert`, and one component per well-formed term.
LocalAdjustment maskAdjustment(const std::string& expression, double exposure, bool invert);

// "index:strength": a profile at the centre of face `index`, none when the photo has no such face.
std::optional<PersonProfile> personProfile(const std::string& value, const PhotoAnalysis& analysis);

// "0=woman,1=man": tags for the faces of the analysis that the pairs name.
std::vector<FaceTag> faceTags(const std::string& value, const PhotoAnalysis& analysis);

// Where a spot takes its pixels from: given the area (photo coordinates), its radius and centre,
// the centre of the best-matching source patch.
using HealSourceFinder = std::function<LiquifyStroke::Point(const std::vector<LiquifyStroke::Point>& area,
                                                            double radius, LiquifyStroke::Point centre)>;

// "x,y,r": a heal spot with its source found.
std::optional<HealSpot> healSpot(const std::string& value, const HealSourceFinder& findSource);
// "x0,y0,x1,y1,r[,clone|ai]": a brushed spot along the line, its path as offsets from its centre.
std::optional<HealSpot> healPath(const std::string& value, const HealSourceFinder& findSource);

// "mode,radius,pressure,x0,y0,x1,y1": a stroke of 11 points along the line.
std::optional<LiquifyStroke> liquifyStroke(const std::string& value);

}  // namespace velmora

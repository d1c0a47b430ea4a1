#pragma once

// The body warps of every person: whole body, waist, armpits, arms, neck and legs, each person
// ending with the shoulder, hip, chest and belly patches.

#include "reshape/BodyShape.h"

namespace velmora::reshape {

// Every person of the photo, each with its own body shape and shape strength (the whole photo
// at `mainShape` with fewer than two faces); empty when no body slider acts.
BodyPlan peopleBodyWarps(const PhotoAnalysis& analysis, const BeautySettings& settings, double mainShape,
                         const Rect& extent);

// One person's warps, settings resolved and scaled for that person.
void addBodyWarps(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent);

}  // namespace velmora::reshape

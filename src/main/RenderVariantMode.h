#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"

#include <string>
#include <vector>

namespace velmora {

// `--render-variant album photo variant`: opens the photo of the album (its file name exactly)
// in the editor, waits for its analysis, switches one part of the analysis or of the settings
// off by the variant word ("noanalysis", "nofaces", "nobody", "noskin", "noperson", "nobeauty",
// "notone", "nobg", "base", "noblemish", "nosmooth", "noaging"; another word changes nothing),
// renders the full photo once with a fresh engine and prints "OK <word> <w>×<h> <s> s". With AREA
// set it renders a 1500 × 1500 square about the centre. Needs VELMORA_CATALOG, as the soak does.
int runRenderVariant(const std::vector<std::string>& arguments);

// The analysis the variant word leaves: a changed copy, or the record itself.
std::shared_ptr<const PhotoAnalysis> analysisVariant(const std::shared_ptr<const PhotoAnalysis>& analysis,
                                                     const std::string& word);
// The settings the variant word leaves.
EditSettings settingsVariant(EditSettings settings, const std::string& word);

}  // namespace velmora

#pragma once

#include "edit/EditSettings.h"
#include "library/EditModule.h"
#include "library/SectionReset.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The ten modules in rail order.
inline constexpr std::array kEditModules{
    EditModule::Lut,        EditModule::Color,   EditModule::Portrait, EditModule::Body, EditModule::Effects,
    EditModule::Background, EditModule::Clothes, EditModule::Retouch,  EditModule::Crop, EditModule::Local};

std::string title(EditModule module);       // localised
std::string shortTitle(EditModule module);  // localised, for the narrow rail
std::string_view icon(EditModule module);   // symbol name
// Whether two documents differ in the fields the module edits; numbers compare exactly.
bool differs(EditModule module, const EditSettings& a, const EditSettings& b);
// Switches the whole module off: what the preview shows while the module is bypassed.
const SectionReset& moduleReset(EditModule module);

}  // namespace velmora

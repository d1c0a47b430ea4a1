#pragma once

namespace velmora {

inline constexpr const char* kApplicationName = "Velmora Photo";
inline constexpr const char* kOrganizationName = "Velmora";

// Names the process for Qt (settings, standard paths, window titles). Call before any Qt object.
void configureApplicationIdentity();

}  // namespace velmora

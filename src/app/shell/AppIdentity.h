#pragma once

namespace velmora {

inline constexpr const char* kApplicationName = "Velmora Photo";
inline constexpr const char* kOrganizationName = "Velmora";

// The version this build was made as (the project's version).
const char* applicationVersion();

// Names the process for Qt (settings, standard paths, window titles). Call before any Qt object.
void configureApplicationIdentity();

}  // namespace velmora

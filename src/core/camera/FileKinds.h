#pragma once

#include "io/PhotoFileKinds.h"

#include <string>

namespace velmora {

// Text after the last dot of the last path component, lower-cased; empty without a dot.
std::string lowerExtension(const std::string& filename);
bool isJpegKind(const std::string& filename);  // by PTP::jpegExtensions
bool isRawKind(const std::string& filename);   // by rawExtensions()

}  // namespace velmora

#pragma once

#include <set>
#include <string>

namespace velmora {

// Text after the last dot of the last path component, lower-cased; empty without a dot.
std::string lowerExtension(const std::string& filename);
// The RAW extensions the render engine decodes ("rw2", "cr3", "nef", …), lower-case.
const std::set<std::string>& rawExtensions();
bool isJpegKind(const std::string& filename);  // by PTP::jpegExtensions
bool isRawKind(const std::string& filename);

}  // namespace velmora

#pragma once

#include <filesystem>

namespace velmora::test {

// Writes a short Motion-JPEG video in an AVI file: `frames` frames of width × height at 10 frames
// a second, a bright bar sweeping across a grey field. False when it cannot be written.
bool writeTestVideo(const std::filesystem::path& file, int width, int height, int frames);

}  // namespace velmora::test

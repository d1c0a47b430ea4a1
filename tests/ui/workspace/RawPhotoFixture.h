#pragma once

#include "io/RgbImage.h"

#include <array>
#include <filesystem>

namespace velmora::test {

// Writes a DNG whose sensor data is the picture seen through an RGGB filter: each sensor pixel
// holds its own colour of the picture in linear light, scaled by the camera's response to white
// (`asShotNeutral`, green 1), so the decoder finds the picture again under that white balance.
// Make "Canon", model "Canon EOS R5". Fails the test when it cannot write.
void writeMosaicDng(const std::filesystem::path& file, const RgbImage& picture, std::array<double, 3> asShotNeutral);

}  // namespace velmora::test

#pragma once

#include "image/Image.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace velmora {

// Turns a photo and its edit into pixels: file loading and the render pipeline.
class EditRenderer {
public:
    // Lower-case extensions of the files developed as camera RAW.
    static const std::set<std::string>& rawExtensions();
    // Every extension accepted as a photo: the RAW ones and the common image formats.
    static const std::set<std::string>& imageExtensions();
    static bool isRAW(const std::filesystem::path& file);

    // The decoded photo in linear sRGB, upright, with its extent starting at (0, 0); absent when
    // the file cannot be decoded. RAW files are developed by LibRaw; when that fails (or the file
    // only has a RAW name) the content is read by the ordinary image readers.
    static std::optional<Image> load(const std::filesystem::path& file);
};

}  // namespace velmora

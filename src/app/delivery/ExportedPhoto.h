#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// One written file handed on to delivery.
struct ExportedPhoto {
    std::string uid;             // the library photo's id text, or "x-" and a path digest
    std::string name;            // display name: the photo's name, or the file's
    std::filesystem::path file;  // the written file

    // A file that is no library photo: uid "x-" followed by the first 16 bytes of the SHA-256
    // of its normalised path, in lower-case hex.
    static ExportedPhoto forFile(const std::filesystem::path& file);

    friend bool operator==(const ExportedPhoto&, const ExportedPhoto&) = default;
};

}  // namespace velmora

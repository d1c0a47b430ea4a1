#pragma once

// The decoders that read from a path get the fuzzer's bytes through one scratch file per process,
// in memory-backed /dev/shm when it exists.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::fuzz {

inline std::filesystem::path scratchFile(const std::string& extension) {
    const std::filesystem::path folder =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return folder / ("velmora-fuzz-" + std::to_string(getpid()) + extension);
}

inline std::filesystem::path writeScratch(const std::uint8_t* data, std::size_t size, const std::string& extension) {
    const auto file = scratchFile(extension);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

// The bytes as the whole content of `file`.
inline void writeScratchAt(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace velmora::fuzz

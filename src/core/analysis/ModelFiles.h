#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace velmora {

// Where the on-device models are read from: $VELMORA_MODEL_DIR when set (tests and development),
// else the data folder the install fills. Never the working directory, so a file dropped beside a
// photo cannot stand in for a model.
std::filesystem::path installedModelFolder();
std::filesystem::path modelFolder();

// A model file of the model folder; absent when it is not installed.
std::optional<std::filesystem::path> modelFile(std::string_view fileName);

}  // namespace velmora

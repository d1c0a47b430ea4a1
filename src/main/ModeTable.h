#pragma once

#include "ModeDispatch.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The table, in test order. Rows arrive as their modes are built.
const std::vector<ModeRow>& modeTable();

// The line to print when the environment does not meet `check`, none when it does.
std::optional<std::string> unmetEnvironment(const EnvironmentCheck& check);

// Whether `url` names this machine: its host is "localhost", in 127.0.0.0/8 or ::1. Parsed, not
// searched: "http://evil.example/localhost" is not local.
bool isLoopbackURL(const std::string& url);

// The environment checks of the service scenarios and the full-render test.
extern const EnvironmentCheck kFaceLiveEnvironment;
extern const EnvironmentCheck kLiveEnvironment;
extern const EnvironmentCheck kDeliveryEnvironment;
extern const EnvironmentCheck kGoogleDriveEnvironment;
extern const EnvironmentCheck kPresetSyncEnvironment;
extern const EnvironmentCheck kFullRenderEnvironment;

// Runs a matched mode in its style and ends the process with its code.
[[noreturn]] void runMode(const ModeMatch& match, int& argc, char** argv);

}  // namespace velmora

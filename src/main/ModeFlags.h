#pragma once

// Without dependencies beyond the C++ library: the launcher builds this too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Where `flag` first occurs in `arguments`, as a whole argument, with at least `count` arguments
// after it; none when it is absent or its arguments are missing.
std::optional<std::size_t> flagPosition(std::string_view flag, int count, const std::vector<std::string>& arguments);

// A headless mode's flag and how many arguments it takes, as its row of the mode table has them.
struct ModeFlag {
    std::string_view flag;
    int arguments;
};

inline constexpr const char* kProcessFlag = "--process";

// The flags of the mode table (ModeTable.cpp), in its order: what the launcher reads to tell which
// program serves a command line.
inline constexpr ModeFlag kModeFlags[] = {
    {"--camera-test", 1},       {"--ptpip-test", 3},       {"--project-test", 1},     {"--art-preview", 1},
    {"--make-art", 2},          {"--gdrive-test", 1},      {"--preset-sync-test", 1}, {"--art-test", 1},
    {"--face-test", 2},         {"--face-live-test", 1},   {"--live-test", 2},        {"--delivery-test", 2},
    {"--test-crash-report", 1}, {"--full-render-test", 1}, {"--render-variant", 3},   {"--load-test", 1},
    {"--warmup-bench", 0},      {"--test-detail", 1},      {"--test-workstatus", 0},  {"--test-legacy-local", 0},
    {"--bar-snapshot", 1},      {"--match-test", 3},       {"--burst-test", 0},       {"--sharpness", 0},
    {"--xmp-test", 1},          {kProcessFlag, 2},
};

// The flag of the mode `arguments` (index 0 the program) select: the first, in table order, present
// with all its arguments; none for the app.
std::optional<std::string_view> selectedModeFlag(const std::vector<std::string>& arguments);

}  // namespace velmora

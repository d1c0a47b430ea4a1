#include "ModeDispatch.h"

#include "CommandLine.h"
#include "ModeFlags.h"

#include <cstdio>
#include <exception>

namespace velmora {

std::optional<ModeMatch> findMode(const std::vector<ModeRow>& table, const std::vector<std::string>& arguments) {
    bool clockStarted = false;
    for (const ModeRow& row : table) {
        if (!clockStarted && row.order >= kMemoryClockRow) {
            recordMemT0();
            clockStarted = true;
        }
        const auto index = flagPosition(row.flag, row.arguments, arguments);
        if (!index) continue;
        return ModeMatch{&row, *index,
                         std::vector<std::string>(arguments.begin() + std::ptrdiff_t(*index) + 1, arguments.end())};
    }
    if (!clockStarted) recordMemT0();
    return std::nullopt;
}

// A headless mode that throws ends like one that fails: its message on standard error and exit
// code 1, never an abort (whose code, 134, reads as a crash).
int runGuarded(const ModeRow& row, const std::vector<std::string>& arguments) {
    try {
        return row.run(arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Lỗi: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Lỗi không xác định\n");
    }
    return 1;
}

}  // namespace velmora

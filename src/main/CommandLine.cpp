/*
 * Keeps the process arguments and the memory clock in one function-local static, built by
 * whichever accessor runs first. Until recordMemT0 is called, memT0 gives that moment of
 * construction.
 */
#include "CommandLine.h"

namespace velmora {

namespace {

struct ProcessStart {
    std::vector<std::string> arguments;
    std::chrono::steady_clock::time_point memT0 = std::chrono::steady_clock::now();
};

ProcessStart& processStart() {
    static ProcessStart start;
    return start;
}

}  // namespace

const std::vector<std::string>& args() { return processStart().arguments; }
void setArgs(std::vector<std::string> arguments) { processStart().arguments = std::move(arguments); }

std::chrono::steady_clock::time_point memT0() { return processStart().memT0; }
void recordMemT0() { processStart().memT0 = std::chrono::steady_clock::now(); }

}  // namespace velmora

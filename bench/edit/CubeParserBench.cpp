// Loading a LUT parses its whole .cube text the first time a render needs it; a 65-point table
// has 274,625 data lines. Reported in MB/s of text, with a baseline that only counts the lines
// of the same text, so the ratio holds on any machine.

#include "edit/CubeParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kSize = 65;

const std::string& cubeText() {
    static const std::string text = [] {
        std::string t = "TITLE \"Bench\"\nLUT_3D_SIZE 65\n";
        char line[64];
        for (int b = 0; b < kSize; ++b)
            for (int g = 0; g < kSize; ++g)
                for (int r = 0; r < kSize; ++r) {
                    std::snprintf(line, sizeof line, "%.6f %.6f %.6f\n", r / 64.0, g / 64.0, b / 64.0);
                    t += line;
                }
        return t;
    }();
    return text;
}

void countLines(benchmark::State& state) {
    const auto& text = cubeText();
    for (auto _ : state) benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '\n'));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(countLines)->Unit(benchmark::kMillisecond);

void parseCube65(benchmark::State& state) {
    const auto& text = cubeText();
    for (auto _ : state) {
        auto cube = velmora::parseCube(text);
        if (!cube) state.SkipWithError("the table did not parse");
        benchmark::DoNotOptimize(cube);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(parseCube65)->Unit(benchmark::kMillisecond);

}  // namespace

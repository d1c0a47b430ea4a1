// The library encodes every photo's document on each catalog save and blends one document per
// target photo whenever a preset's strength changes: both must stay cheap. A hostile document
// (200,000 local adjustments, 100,000 levels deep) must be refused or cut down in well under a
// second: its time is printed beside the ordinary one's.

#include "edit/EditSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

velmora::EditSettings editedDocument() {
    velmora::EditSettings s;
    s.basic.exposure = 0.35;
    s.basic.contrast = 12;
    s.basic.hslHue = {1, 2, 3, 4, 5, 6, 7, 8};
    s.basic.curveMaster = {{0, 0.05}, {0.5, 0.55}, {1, 1}};
    return s;
}

void encodeDocument(benchmark::State& state) {
    const auto document = editedDocument();
    for (auto _ : state) benchmark::DoNotOptimize(velmora::json::encode(document));
}
BENCHMARK(encodeDocument);

void decodeDocument(benchmark::State& state) {
    const auto text = *velmora::json::encode(editedDocument());
    for (auto _ : state) benchmark::DoNotOptimize(velmora::json::decode<velmora::EditSettings>(text));
}
BENCHMARK(decodeDocument);

// Settings files of the largest size read (a few MB): 200,000 local adjustments, cut to the list
// cap; 100,000 levels of nesting, refused while parsed.
void decodeManyLocalAdjustments(benchmark::State& state) {
    std::string text = "{\"local\": [";
    for (int i = 0; i < 200'000; ++i) text += i ? ",{}" : "{}";
    text += "]}";
    for (auto _ : state) benchmark::DoNotOptimize(velmora::json::decode<velmora::EditSettings>(text));
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(decodeManyLocalAdjustments)->Unit(benchmark::kMillisecond);

void refuseDeepDocument(benchmark::State& state) {
    const std::string text = "{\"basic\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (auto _ : state) benchmark::DoNotOptimize(velmora::json::decode<velmora::EditSettings>(text));
}
BENCHMARK(refuseDeepDocument)->Unit(benchmark::kMillisecond);

void blendDocuments(benchmark::State& state) {
    const velmora::EditSettings a, b = editedDocument();
    for (auto _ : state) benchmark::DoNotOptimize(velmora::EditSettings::blend(a, b, 0.4));
}
BENCHMARK(blendDocuments);

}  // namespace

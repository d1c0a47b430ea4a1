// The library encodes every photo's document on each catalog save and blends one document per
// target photo whenever a preset's strength changes: both must stay cheap.

#include "edit/EditSettings.h"

#include <benchmark/benchmark.h>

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

void blendDocuments(benchmark::State& state) {
    const velmora::EditSettings a, b = editedDocument();
    for (auto _ : state) benchmark::DoNotOptimize(velmora::EditSettings::blend(a, b, 0.4));
}
BENCHMARK(blendDocuments);

}  // namespace

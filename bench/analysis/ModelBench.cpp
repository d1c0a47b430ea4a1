// Each on-device model's load (read and convert its file) and its run on a photo, one request at
// a time on the caller's thread, in milliseconds. Run it under `taskset -c 0` for the one-core
// figures of the process mode; a model that is not installed is left out.

#include "analysis/FaceDetection.h"
#include "analysis/ModelDetectors.h"
#include "analysis/OnnxNet.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct ModelCase {
    const char* file;
    int width, height;
    std::vector<std::string> outputs;
    float scale, offset;  // input value = byte × scale + offset
};

const std::vector<ModelCase>& cases() {
    static const std::vector<ModelCase> all{
        {face_detection::kModelFile,
         192,
         192,
         {"reshaped_regressor_face_4", "reshaped_classifier_face_4"},
         2 / 255.0f,
         -1},
        {MeshFaceDetector::kMeshFile, 192, 192, {"conv2d_21", "conv2d_31"}, 1 / 255.0f, 0},
        {ModelBodyPoseDetector::kModelFile, 256, 256, {"Identity", "Identity_1"}, 1 / 255.0f, 0},
        {ModelHandPoseDetector::kModelFile, 224, 224, {"Identity", "Identity_1"}, 1 / 255.0f, 0},
        {SegmentationPersonSegmenter::kModelFile, 256, 256, {"activation_10"}, 1 / 255.0f, 0},
        {SegmentationPersonSegmenter::kLandscapeFile, 256, 144, {"segment_back"}, 1 / 255.0f, 0},
    };
    return all;
}

// A smooth colour field: the nets do the same work on any picture, but not on a constant one.
std::vector<float> inputOf(const ModelCase& c) {
    std::vector<float> input(std::size_t(3) * c.width * c.height);
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = float(std::lround(127.5 + 127.5 * std::sin(double(i) * 0.003))) * c.scale + c.offset;
    return input;
}

void load(benchmark::State& state, const ModelCase& c) {
    for (auto _ : state) {
        auto net = OnnxNet::installed(c.file, 1, OnnxNet::Threads::Caller);
        if (!net) return state.SkipWithError("not installed");
        benchmark::DoNotOptimize(net);
    }
}

// A load and the first run, which sets the net up: what a process that runs the model once pays.
void firstRun(benchmark::State& state, const ModelCase& c) {
    const auto input = inputOf(c);
    for (auto _ : state) {
        auto net = OnnxNet::installed(c.file, 1, OnnxNet::Threads::Caller);
        if (!net) return state.SkipWithError("not installed");
        benchmark::DoNotOptimize(net->run(input, {1, 3, c.height, c.width}, c.outputs));
    }
}

void run(benchmark::State& state, const ModelCase& c) {
    const auto net = OnnxNet::installed(c.file, 1, OnnxNet::Threads::Caller);
    if (!net) return state.SkipWithError("not installed");
    const auto input = inputOf(c);
    (void)net->run(input, {1, 3, c.height, c.width}, c.outputs);  // the first run sets the net up
    for (auto _ : state) benchmark::DoNotOptimize(net->run(input, {1, 3, c.height, c.width}, c.outputs));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    for (const ModelCase& c : cases()) {
        benchmark::RegisterBenchmark((std::string("load/") + c.file).c_str(), [&c](auto& s) { load(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("load and first run/") + c.file).c_str(),
                                     [&c](auto& s) { firstRun(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("run/") + c.file).c_str(), [&c](auto& s) { run(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

/*
 * Runs the warm-up steps, then takes one sample photo through decoding, analysis and rendering,
 * printing the time of each stage. A single lap clock runs through it all, so any work between two
 * prints belongs to the later line. The steps run in turn, or on one thread each when the command
 * line asks for it. A sample that does not load ends the bench early, still with exit code 0.
 */
#include "WarmupBenchMode.h"

#include "CommandLine.h"
#include "analysis/AIRetouch.h"
#include "analysis/FaceClassifier.h"
#include "analysis/PhotoAnalyzer.h"
#include "analysis/SkinParser.h"
#include "image/Kernels.h"
#include "library/PhotoLoading.h"
#include "render/EditRenderer.h"
#include "render/RendererContext.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kSampleSide = 1024;
constexpr const char* kSamplePhoto = "Resources/ZedariRod/warmup.jpg";

// Prints a line with the time since the previous one, and starts the next lap.
class Lap {
public:
    void print(const std::string& label) {
        const auto now = Clock::now();
        std::printf("%s\n", benchLine(label, std::chrono::duration<double>(now - m_start).count()).c_str());
        std::fflush(stdout);
        // Read anew after the flush, so the time spent printing is not charged to the next lap.
        m_start = Clock::now();
    }

private:
    Clock::time_point m_start = Clock::now();
};

}  // namespace

std::string benchLine(const std::string& label, double seconds) {
    std::string line = label;
    // Padded by code points, so a label with accents lines up with the others.
    const auto codePoints = std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // The check also keeps the subtraction from going negative before it is cast to an unsigned
    // size. "kernels" has 7 characters and gets 21 spaces.
    if (codePoints < 28) line.append(std::size_t(28 - codePoints), ' ');
    char seconds_[32];
    std::snprintf(seconds_, sizeof seconds_, " %.2f s", seconds);
    return line + seconds_;
}

int runWarmupBench(const std::vector<std::string>&) {
    const EditRenderer renderer;
    // Starts after the renderer is built, so its construction is not in the first line.
    Lap lap;
    const std::array<std::pair<const char*, std::function<void()>>, 5> warmUps{{
        {"kernels", [] { Kernels::warmUp(); }},
        {"vision (gray)", [] { PhotoAnalyzer::warmUp(); }},
        {"skin parser", [] { SkinParser::shared().warmUp(); }},
        {"face classifier", [] { FaceClassifier::shared().warmUp(); }},
        {"ai retouch", [] { AIRetouch::shared().warmUp(); }},
    }};
    // The flag is looked up in the process's whole command line, not in the arguments passed to
    // this function.
    const auto& line = args();
    if (std::find(line.begin(), line.end(), "--parallel") != line.end()) {
        std::vector<std::jthread> workers;
        for (const auto& warmUp : warmUps) workers.emplace_back(warmUp.second);
        // The join has to come before the print. The lap then shows the wall time until the
        // slowest step ends, not the sum of the five.
        workers.clear();  // joins all five
        lap.print("models (parallel)");
    } else {
        for (const auto& [label, warmUp] : warmUps) {
            warmUp();
            lap.print(label);
        }
    }
    // No lap is printed after decoding and scaling, so both count towards "analyze sample".
    const auto decoded = EditRenderer::load(kSamplePhoto);
    const auto proxy = decoded ? renderer.proxy(*decoded, kSampleSide) : std::nullopt;
    if (!proxy) return 0;
    const auto analysis = PhotoAnalyzer::analyze(*proxy, false);
    lap.print("analyze sample");
    // Cropped to the proxy's extent, the same rectangle the bitmap is then made for. The bitmap is
    // thrown away, as only the time matters.
    const Image rendered = renderer.render(*proxy, *analysis, PhotoLoading::warmUpSettings()).cropped(proxy->extent());
    (void)renderer.context().createBitmap(rendered, proxy->extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
    lap.print("render sample");
    return 0;
}

}  // namespace velmora

// The start-up warm-up of the image engine and the on-device models, so that the first photo
// opened does not pay their one-time costs, and the signature that tells a first setup.
#include "library/PhotoLoading.h"

#include "analysis/AIRetouch.h"
#include "analysis/FaceClassifier.h"
#include "analysis/LaMa.h"
#include "analysis/ModelFiles.h"
#include "analysis/PhotoAnalyzer.h"
#include "analysis/SkinParser.h"
#include "edit/Preset.h"
#include "edit/ToneCurve.h"
#include "image/Kernels.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr double kSampleSide = 1024;
const Uuid kSampleLook = *Uuid::parse("00000000-0000-0000-0000-000000000003");

}  // namespace

std::string PhotoLoading::modelsSignature() {
    std::vector<std::filesystem::path> models;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(modelFolder(), error)) models.push_back(entry.path());
    std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    std::string signature;
    for (const auto& model : models) {
        struct stat info {};
        const bool known = ::stat(model.c_str(), &info) == 0;
        signature += model.filename().string() + ":" + std::to_string(known ? info.st_ino : 0) + ":" +
                     std::to_string(known ? info.st_mtim.tv_sec : 0) + "|";
    }
    return signature + QCoreApplication::applicationVersion().toStdString();
}

EditSettings PhotoLoading::warmUpSettings() {
    const auto& presets = Preset::builtIns();
    const auto look = std::find_if(presets.begin(), presets.end(), [](const Preset& p) { return p.id == kSampleLook; });
    EditSettings settings = look == presets.end() ? EditSettings{} : look->settings;
    settings.basic.hslSaturation.resize(8, 0.0);
    settings.basic.hslSaturation[3] = -20;
    if (ToneCurve::presets().size() > 3) settings.basic.curveMaster = ToneCurve::presets()[3].points;
    settings.basic.sharpness = 20;
    settings.basic.vignette = -10;
    BeautySettings& beauty = settings.beauty;
    beauty.contour = 0.2;
    beauty.teethWhiten = 0.3;
    beauty.lipColor = 0.3;
    beauty.blush = 0.2;
    beauty.browDarken = 0.2;
    beauty.clothesSmooth = 0.3;
    beauty.extra.aiSmooth = 0.3;
    beauty.extra.aiBlemish = 0.3;
    beauty.extra.eyeShadow = 0.2;
    beauty.extra.hairColor = std::vector<double>{0.06, 0.05, 0.05};
    beauty.extra.hairShine = 0.3;
    beauty.extra.strayHair = 0.4;
    settings.background.mode = BackgroundSettings::Mode::Blur;
    return settings;
}

void PhotoLoading::warmUp(std::function<void(const std::string& title, double progress)> report,
                          std::function<void()> done) {
    QPointer<PhotoLoading> self = this;
    const auto onMain = [self](std::function<void()> work) {
        if (self) QMetaObject::invokeMethod(self.data(), std::move(work), Qt::QueuedConnection);
    };
    m_warmUpQueue.async([onMain, report = std::move(report), done = std::move(done), renderer = &m_renderer]() {
        const auto start = Clock::now();
        const auto step = [&](const char* title, double progress) {
            onMain([report, text = localized(title), progress] { report(text, progress); });
        };
        const char* loading = QT_TRANSLATE_NOOP("Velmora", "Nạp bộ xử lý ảnh và mô hình AI");
        step(loading, 0.05);
        const std::function<void()> steps[] = {
            [] { Kernels::warmUp(); },
            [] { PhotoAnalyzer::warmUp(); },
            [] { SkinParser::shared().warmUp(); },
            [] { FaceClassifier::shared().warmUp(); },
            [] { AIRetouch::shared().warmUp(); },
            [] { LaMa::shared().warmUp(); },
        };
        std::atomic<int> finished = 0;
        {
            std::vector<std::jthread> running;
            for (int index = 0; index < int(std::size(steps)); ++index)
                running.emplace_back([&, index] {
                    const auto began = Clock::now();
                    steps[index]();
                    std::fprintf(stderr, "TIMING warm step %d %.2f s (at %.2f)\n", index, secondsSince(began),
                                 secondsSince(start));
                    step(loading, 0.05 + 0.55 * double(++finished) / double(std::size(steps)));
                });
        }
        const auto sample = paths::resources() / "ZedariRod" / "warmup.jpg";
        if (const auto decoded = std::filesystem::exists(sample) ? EditRenderer::load(sample) : std::nullopt)
            if (const auto proxy = renderer->proxy(*decoded, kSampleSide)) {
                step(QT_TRANSLATE_NOOP("Velmora", "Phân tích ảnh mẫu"), 0.65);
                const auto analysis = PhotoAnalyzer::analyze(*proxy, false);
                step(QT_TRANSLATE_NOOP("Velmora", "Chuẩn bị công cụ làm đẹp"), 0.8);
                const Image rendered = renderer->render(*proxy, *analysis, warmUpSettings()).cropped(proxy->extent());
                (void)renderer->context().createBitmap(rendered, rendered.extent().integral(), PixelFormat::RGBA8,
                                                       ColorSpace::sRGB);
            }
        std::fprintf(stderr, "TIMING warm-up %.2f s\n", secondsSince(start));
        onMain(done);
    });
}

}  // namespace velmora

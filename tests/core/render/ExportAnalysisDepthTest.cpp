// An export's analysis runs the detectors its edits read, and no others: a plain edit asks for no
// detector at all, auto tone for the face detector alone; an export whose edits came to read more
// than its analysis holds is analysed again, to their depth, before it renders.

#include "render/ExportAnalysis.h"

#include "../analysis/FakeDetectors.h"
#include "LoadingFixtures.h"
#include "TestEnvironment.h"
#include "render/AnalysisNeeds.h"
#include "render/Exporter.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 60, kHeight = 40;

// Hands out detectors that find one face (and a body, which no depth short of people may use),
// and counts what it is asked for.
struct CountingDetectors {
    std::vector<AnalysisDepth> asked;
    DetectorSource source() {
        return [this](AnalysisDepth depth) {
            asked.push_back(depth);
            auto faces = std::make_shared<test::FakeFaceDetector>();
            faces->analysisWidth = kWidth;
            faces->firstPass = {FaceObservation{{0.3, 0.3, 0.3, 0.4}, std::nullopt}};
            auto bodies = std::make_shared<test::FakeBodyDetector>();
            bodies->found = {{{joint::kNose, {{0.5, 0.6}, 0.9}}, {joint::kNeck, {{0.5, 0.5}, 0.9}}}};
            return Detectors{.faces = faces, .bodies = bodies};
        };
    }
};

EditSettings withAutoTone() {
    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    return settings;
}

class ExportAnalysisDepth : public testing::Test {
protected:
    fs::path folder = test::freshDirectory("export-analysis-depth");
    fs::path source = folder / "P1.jpg";
    void SetUp() override { test::writeJpeg(test::quadrantPicture(kWidth, kHeight), 0, source); }

    std::shared_ptr<PhotoAnalysis> analysed(AnalysisDepth depth, CountingDetectors& detectors) const {
        const auto developed = ExportAnalysis::developKeepingPhotosites(source);
        EXPECT_TRUE(developed);
        return ExportAnalysis::analyse(ExportAnalysis::proxyOf(developed->picture), source, nullptr, depth,
                                       detectors.source());
    }
};

TEST_F(ExportAnalysisDepth, APlainEditAsksForNoDetectorAndAutoToneForTheFacesAlone) {
    CountingDetectors detectors;
    const auto plain = analysed(analysisDepthFor(EditSettings::neutral()), detectors);
    EXPECT_TRUE(detectors.asked.empty()) << "no model loads for a plain edit";
    EXPECT_EQ(plain->depth, AnalysisDepth::Picture);
    EXPECT_TRUE(plain->faces.empty());

    const auto automatic = analysed(analysisDepthFor(withAutoTone()), detectors);
    EXPECT_EQ(detectors.asked, std::vector{AnalysisDepth::Faces});
    EXPECT_EQ(automatic->depth, AnalysisDepth::Faces);
    EXPECT_EQ(automatic->faces.size(), 1u) << "auto tone still weighs the face";
    EXPECT_TRUE(automatic->bodies.empty()) << "the body detector is not run for faces";
}

TEST_F(ExportAnalysisDepth, AnExportWhoseEditsReadMoreIsAnalysedAgainToTheirDepth) {
    CountingDetectors detectors;
    const auto plain = analysed(AnalysisDepth::Picture, detectors);
    std::optional<AnalysisDepth> renderedWith;
    std::size_t facesSeen = 0;
    const auto seen = [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
        renderedWith = inputs.analysis.depth;
        facesSeen = inputs.analysis.faces.size();
        return Exporter::pipelineRender()(scaled, inputs);
    };
    Exporter::Request request;
    request.source = source;
    request.analysis = plain;
    request.detectors = detectors.source();

    // Edits that read no more than the analysis holds render with it.
    request.edits = EditSettings::neutral();
    request.destination = folder / "out" / "plain.jpg";
    ASSERT_TRUE(Exporter::exportPhoto(request, seen));
    EXPECT_EQ(renderedWith, AnalysisDepth::Picture);
    EXPECT_TRUE(detectors.asked.empty());

    // Auto tone switched on after the analysis: the face it weighs is found first, and the file is
    // the one an analysis made for auto tone from the start gives.
    request.edits = withAutoTone();
    request.destination = folder / "out" / "again.jpg";
    const auto again = Exporter::exportPhoto(request, seen);
    ASSERT_TRUE(again) << again.error().detail;
    EXPECT_EQ(renderedWith, AnalysisDepth::Faces);
    EXPECT_EQ(facesSeen, 1u);
    EXPECT_EQ(detectors.asked, std::vector{AnalysisDepth::Faces});

    request.analysis = analysed(AnalysisDepth::Faces, detectors);
    request.destination = folder / "out" / "ahead.jpg";
    const auto ahead = Exporter::exportPhoto(request);
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(files::read(*again) == files::read(*ahead));
}

}  // namespace
}  // namespace velmora

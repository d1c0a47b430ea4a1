// The renderer's own portrait stages beside an export's strips, over a photo large enough for them
// to hold a rectangle.

#include "LargePortraitExport.h"
#include "render/EditRenderer.h"
#include "render/PortraitBeside.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

namespace velmora {
namespace {

// The renderer's own stages, over a photo large enough for them to hold a rectangle: beside the
// strips unless a step after them renders the photo while the graph is built (the face warps),
// where a strip would wait for them; and the file is the one the graph taken whole gives.
TEST(PortraitBesideRender, TheStagesRunBesideUnlessAStepAfterThemFlattensThePhoto) {
    test::LargePortraitExport portrait("portrait-beside-render");
    Exporter::Request& request = portrait.request;
    const EditSettings smoothed = request.edits;
    EditSettings slimmed = smoothed;
    slimmed.beauty.faceSlim = 0.6;
    for (const auto& [settings, besideExpected] : {std::pair{smoothed, true}, std::pair{slimmed, false}}) {
        SCOPED_TRACE(besideExpected ? "smoothed" : "smoothed and slimmed");
        bool besideStarted = false;
        const auto step = [&](bool alone) {
            return [&, alone](const Image& scaled, const Exporter::RenderInputs& inputs) {
                Exporter::RenderInputs given = inputs;
                if (alone) given.beside = nullptr;
                const Image graph = Exporter::pipelineRender()(scaled, given);
                if (given.beside) besideStarted = given.beside->running();
                return graph;
            };
        };
        request.edits = settings;
        std::optional<std::string> files[2];
        tbb::task_arena arena(4);
        for (const bool alone : {true, false}) {
            request.destination = portrait.folder / (alone ? "alone.jpg" : "beside.jpg");
            arena.execute([&] {
                const auto written = Exporter::exportPhoto(request, step(alone));
                ASSERT_TRUE(written) << written.error().detail;
                files[alone ? 0 : 1] = files::read(*written);
            });
        }
        EXPECT_EQ(besideStarted, besideExpected);
        ASSERT_TRUE(files[0] && files[1]);
        EXPECT_TRUE(*files[0] == *files[1]) << "the files differ";
    }
}

}  // namespace
}  // namespace velmora

// Portrait stages run beside an export's strips: the file holds the bytes of the graph taken whole,
// whether the stages kept to their rectangle or reached past it, a failure of theirs fails the
// export, and the strips clear of them are made while they run.

#include "render/PortraitBeside.h"

#include "LoadingFixtures.h"
#include "TestEnvironment.h"
#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "render/Exporter.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Its input as it is, telling whoever waits that a part of the export was made through it.
class WitnessNode final : public Node {
public:
    struct Seen {
        std::mutex lock;
        std::condition_variable changed;
        int renders = 0;

        // Whether a render passed through before `deadline`: never a wait without end.
        bool waitForOne(std::chrono::seconds deadline) {
            std::unique_lock guard(lock);
            return changed.wait_for(guard, deadline, [&] { return renders > 0; });
        }
    };

    WitnessNode(const Image& input, Seen& seen) : Node({input}), m_seen(seen) {}
    std::string name() const override { return "witness"; }
    Rect extent() const override { return inputs()[0].extent(); }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        for (int y = int(out.y); y < int(out.maxY()); ++y)
            std::copy_n(in[0].row(y) + int(out.x), int(out.width), dst.row(y) + int(out.x));
        {
            std::lock_guard guard(m_seen.lock);
            ++m_seen.renders;
        }
        m_seen.changed.notify_all();
    }

private:
    Seen& m_seen;
};

// What the stages do to the photo: brighten `changes`, or fail.
struct Stages {
    Rect reach, changes;
    bool fail = false;
};

Image staged(const Image& input, const Stages& stages) {
    if (stages.fail) throw std::runtime_error("no skin to work on");
    return Image(std::make_shared<InsetNode>(input, input.applyColor("brightPass", {0.2f}), stages.changes));
}

class PortraitBesideTest : public testing::Test {
protected:
    fs::path folder = test::freshDirectory("portrait-beside");
    fs::path source = folder / "tall.jpg";
    // Strips of 500, 250, 125, 64 and 61 rows: the rectangles below cross the second alone.
    void SetUp() override { test::writeJpeg(test::quadrantPicture(600, 1000), 0, source); }

    struct Outcome {
        Exporter::ExportResult<fs::path> written;
        int renders = 0;
        bool madeBeside = false;  // a strip was made while the stages ran
    };

    // The export with the stages beside it, or with the graph taken whole when `whole`.
    Outcome exported(const Stages& stages, const std::string& name, bool whole) {
        Outcome outcome;
        WitnessNode::Seen seen;
        const auto step = [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
            ++outcome.renders;
            Image current;
            if (whole || !inputs.beside) {
                current = staged(scaled, stages);
            } else if (inputs.beside->result()) {
                current = *inputs.beside->result();
            } else {
                current = inputs.beside->start(scaled, stages.reach, [&, scaled] {
                    outcome.madeBeside = seen.waitForOne(std::chrono::seconds(30));
                    return staged(scaled, stages);
                });
            }
            // What the edit does after them: a blur, which reads round each pixel, then a colour step.
            const Image finished = current.applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}})
                                       .cropped(scaled.extent())
                                       .applyColor("brightPass", {0.05f});
            return Image(std::make_shared<WitnessNode>(finished, seen));
        };
        Exporter::Request request;
        request.source = source;
        request.destination = folder / name;
        // Threads enough for the stages and the strips, whatever the machine.
        tbb::task_arena arena(4);
        arena.execute([&] { outcome.written = Exporter::exportPhoto(request, step); });
        return outcome;
    }
};

TEST_F(PortraitBesideTest, TheFileHoldsTheWholeGraphsBytesWhereverTheStagesReached) {
    const Rect reach{200, 300, 150, 100};
    const struct {
        const char* name;
        Rect changes;
        int renders;
    } cases[] = {
        {"within their rectangle", {220, 320, 100, 60}, 1},
        {"past it: rendered again from their result", {100, 100, 300, 300}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Stages stages{reach, c.changes};
        const Outcome wholeGraph = exported(stages, "whole.jpg", true);
        ASSERT_TRUE(wholeGraph.written) << wholeGraph.written.error().detail;
        const Outcome beside = exported(stages, "beside.jpg", false);
        ASSERT_TRUE(beside.written) << beside.written.error().detail;
        EXPECT_EQ(beside.renders, c.renders);
        EXPECT_TRUE(beside.madeBeside) << "no strip was made while the stages ran";
        const auto a = files::read(*wholeGraph.written), b = files::read(*beside.written);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(*a == *b) << "the files differ";
    }
}

TEST_F(PortraitBesideTest, AFailureOfTheStagesFailsTheExportAndWritesNothing) {
    const Outcome failed = exported(Stages{{200, 300, 150, 100}, {220, 320, 100, 60}, true}, "failed.jpg", false);
    ASSERT_FALSE(failed.written);
    EXPECT_NE(failed.written.error().detail.find("no skin to work on"), std::string::npos)
        << failed.written.error().detail;
    EXPECT_FALSE(fs::exists(folder / "failed.jpg"));
}

}  // namespace
}  // namespace velmora

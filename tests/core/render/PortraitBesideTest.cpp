// Portrait stages run beside an export's strips: the file holds the bytes of the graph taken whole,
// whether the stages kept to their rectangle or reached past it, a failure of theirs fails the
// export, and the strips clear of them are made while they run.

#include "render/PortraitBeside.h"

#include "LoadingFixtures.h"
#include "TestEnvironment.h"
#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "render/EditRenderer.h"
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

// What the stages do to the photo: brighten `changes`, or fail. Their result is made into pixels
// through a renderer's strips, as the real stages' checkpoints are; with `flattenAfter`, a step
// after them makes the whole photo into pixels through the same renderer while the graph is built.
struct Stages {
    Rect reach, changes;
    bool fail = false;
    bool flattenAfter = false;
};

const EditRenderer& renderer() {
    static const EditRenderer shared;
    return shared;
}

Image staged(const Image& input, const Stages& stages) {
    if (stages.fail) throw std::runtime_error("no skin to work on");
    const auto changed = renderer().renderToSurface(input.applyColor("brightPass", {0.2f}), stages.changes);
    if (!changed) throw std::runtime_error("no surface");
    return Image(std::make_shared<InsetNode>(input, *changed, stages.changes));
}

class PortraitBesideTest : public testing::Test {
protected:
    fs::path folder = test::freshDirectory("portrait-beside");
    fs::path source = folder / "tall.jpg";
    // Strips of 200, 100, 64 and 36 rows: the rectangles below cross the second alone.
    void SetUp() override { test::writeJpeg(test::quadrantPicture(240, 400), 0, source); }

    struct Outcome {
        Exporter::ExportResult<fs::path> written;
        int renders = 0;
        bool madeBeside = false;  // a strip was made while the stages ran
    };

    // The export with the stages beside it, or with the graph taken whole when `whole`.
    Outcome exported(const Stages& stages, const std::string& name, bool whole) {
        Outcome outcome;
        WitnessNode::Seen seen, flattening;
        const auto step = [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
            ++outcome.renders;
            Image current;
            if (whole || !inputs.beside) {
                current = staged(scaled, stages);
            } else if (inputs.beside->result()) {
                current = *inputs.beside->result();
            } else {
                current = inputs.beside->start(scaled, stages.reach, [&, scaled] {
                    // Flattened while the graph is built, the photo has no strip to make before them;
                    // they take the renderer's strips once the step after them is about to.
                    if (stages.flattenAfter) flattening.waitForOne(std::chrono::seconds(30));
                    else outcome.madeBeside = seen.waitForOne(std::chrono::seconds(30));
                    return staged(scaled, stages);
                });
            }
            if (stages.flattenAfter) {
                {
                    std::lock_guard guard(flattening.lock);
                    ++flattening.renders;
                }
                flattening.changed.notify_all();
                current = renderer().renderToSurface(current, current.extent()).value_or(Image());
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
    const Rect reach{80, 120, 60, 40};
    const struct {
        const char* name;
        Rect changes;
        bool flattenAfter;
        int renders;
    } cases[] = {
        {"within their rectangle", {88, 128, 40, 24}, false, 1},
        {"past it: rendered again from their result", {40, 40, 120, 120}, false, 2},
        // The step after them waits for them before it takes the renderer's strips, which they
        // need too: inside, it would wait for ever.
        {"a step after them makes the photo into pixels", {88, 128, 40, 24}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Stages stages{reach, c.changes, false, c.flattenAfter};
        const Outcome wholeGraph = exported(stages, "whole.jpg", true);
        ASSERT_TRUE(wholeGraph.written) << wholeGraph.written.error().detail;
        const Outcome beside = exported(stages, "beside.jpg", false);
        ASSERT_TRUE(beside.written) << beside.written.error().detail;
        EXPECT_EQ(beside.renders, c.renders);
        EXPECT_EQ(beside.madeBeside, !c.flattenAfter) << "a strip made while the stages ran";
        const auto a = files::read(*wholeGraph.written), b = files::read(*beside.written);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(*a == *b) << "the files differ";
    }
}

TEST_F(PortraitBesideTest, AFailureOfTheStagesFailsTheExportAndWritesNothing) {
    const Outcome failed = exported(Stages{{80, 120, 60, 40}, {88, 128, 40, 24}, true}, "failed.jpg", false);
    ASSERT_FALSE(failed.written);
    EXPECT_NE(failed.written.error().detail.find("no skin to work on"), std::string::npos)
        << failed.written.error().detail;
    EXPECT_FALSE(fs::exists(folder / "failed.jpg"));
}

}  // namespace
}  // namespace velmora

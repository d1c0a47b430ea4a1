/*
 * Applies colour tables with applyLUT and checks both the graph, by counting its nodes, and the
 * rendered pixels. The fixture points the shared table store at a fresh folder, adds a table that
 * inverts sRGB codes and keeps its id, and withLUT then builds settings that refer to it. The
 * store is shared by the process, so its former folder must be read before the change and put back
 * after each test.
 */
#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"
#include "TestEnvironment.h"
#include "edit/LUTStore.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using test::Float4Near;
using test::nodesNamed;
using test::srgbDecode;
using test::srgbEncode;

// A 2-edge table that inverts every sRGB code.
const char* kInvertingCube = "LUT_3D_SIZE 2\n1 1 1\n0 1 1\n1 0 1\n0 0 1\n1 1 0\n0 1 0\n1 0 0\n0 0 0\n";

class LUTStage : public testing::Test {
protected:
    void SetUp() override {
        m_previous = LUTStore::shared().directory();
        LUTStore::shared().setDirectory(test::freshDirectory("lut-stage"));
        const auto ref = LUTStore::shared().add(kInvertingCube, "Invert");
        ASSERT_TRUE(ref);
        m_id = ref->id;
    }
    void TearDown() override { LUTStore::shared().setDirectory(m_previous); }

    // The amount is a percentage. An empty id stands for the fixture's inverting table.
    BasicExtras withLUT(double amount, std::string id = {}) const {
        BasicExtras extra;
        extra.lut = LUTRef{id.empty() ? m_id : id, "Invert", amount};
        return extra;
    }

    const EditRenderer renderer;
    const Image image = Image::constant({0.2f, 0.2f, 0.2f, 1}).cropped({0, 0, 3, 2});

private:
    std::optional<std::filesystem::path> m_previous;
    std::string m_id;
};

// The dissolve runs from the table at time 0 to the input at time 1, so its time is 1 - amount /
// 100: 0.6 gives 0.994 and 99.5 gives 0.005. Near the ends the stage drops what it does not need,
// the dissolve at 99.6 and above, and the table as well at 0.5.
TEST_F(LUTStage, AmountDecidesBetweenNothingADissolveAndTheFullTable) {
    const struct {
        double amount;
        bool table;
        std::optional<double> time;
        const char* why;
    } cases[] = {
        {0.5, false, std::nullopt, "0.5 applies nothing"},
        {0.6, true, 0.994, "0.6 mixes in 0.6 %"},
        {99.5, true, 0.005, "99.5 still dissolves"},
        {99.6, true, std::nullopt, "99.6 is full strength"},
        {100, true, std::nullopt, "100"},
        {150, true, std::nullopt, "150 is full strength"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image out = renderer.applyLUT(image, withLUT(c.amount));
        EXPECT_EQ(out.extent(), image.extent());
        EXPECT_EQ(nodesNamed(out, "CIColorCubeWithColorSpace").size(), c.table ? 1u : 0u);
        const auto dissolves = nodesNamed(out, "CIDissolveTransition");
        // Fatal, because the first dissolve is indexed below.
        ASSERT_EQ(dissolves.size(), c.time ? 1u : 0u);
        if (c.time) {
            EXPECT_NEAR(std::get<std::vector<double>>(*dissolves[0]->param("values"))[0], *c.time, 1e-6);
        }
        if (!c.table) {
            EXPECT_EQ(out.node(), image.node());
        }
    }
}

TEST_F(LUTStage, MixesTheTableWithTheInputByTheAmount) {
    // Linear 0.2 has the sRGB code 0.4845; inverted that is 0.5155, or about 0.229 in linear
    // light.
    const float inverted = float(srgbDecode(1 - srgbEncode(0.2)));
    EXPECT_THAT(render(renderer.applyLUT(image, withLUT(100)), image.extent()).at(1, 1),
                Float4Near({inverted, inverted, inverted, 1}, 2e-4f));
    // The mix is made in linear light and not between codes: (0.229 + 0.2) / 2 is about 0.214.
    const float half = 0.5f * inverted + 0.5f * 0.2f;
    EXPECT_THAT(render(renderer.applyLUT(image, withLUT(50)), image.extent()).at(2, 0),
                Float4Near({half, half, half, 1}, 2e-4f));
}

TEST_F(LUTStage, AppliesA65EdgeTable) {
    // The most common size of graded looks: each sRGB code scaled by 0.8.
    std::string text = "TITLE \"Dim\"\nLUT_3D_SIZE 65\n";
    // Red runs fastest and blue slowest, the row order of a cube file, which gives 65³ = 274,625
    // rows.
    for (int b = 0; b < 65; ++b)
        for (int g = 0; g < 65; ++g)
            for (int r = 0; r < 65; ++r)
                text += std::to_string(0.8 * r / 64) + " " + std::to_string(0.8 * g / 64) + " " +
                        std::to_string(0.8 * b / 64) + "\n";
    const auto ref = LUTStore::shared().add(text, "Dim");
    ASSERT_TRUE(ref);
    const Image out = renderer.applyLUT(image, withLUT(100, ref->id));
    const auto cubes = nodesNamed(out, "CIColorCubeWithColorSpace");
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_EQ(test::numberOf(*cubes[0], "inputCubeDimension"), 65);
    // Scaling is linear, so interpolating between table points adds no error of its own. The code
    // 0.4845 becomes 0.3876, about 0.124 in linear light.
    const float dimmed = float(srgbDecode(0.8 * srgbEncode(0.2)));
    EXPECT_THAT(render(out, image.extent()).at(1, 1), Float4Near({dimmed, dimmed, dimmed, 1}, 2e-4f));
}

TEST_F(LUTStage, ALUTMissingFromTheStoreLeavesThePhoto) {
    EXPECT_EQ(renderer.applyLUT(image, withLUT(100, "0123456789abcdef")).node(), image.node());
    // An id shaped like a path counts as a missing table too and leaves the image's node as it
    // was.
    EXPECT_EQ(renderer.applyLUT(image, withLUT(100, "../../etc/passwd")).node(), image.node());
    EXPECT_EQ(renderer.applyLUT(image, BasicExtras{}).node(), image.node());
}

}  // namespace
}  // namespace velmora

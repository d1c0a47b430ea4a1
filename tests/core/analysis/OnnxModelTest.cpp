#include "analysis/OnnxModel.h"

#include "TestEnvironment.h"
#include "TinyOnnx.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(OnnxModel, ALoadedFileRunsItsWeights) {
    test::TinyOnnx model;
    model.input("image", {1, 3, 2, 2});
    model.conv1x1("image", "mixed", {{1, 2, 3}, {-1, 0, 0.5f}}, {0.25f, -2});
    model.output("mixed", {1, 2, 2, 2});
    const auto file = test::freshDirectory("onnx-model") / "mixed.onnx";
    model.write(file);

    const auto loaded = OnnxModel::loadFile(file);
    ASSERT_TRUE(loaded);
    Tensor input({1, 3, 2, 2});
    for (std::size_t i = 0; i < input.values.size(); ++i) input.values[i] = float(i) / 4;
    const auto outputs = loaded->run({{"image", &input}}, {"mixed"});
    ASSERT_TRUE(outputs && (*outputs)[0]);
    const Tensor& mixed = *(*outputs)[0];
    ASSERT_EQ(mixed.shape, (std::vector<int>{1, 2, 2, 2}));
    for (int p = 0; p < 4; ++p) {
        const float r = input.values[std::size_t(p)], g = input.values[std::size_t(4 + p)],
                    b = input.values[std::size_t(8 + p)];
        EXPECT_FLOAT_EQ(mixed.values[std::size_t(p)], r + 2 * g + 3 * b + 0.25f) << p;
        EXPECT_FLOAT_EQ(mixed.values[std::size_t(4 + p)], -r + 0.5f * b - 2) << p;
    }
}

TEST(OnnxModel, AFileThatIsNoModelLoadsNone) {
    test::TinyOnnx model;
    model.input("image", {1, 3, 2, 2});
    model.conv1x1("image", "out", {{1, 1, 1}}, {0});
    model.output("out", {1, 1, 2, 2});
    const std::string bytes = model.bytes();
    const auto folder = test::freshDirectory("onnx-not-models");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a model at all\n"},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".onnx");
        writeBytes(file, c.bytes);
        EXPECT_FALSE(OnnxModel::loadFile(file));
    }
    EXPECT_FALSE(OnnxModel::loadFile(folder / "missing.onnx"));
    EXPECT_FALSE(OnnxModel::loadFile(folder)) << "a folder";
}

}  // namespace
}  // namespace velmora

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// Writes small ONNX models for the model wrappers' tests: float tensors, 1 × 1 convolutions and
// concatenation, encoded as the protobuf bytes OpenCV's importer reads.
class TinyOnnx {
public:
    void input(const std::string& name, const std::vector<long>& shape);
    void output(const std::string& name, const std::vector<long>& shape);
    // out = Σ weights[o][i] · in[i] + bias[o] per pixel; weights has bias.size() rows.
    void conv1x1(const std::string& in, const std::string& out, const std::vector<std::vector<float>>& weights,
                 const std::vector<float>& bias);
    void concat(const std::vector<std::string>& inputs, const std::string& out, long axis);
    void globalAveragePool(const std::string& in, const std::string& out);

    std::string bytes() const;
    void write(const std::filesystem::path& file) const;

private:
    std::string m_nodes, m_initializers, m_inputs, m_outputs;
    int m_count = 0;
};

// A model with one 3-channel picture input "image" whose named outputs each hold a constant per
// channel (a 1 × 1 convolution with zero weights).
void writeConstantModel(const std::filesystem::path& file, int side,
                        const std::vector<std::pair<std::string, std::vector<float>>>& outputs);

}  // namespace velmora::test

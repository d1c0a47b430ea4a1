#include "TinyOnnx.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace velmora::test {

namespace {

void varint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(char(v | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

void key(std::string& out, int field, int wire) { varint(out, std::uint64_t(field) << 3 | wire); }

void integer(std::string& out, int field, std::int64_t v) {
    key(out, field, 0);
    varint(out, std::uint64_t(v));
}

void lengthDelimited(std::string& out, int field, const std::string& v) {
    key(out, field, 2);
    varint(out, v.size());
    out += v;
}

std::string tensor(const std::string& name, const std::vector<long>& dims, const std::vector<float>& values) {
    std::string t;
    for (long d : dims) integer(t, 1, d);
    integer(t, 2, 1);  // FLOAT
    std::string raw(values.size() * sizeof(float), '\0');
    std::memcpy(raw.data(), values.data(), raw.size());
    lengthDelimited(t, 8, name);
    lengthDelimited(t, 9, raw);
    return t;
}

std::string valueInfo(const std::string& name, const std::vector<long>& shape) {
    std::string dims;
    for (long d : shape) {
        std::string dim;
        integer(dim, 1, d);
        lengthDelimited(dims, 1, dim);
    }
    std::string tensorType;
    integer(tensorType, 1, 1);  // FLOAT
    lengthDelimited(tensorType, 2, dims);
    std::string type;
    lengthDelimited(type, 1, tensorType);
    std::string info;
    lengthDelimited(info, 1, name);
    lengthDelimited(info, 2, type);
    return info;
}

std::string intsAttribute(const std::string& name, const std::vector<long>& values) {
    std::string a;
    lengthDelimited(a, 1, name);
    for (long v : values) integer(a, 8, v);
    integer(a, 20, 7);  // INTS
    return a;
}

std::string intAttribute(const std::string& name, long value) {
    std::string a;
    lengthDelimited(a, 1, name);
    integer(a, 3, value);
    integer(a, 20, 2);  // INT
    return a;
}

std::string node(const std::string& op, const std::vector<std::string>& inputs, const std::string& out,
                 const std::string& name, const std::vector<std::string>& attributes) {
    std::string n;
    for (const auto& in : inputs) lengthDelimited(n, 1, in);
    lengthDelimited(n, 2, out);
    lengthDelimited(n, 3, name);
    lengthDelimited(n, 4, op);
    for (const auto& a : attributes) lengthDelimited(n, 5, a);
    return n;
}

}  // namespace

void TinyOnnx::input(const std::string& name, const std::vector<long>& shape) {
    lengthDelimited(m_inputs, 11, valueInfo(name, shape));
}

void TinyOnnx::output(const std::string& name, const std::vector<long>& shape) {
    lengthDelimited(m_outputs, 12, valueInfo(name, shape));
}

void TinyOnnx::conv1x1(const std::string& in, const std::string& out, const std::vector<std::vector<float>>& weights,
                       const std::vector<float>& bias) {
    const std::string id = std::to_string(m_count++);
    std::vector<float> w;
    for (const auto& row : weights) w.insert(w.end(), row.begin(), row.end());
    const long outC = long(bias.size()), inC = weights.empty() ? 0 : long(weights[0].size());
    lengthDelimited(m_initializers, 5, tensor("w" + id, {outC, inC, 1, 1}, w));
    lengthDelimited(m_initializers, 5, tensor("b" + id, {outC}, bias));
    lengthDelimited(m_nodes, 1,
                    node("Conv", {in, "w" + id, "b" + id}, out, "conv" + id, {intsAttribute("kernel_shape", {1, 1})}));
}

void TinyOnnx::concat(const std::vector<std::string>& inputs, const std::string& out, long axis) {
    lengthDelimited(m_nodes, 1,
                    node("Concat", inputs, out, "concat" + std::to_string(m_count++), {intAttribute("axis", axis)}));
}

void TinyOnnx::globalAveragePool(const std::string& in, const std::string& out) {
    lengthDelimited(m_nodes, 1, node("GlobalAveragePool", {in}, out, "pool" + std::to_string(m_count++), {}));
}

std::string TinyOnnx::bytes() const {
    std::string graph = m_nodes;
    lengthDelimited(graph, 2, "tiny");
    graph += m_initializers + m_inputs + m_outputs;
    std::string opset;
    lengthDelimited(opset, 1, "");
    integer(opset, 2, 11);
    std::string model;
    integer(model, 1, 7);  // IR version
    lengthDelimited(model, 2, "velmora-tests");
    lengthDelimited(model, 7, graph);
    lengthDelimited(model, 8, opset);
    return model;
}

void TinyOnnx::write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const std::string data = bytes();
    out.write(data.data(), std::streamsize(data.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeConstantModel(const std::filesystem::path& file, int side,
                        const std::vector<std::pair<std::string, std::vector<float>>>& outputs) {
    TinyOnnx model;
    model.input("image", {1, 3, side, side});
    for (const auto& [name, values] : outputs) {
        model.conv1x1("image", name, std::vector<std::vector<float>>(values.size(), std::vector<float>(3, 0.0f)),
                      values);
        model.output(name, {1, long(values.size()), side, side});
    }
    model.write(file);
}

}  // namespace velmora::test

#include "image/SourceNodes.h"

#include "image/Parallel.h"

#include <algorithm>
#include <opencv2/core.hpp>

namespace velmora {

void PixelSourceNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    const PixelView src = m_pixels.view();
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width,
                 [&](int y) { std::copy_n(src.row(y) + x0, width, dst.row(y) + x0); });
}

std::optional<PixelView> PixelSourceNode::view(const Rect& rect) const {
    if (!m_pixels.rect().contains(rect)) return std::nullopt;
    const PixelView all = m_pixels.view();
    return PixelView{all.row(int(rect.y)) + int(rect.x), rect, all.stride};
}

HalfPixelSourceNode::HalfPixelSourceNode(const PixelBuffer& pixels)
    : m_rect(pixels.rect()), m_halves(std::size_t(pixels.rect().pixelCount()) * 4) {
    if (m_halves.empty()) return;
    const cv::Mat floats(pixels.height(), pixels.width() * 4, CV_32F, const_cast<float4*>(pixels.view().data));
    cv::Mat halves(pixels.height(), pixels.width() * 4, CV_16F, m_halves.data());
    floats.convertTo(halves, CV_16F);
}

void HalfPixelSourceNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) { readRow(x0, y, width, dst.row(y) + x0); });
}

void HalfPixelSourceNode::readRow(int x, int y, int count, float4* out) const {
    const std::size_t offset = (std::size_t(y - int(m_rect.y)) * std::size_t(m_rect.width) + std::size_t(x - int(m_rect.x))) * 4;
    const cv::Mat halves(1, count * 4, CV_16F, const_cast<std::uint16_t*>(m_halves.data() + offset));
    cv::Mat floats(1, count * 4, CV_32F, out);
    halves.convertTo(floats, CV_32F);
}

NodeParams ConstantNode::params() const {
    return {{"color", std::vector<double>{m_colour.r, m_colour.g, m_colour.b, m_colour.a}}};
}

void ConstantNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) { std::fill_n(dst.row(y) + x0, width, m_colour); });
}

}  // namespace velmora

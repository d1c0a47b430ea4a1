// Filters that resample: Lanczos scaling, perspective, edge-preserving upsampling.

#include "image/AreaShrink.h"
#include "image/Filters.h"
#include "image/JointBilateral.h"
#include "image/Node.h"
#include "image/Parallel.h"

#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace velmora {

namespace {

// Wraps the view's memory without copying, so the view must outlive the Mat and anything written
// to the Mat lands in the view. The const_cast is there because cv::Mat takes no const pointer;
// callers must not write through a Mat made from an input. The stride counts pixels, while OpenCV
// wants bytes.
cv::Mat matOf(const PixelView& v) {
    return cv::Mat(v.height(), v.width(), CV_32FC4, const_cast<float4*>(v.data),
                   std::size_t(v.stride) * sizeof(float4));
}

// Both rectangles are in image coordinates, and the Mat's first element is the pixel at the origin
// of pixelsRect. With pixelsRect.x = 10 and out.x = 14, copying starts at column 4. Nothing is
// clipped here: out must lie inside both pixelsRect and dst.
void copyOut(const cv::Mat& pixels, const Rect& pixelsRect, const Rect& out, PixelSpan dst) {
    const int x0 = int(out.x), width = int(out.width);
    for (int y = int(out.y); y < int(out.maxY()); ++y) {
        const auto* row = pixels.ptr<float4>(y - int(pixelsRect.y)) - int(pixelsRect.x);
        std::copy_n(row + x0, width, dst.row(y) + x0);
    }
}

// Each output pixel depends on the whole input through OpenCV's resize, so the node reads the
// whole input: the renderer makes the whole result once per output and tiles copy from it.
class LanczosScaleNode final : public Node {
public:
    LanczosScaleNode(const Image& input, float scale, float aspect) : Node({input}), m_scale(scale), m_aspect(aspect) {
        const Rect e = input.extent().integral();
        // The aspect stretches the width alone: a 400 by 300 input at scale 0.5 and aspect 1.5
        // becomes 300 by 150.
        const double sx = double(scale) * aspect, sy = scale;
        // Rounding gives the whole-pixel size cv::resize needs, and the floor of 1 keeps a tiny
        // scale from producing an empty image. The origin is scaled along with the size, so the
        // image moves as well as shrinks or grows.
        m_extent = {std::round(e.x * sx), std::round(e.y * sy), std::max(1.0, std::round(e.width * sx)),
                    std::max(1.0, std::round(e.height * sy))};
    }

    std::string name() const override { return "CILanczosScaleTransform"; }
    Rect extent() const override { return m_extent; }
    NodeParams params() const override { return {{"scale", double(m_scale)}, {"aspectRatio", double(m_aspect)}}; }
    // The requested rectangle is ignored because render() stretches the full input over m_extent;
    // a partial input would be stretched over it just the same and come out at the wrong size.
    Rect regionOfInterest(int, const Rect&) const override { return inputs()[0].extent().integral(); }
    bool readsWholeInputs() const override { return true; }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        // OpenCV's Lanczos does not widen its kernel when shrinking; area averaging does not alias.
        const bool shrinking = m_extent.width < in[0].rect.width || m_extent.height < in[0].rect.height;
        // Fills all of m_extent, so the span passed in must have exactly that size. cv::resize
        // keeps a destination whose size and type already match; with any other size it would
        // allocate a new buffer and leave the span unwritten.
        const auto scale = [&](const PixelSpan& into) {
            // One shrinking axis is enough to choose averaging: scale 0.5 with aspect 3 widens by
            // 1.5 but halves the height, and still takes this path. When shrinkByArea returns
            // false, cv::resize does the work with INTER_AREA.
            if (shrinking && shrinkByArea(in[0], into)) return;
            cv::Mat pixels = matOf(into.view());
            cv::resize(matOf(in[0]), pixels, {int(m_extent.width), int(m_extent.height)}, 0, 0,
                       shrinking ? cv::INTER_AREA : cv::INTER_LANCZOS4);
        };
        if (out == m_extent) {
            // The whole result goes straight into the destination: no frame-sized copy on the way.
            scale(dst.sub(out));
            return;
        }
        // A partial request still costs a full resize, into a temporary from which the wanted part
        // is copied. The new Mat has no row padding, so its stride equals the width.
        cv::Mat scaled(int(m_extent.height), int(m_extent.width), CV_32FC4);
        scale({scaled.ptr<float4>(), m_extent, std::ptrdiff_t(m_extent.width)});
        copyOut(scaled, m_extent, out, dst);
    }

private:
    float m_scale, m_aspect;
    Rect m_extent;
};

// Maps the input's extent onto the quadrilateral of four corners.
class PerspectiveNode final : public Node {
public:
    PerspectiveNode(const Image& input, const std::array<float2, 4>& corners) : Node({input}), m_corners(corners) {
        const Rect e = input.extent();
        // Listed in the same order as m_corners, since the transform pairs points by index. Top is
        // maxY because y grows upwards here.
        const std::array<cv::Point2f, 4> from{cv::Point2f(float(e.minX()), float(e.maxY())),
                                              {float(e.maxX()), float(e.maxY())},
                                              {float(e.maxX()), float(e.minY())},
                                              {float(e.minX()), float(e.minY())}};
        std::array<cv::Point2f, 4> to;
        for (std::size_t i = 0; i < 4; ++i) to[i] = {corners[i].x, corners[i].y};
        // Destination points go first, which yields the map from output to input directly, with no
        // matrix to invert afterwards.
        const cv::Mat inverse = cv::getPerspectiveTransform(to.data(), from.data());
        for (int i = 0; i < 9; ++i) m_inverse[std::size_t(i)] = inverse.at<double>(i / 3, i % 3);
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const float2& c : corners)
            x0 = std::min(x0, double(c.x)), y0 = std::min(y0, double(c.y)), x1 = std::max(x1, double(c.x)),
            y1 = std::max(y1, double(c.y));
        // The bounding box of the quadrilateral, not rounded to whole pixels. Box pixels outside
        // the quadrilateral map outside the input.
        m_extent = Rect::fromEdges(x0, y0, x1, y1);
    }

    std::string name() const override { return "CIPerspectiveTransform"; }
    Rect extent() const override { return m_extent; }
    NodeParams params() const override {
        std::vector<double> c;
        for (const float2& p : m_corners) c.insert(c.end(), {p.x, p.y});
        return {{"corners", c}};
    }
    Rect regionOfInterest(int, const Rect& out) const override {
        // The source points of the output's corners bound the rest while the map stays in front of
        // its horizon; a pixel more for the bilinear neighbours; clear beyond the input's extent.
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const auto& [px, py] : {std::pair{out.minX(), out.minY()},
                                     {out.maxX(), out.minY()},
                                     {out.minX(), out.maxY()},
                                     {out.maxX(), out.maxY()}}) {
            const auto q = source(px, py);
            x0 = std::min(x0, q.first), y0 = std::min(y0, q.second), x1 = std::max(x1, q.first),
            y1 = std::max(y1, q.second);
        }
        const Rect e = inputs()[0].extent().integral().outset(1);
        return Rect::fromEdges(x0, y0, x1, y1).outset(1).intersected(e);
    }

    // Works backwards from each output pixel to its source point, so every pixel is written once
    // and stretching leaves no holes. Rows share only read-only state, which lets them run in
    // parallel.
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const int x0 = int(out.x), width = int(out.width);
        parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
            float4* row = dst.row(y);
            for (int x = x0; x < x0 + width; ++x) {
                // Samples at pixel centres: pixel 0 covers 0 to 1, so its centre is 0.5. Without
                // the half, the result would shift against the input.
                const auto [sx, sy] = source(x + 0.5, y + 0.5);
                row[x] =
                    std::isfinite(sx) && std::isfinite(sy) ? in[0].sample({float(sx), float(sy)}) : float4{0, 0, 0, 0};
            }
        });
    }

private:
    // Applies the row-major 3 by 3 matrix and divides by w. With m[6] = 0.5, m[7] = 0 and m[8] =
    // 1, x = 2 gives w = 2 and halves the numerators, while x = -2 gives w = 0, which has no
    // source point. That case returns NAN, which render() turns into a clear pixel.
    std::pair<double, double> source(double x, double y) const {
        const auto& m = m_inverse;
        const double w = m[6] * x + m[7] * y + m[8];
        if (w <= 0) return {NAN, NAN};
        return {(m[0] * x + m[1] * y + m[2]) / w, (m[3] * x + m[4] * y + m[5]) / w};
    }

    std::array<float2, 4> m_corners;  // top left, top right, bottom right, bottom left
    std::array<double, 9> m_inverse{};
    Rect m_extent;
};

// A small image brought up to the size of the input, its edges following the input's luminance:
// a bilinear upsample refined by a joint bilateral filter guided by the input's luma.
class EdgePreserveUpsampleNode final : public Node {
public:
    // The order of the inputs matters: index 0 is the guide, index 1 the small image, and the
    // other methods rely on it.
    EdgePreserveUpsampleNode(const Image& guide, const Image& small, float spatialSigma, float lumaSigma)
        : Node({guide, small}), m_spatialSigma(spatialSigma), m_lumaSigma(lumaSigma) {}

    std::string name() const override { return "CIEdgePreserveUpsampleFilter"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override {
        return {{"spatialSigma", double(m_spatialSigma)}, {"lumaSigma", double(m_lumaSigma)}};
    }
    Rect regionOfInterest(int input, const Rect&) const override {
        return inputs()[std::size_t(input)].extent().integral();
    }
    bool readsWholeInputs() const override { return true; }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const cv::Mat guide = matOf(in[0]);
        cv::Mat up, upRgb, alpha, luma;
        // Only the small image's size counts, not its position: it is stretched to cover the whole
        // guide.
        cv::resize(matOf(in[1]), up, guide.size(), 0, 0, cv::INTER_LINEAR);
        cv::cvtColor(up, upRgb, cv::COLOR_RGBA2RGB);
        // Alpha is set aside before filtering, so it gets the bilinear upsample alone and never
        // follows the guide's edges.
        cv::extractChannel(up, alpha, 3);
        cv::Mat guideRgb;
        cv::cvtColor(guide, guideRgb, cv::COLOR_RGBA2RGB);
        // The weights add up to 1, so a grey of 0.5 keeps a luma of 0.5 and lumaSigma is measured
        // on the same scale as the guide's values.
        cv::transform(guideRgb, luma, cv::Matx13f(0.2126f, 0.7152f, 0.0722f));
        // The kernel grows with the square of the diameter: a hostile sigma stays small.
        const int diameter = 2 * int(std::ceil(2 * std::clamp(m_spatialSigma, 0.0f, 64.0f))) + 1;
        // A spatial sigma of 3 gives a diameter of 2 * 6 + 1 = 13, and the clamp at 64 caps it at
        // 257. The cap applies to the window alone; the sigma itself is passed on as given.
        const cv::Mat filtered = jointBilateralFilter(luma, upRgb, diameter, m_lumaSigma, m_spatialSigma);
        cv::Mat result;
        // This makes room for a fourth channel, which insertChannel needs to exist before it can
        // overwrite it with the saved alpha.
        cv::cvtColor(filtered, result, cv::COLOR_RGB2RGBA);
        cv::insertChannel(alpha, result, 3);
        copyOut(result, in[0].rect, out, dst);
    }

private:
    float m_spatialSigma, m_lumaSigma;
};

Image lanczosScale(const Image& in, const FilterParams& p) {
    const float scale = numberParam(p, "inputScale", 1), aspect = numberParam(p, "inputAspectRatio", 1);
    // Written as !(scale > 0) rather than scale <= 0 so that NaN is rejected too. An infinite
    // extent has no pixel size to scale.
    if (in.isEmpty() || in.extent().isInfinite() || !(scale > 0) || !(aspect > 0)) return {};
    return Image(std::make_shared<LanczosScaleNode>(in, scale, aspect));
}

Image perspective(const Image& in, const FilterParams& p) {
    if (in.isEmpty() || in.extent().isInfinite()) return {};
    const Rect e = in.extent();
    // A corner that is not given defaults to the input's own, so with none given the image maps
    // onto itself, and setting one corner pulls only that one.
    return Image(std::make_shared<PerspectiveNode>(
        in, std::array<float2, 4>{pointParam(p, "inputTopLeft", {float(e.minX()), float(e.maxY())}),
                                  pointParam(p, "inputTopRight", {float(e.maxX()), float(e.maxY())}),
                                  pointParam(p, "inputBottomRight", {float(e.maxX()), float(e.minY())}),
                                  pointParam(p, "inputBottomLeft", {float(e.minX()), float(e.minY())})}));
}

Image edgePreserveUpsample(const Image& in, const FilterParams& p) {
    const Image small = imageParam(p, "inputSmallImage");
    if (in.isEmpty() || small.isEmpty() || in.extent().isInfinite() || small.extent().isInfinite()) return {};
    return Image(std::make_shared<EdgePreserveUpsampleNode>(in, small, numberParam(p, "inputSpatialSigma", 3),
                                                            numberParam(p, "inputLumaSigma", 0.15f)));
}

}  // namespace

// The filter functions have internal linkage, so other files reach them only through these
// entries. The keys match what each node returns from name().
void registerResampleFilters(Filters& f) {
    f.add("CILanczosScaleTransform", lanczosScale);
    f.add("CIPerspectiveTransform", perspective);
    f.add("CIEdgePreserveUpsampleFilter", edgePreserveUpsample);
}

}  // namespace velmora

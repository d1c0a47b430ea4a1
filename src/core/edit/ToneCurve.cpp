/*
 * Holds the tone curve's stored form, its presets and its evaluation. evaluate sorts a copy of the
 * points, derives a tangent at each one, limits the tangents so the curve does not overshoot
 * between neighbours, and then computes a cubic Hermite segment around x. The steps must run in
 * that order, since each one works on the tangents the last one left.
 */
#include "edit/ToneCurve.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void to_json(json::Json& j, const CurvePoint& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, CurvePoint& p) { json::readFields(j, p); }

namespace ToneCurve {

const Curve& identity() {
    static const Curve curve{{0, 0}, {1, 1}};
    return curve;
}

const std::vector<NamedCurve>& presets() {
    static const std::vector<NamedCurve> table{
        {localized(QT_TRANSLATE_NOOP("Velmora", "Tuyến tính")), {{0, 0}, {1, 1}}},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Tương phản nhẹ")), {{0, 0}, {0.25, 0.21}, {0.75, 0.8}, {1, 1}}},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Tương phản mạnh")), {{0, 0}, {0.25, 0.17}, {0.75, 0.85}, {1, 1}}},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Film mờ (fade)")), {{0, 0.08}, {0.3, 0.3}, {0.75, 0.78}, {1, 0.95}}},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Sáng trong trẻo")), {{0, 0}, {0.4, 0.48}, {1, 1}}},
    };
    return table;
}

// An empty list passes as well.
bool isIdentity(const Curve& points) {
    // A NaN coordinate fails the comparison and so the test.
    return std::all_of(points.begin(), points.end(), [](const CurvePoint& p) { return std::fabs(p.x - p.y) < 0.001; });
}

double evaluate(const Curve& unsorted, double x) {
    Curve points = unsorted;
    std::stable_sort(points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    const std::size_t n = points.size();
    // Fewer than two points define no segment, so the input passes through unchanged.
    if (n < 2) return x;
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;

    // Short lists (a handful of points): small vectors per call are fine here.
    std::vector<double> d(n - 1), m(n);
    // The floor on the width keeps two points at the same x from dividing by zero.
    for (std::size_t i = 0; i + 1 < n; ++i)
        d[i] = (points[i + 1].y - points[i].y) / std::max(0.000001, points[i + 1].x - points[i].x);
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    // A tangent is zero where the slope changes sign, so a peak or dip stays at its point;
    // elsewhere it is the mean of both slopes. Slopes of 0.84 and 1.18 give 1.01.
    for (std::size_t i = 1; i + 1 < n; ++i) m[i] = d[i - 1] * d[i] <= 0 ? 0 : (d[i - 1] + d[i]) / 2;
    for (std::size_t k = 0; k + 1 < n; ++k)
        if (d[k] == 0) m[k] = m[k + 1] = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (d[k] == 0) continue;
        const double a = m[k] / d[k], b = m[k + 1] / d[k];
        const double s = a * a + b * b;
        // Keeps the segment monotone by pulling the pair (a, b) back to a circle of radius 3. For
        // a = 4 and b = 3, s is 25 and tau 0.6, which leaves 2.4 and 1.8. The changed m[k + 1] is
        // also the next segment's starting tangent.
        if (s > 9) {
            const double tau = 3 / std::sqrt(s);
            m[k] = tau * a * d[k];
            m[k + 1] = tau * b * d[k];
        }
    }
    std::size_t k = n - 2;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (x <= points[i + 1].x) {
            k = i;
            break;
        }
    // Never zero for sorted, finite points: x lies strictly above the first point, and the first
    // segment whose end reaches x must start below it.
    const double h = points[k + 1].x - points[k].x;
    const double t = (x - points[k].x) / h;
    const double t2 = t * t, t3 = t2 * t;
    const double y = (2 * t3 - 3 * t2 + 1) * points[k].y + (t3 - 2 * t2 + t) * h * m[k] +
                     (-2 * t3 + 3 * t2) * points[k + 1].y + (t3 - t2) * h * m[k + 1];
    // std::clamp would let a NaN through, so it becomes 0 first.
    if (std::isnan(y)) return 0;
    return std::clamp(y, 0.0, 1.0);
}

}  // namespace ToneCurve
}  // namespace velmora

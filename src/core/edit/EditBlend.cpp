#include "edit/EditBlend.h"
#include "edit/EditSettings.h"

#include <cmath>

namespace velmora {
namespace blending {

using json::Json;

// Mixes two JSON trees value by value. Whole numbers (integer JSON) stay whole, rounded half
// away from zero; anything that cannot be interpolated takes b's value.
Json mix(const Json& x, const Json& y, double t) {
    if (x.is_number() && y.is_number()) {
        const double a = x.get<double>(), b = y.get<double>();
        const double v = a + t * (b - a);
        if (x.is_number_integer() && y.is_number_integer()) return Json(static_cast<std::int64_t>(std::round(v)));
        return Json(v);
    }
    if (x.is_object() && y.is_object()) {
        Json result = y;
        for (auto& [key, value] : result.items())
            if (const auto found = x.find(key); found != x.end()) value = mix(*found, value, t);
        return result;
    }
    if (x.is_array() && y.is_array() && x.size() == y.size()) {
        Json result = Json::array();
        for (std::size_t i = 0; i < y.size(); ++i) {
            // Per-group tables are flat [group, values, group, values, …] arrays. Values belong to
            // the group text before them: when the two documents hold different groups there,
            // mixing would pour one group's values into another's, so b's values stand.
            const bool groupMismatch =
                y[i].is_object() && i > 0 && x[i - 1].is_string() && y[i - 1].is_string() && x[i - 1] != y[i - 1];
            result.push_back(groupMismatch ? y[i] : mix(x[i], y[i], t));
        }
        return result;
    }
    return y;
}

}  // namespace blending

EditSettings EditSettings::blend(const EditSettings& a, const EditSettings& b, double t) {
    if (std::isnan(t) || t <= 0) return a;
    if (t >= 1) return b;
    const auto nearer = [&]() -> const EditSettings& { return t < 0.5 ? a : b; };
    const auto treeA = json::toJson(a);
    const auto treeB = json::toJson(b);
    if (!treeA || !treeB) return nearer();
    const auto mixed = json::fromJson<EditSettings>(blending::mix(*treeA, *treeB, t));
    return mixed ? *mixed : nearer();
}

}  // namespace velmora

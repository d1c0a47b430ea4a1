#include "image/Filters.h"

#include "util/Error.h"

namespace velmora {

void Filters::add(std::string name, Factory factory) {
    if (m_table.count(name) > 0) fatal("Duplicate filter " + name);
    m_table.emplace(std::move(name), factory);
}

const Filters& Filters::shared() {
    static const Filters table = [] {
        Filters f;
        registerColorFilters(f);
        registerBlurFilters(f);
        registerResampleFilters(f);
        registerTemperatureFilters(f);
        registerToneFilters(f);
        registerNoiseFilters(f);
        registerCubeFilters(f);
        registerCurveFilters(f);
        registerAutoAdjustFilters(f);
        registerSharpenFilters(f);
        registerRangeFilters(f);
        return f;
    }();
    return table;
}

Image Filters::apply(const std::string& name, const Image& input, const FilterParams& params) const {
    const auto it = m_table.find(name);
    if (it == m_table.end()) fatal("Missing filter " + name);
    return it->second(input, params);
}

namespace {

const KernelArg* find(const FilterParams& params, const std::string& key, KernelArg::Kind kind) {
    const auto it = params.find(key);
    if (it == params.end()) return nullptr;
    if (it->second.kind() != kind) fatal("Filter parameter " + key + " has the wrong type");
    return &it->second;
}

}  // namespace

float numberParam(const FilterParams& params, const std::string& key, float fallback) {
    const KernelArg* a = find(params, key, KernelArg::Kind::Float);
    return a ? a->scalar() : fallback;
}

float2 pointParam(const FilterParams& params, const std::string& key, float2 fallback) {
    const KernelArg* a = find(params, key, KernelArg::Kind::Float2);
    return a ? a->vector2() : fallback;
}

float4 vectorParam(const FilterParams& params, const std::string& key, float4 fallback) {
    const KernelArg* a = find(params, key, KernelArg::Kind::Float4);
    return a ? a->vector4() : fallback;
}

Image imageParam(const FilterParams& params, const std::string& key) {
    const KernelArg* a = find(params, key, KernelArg::Kind::Image);
    return a ? a->image() : Image();
}

}  // namespace velmora

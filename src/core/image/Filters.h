#pragma once

#include "image/Image.h"

#include <string>
#include <unordered_map>

namespace velmora {

// The built-in filters, by the names the render stages use ("CIGaussianBlur", "CIColorMatrix",
// ...), each implemented once. Parameters are named as the stages pass them ("inputRadius", ...);
// a parameter left out takes the filter's default.
class Filters {
public:
    using Factory = Image (*)(const Image& input, const FilterParams& params);

    static const Filters& shared();

    // Each name is registered once: a second filter under a taken name is a programming error.
    void add(std::string name, Factory factory);
    bool contains(const std::string& name) const { return m_table.count(name) > 0; }
    // A name not in the table is a programming error: "Missing filter " and the name.
    Image apply(const std::string& name, const Image& input, const FilterParams& params) const;

private:
    std::unordered_map<std::string, Factory> m_table;
};

// Reading parameters: a parameter of the wrong kind is a programming error.
float numberParam(const FilterParams& params, const std::string& key, float fallback);
float2 pointParam(const FilterParams& params, const std::string& key, float2 fallback);
float4 vectorParam(const FilterParams& params, const std::string& key, float4 fallback);
Image imageParam(const FilterParams& params, const std::string& key);

// Per channel, the largest (`maximum`) or smallest value within the (2·halfWidth + 1)² square
// round each pixel; outside its extent the image reads clear. Exact, whatever the width. The disc
// of "CIMorphologyMaximum" and "CIMorphologyMinimum" made square.
Image squareExtremum(const Image& image, int halfWidth, bool maximum);

// Families of built-in filters, registered by Filters::shared().
void registerColorFilters(Filters& filters);
void registerBlurFilters(Filters& filters);
void registerResampleFilters(Filters& filters);
void registerTemperatureFilters(Filters& filters);
void registerToneFilters(Filters& filters);
void registerNoiseFilters(Filters& filters);
void registerCubeFilters(Filters& filters);
void registerCurveFilters(Filters& filters);
void registerAutoAdjustFilters(Filters& filters);
void registerSharpenFilters(Filters& filters);
void registerRangeFilters(Filters& filters);

}  // namespace velmora

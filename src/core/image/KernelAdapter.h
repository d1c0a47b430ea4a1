#pragma once

// Turns a per-pixel kernel function into a function over a row span. The kernel is a template
// argument, so its per-pixel call inlines into the span loop and the runtime pays one indirect
// call per span and kernel, not per pixel. Plain values are unpacked once per span.

#include "image/KernelTypes.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

// Parameter kinds in a kernel's parameter order; `Image` is a sample_t or sampler parameter.
enum class ParamKind { Image, Float, Float2, Float3, Float4 };

// One span of a colour kernel: `in[k]` points at image parameter k's colour for out[0].
// in[0] may equal out (stages of a fused chain run in place).
struct ColorSpanCall {
    float4* out;
    const float4* const* in;
    const float* values;
    int count;
    int x0, y;  // the working-space pixel of out[0]
};

struct GeneralSpanCall {
    float4* out;
    const PixelView* in;
    const float* values;
    int count;
    int x0, y;
};

// A warp span writes the source point of each destination pixel.
struct WarpSpanCall {
    float2* out;
    const float* values;
    int count;
    int x0, y;
};

using ColorSpanFn = void (*)(const ColorSpanCall&);
using GeneralSpanFn = void (*)(const GeneralSpanCall&);
using WarpSpanFn = void (*)(const WarpSpanCall&);

namespace adapter {

struct Nothing {};

template <class T> struct Param;
template <> struct Param<sample_t> { static constexpr int images = 1, floats = 0; using Held = Nothing; };
template <> struct Param<sampler> { static constexpr int images = 1, floats = 0; using Held = Nothing; };
template <> struct Param<destination> { static constexpr int images = 0, floats = 0; using Held = Nothing; };
template <> struct Param<float> { static constexpr int images = 0, floats = 1; using Held = float; };
template <> struct Param<float2> { static constexpr int images = 0, floats = 2; using Held = float2; };
template <> struct Param<float3> { static constexpr int images = 0, floats = 3; using Held = float3; };
template <> struct Param<float4> { static constexpr int images = 0, floats = 4; using Held = float4; };

template <class T> typename Param<T>::Held load(const float* v) {
    if constexpr (std::is_same_v<T, float>) return v[0];
    else if constexpr (std::is_same_v<T, float2>) return float2{v[0], v[1]};
    else if constexpr (std::is_same_v<T, float3>) return float3{v[0], v[1], v[2]};
    else if constexpr (std::is_same_v<T, float4>) return float4{v[0], v[1], v[2], v[3]};
    else return Nothing{};
}

template <class... P> constexpr std::array<int, sizeof...(P) + 1> imageIndices() {
    std::array<int, sizeof...(P) + 1> r{};
    int n = 0, i = 0;
    ((r[i++] = n, n += Param<P>::images), ...);
    r[sizeof...(P)] = n;  // the total
    return r;
}

template <class... P> constexpr std::array<int, sizeof...(P) + 1> floatOffsets() {
    std::array<int, sizeof...(P) + 1> r{};
    int n = 0, i = 0;
    ((r[i++] = n, n += Param<P>::floats), ...);
    r[sizeof...(P)] = n;
    return r;
}

template <class... P> std::vector<ParamKind> kinds() {
    std::vector<ParamKind> r;
    auto one = [&r]<class T>() {
        if constexpr (Param<T>::images == 1) r.push_back(ParamKind::Image);
        else if constexpr (Param<T>::floats == 1) r.push_back(ParamKind::Float);
        else if constexpr (Param<T>::floats == 2) r.push_back(ParamKind::Float2);
        else if constexpr (Param<T>::floats == 3) r.push_back(ParamKind::Float3);
        else if constexpr (Param<T>::floats == 4) r.push_back(ParamKind::Float4);
    };
    (one.template operator()<P>(), ...);
    return r;
}

template <class T, class Held, class Images>
inline T colorArg(const Held& held, const Images& in, int image, int i, int x0, int y) {
    if constexpr (std::is_same_v<T, sample_t>) return sample_t{in[image][i]};
    else if constexpr (std::is_same_v<T, destination>) return destination{{float(x0 + i) + 0.5f, float(y) + 0.5f}};
    else return held;
}

template <class T, class Held>
inline T generalArg(const Held& held, const sampler* samplers, int image, int i, int x0, int y) {
    if constexpr (std::is_same_v<T, sampler>) return samplers[image];
    else if constexpr (std::is_same_v<T, destination>) return destination{{float(x0 + i) + 0.5f, float(y) + 0.5f}};
    else return held;
}

template <class F> struct Signature;
template <class R, class... P> struct Signature<R (*)(P...)> {
    using Result = R;
    using Params = std::tuple<std::decay_t<P>...>;
};
template <class R, class... P> struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};

template <auto Fn, class... P, std::size_t... K>
void colorSpan(const ColorSpanCall& c, std::index_sequence<K...>) {
    static constexpr auto image = imageIndices<P...>();
    static constexpr auto offset = floatOffsets<P...>();
    constexpr int imageCount = image[sizeof...(P)];
    const std::tuple<typename Param<P>::Held...> held{load<P>(c.values + offset[K])...};
    std::array<const float4*, imageCount + 1> in{};
    for (int k = 0; k < imageCount; ++k) in[k] = c.in[k];
    float4* const out = c.out;
    for (int i = 0; i < c.count; ++i) out[i] = Fn(colorArg<P>(std::get<K>(held), in, image[K], i, c.x0, c.y)...);
}

template <auto Fn, class... P, std::size_t... K>
void generalSpan(const GeneralSpanCall& c, std::index_sequence<K...>) {
    static constexpr auto image = imageIndices<P...>();
    static constexpr auto offset = floatOffsets<P...>();
    constexpr int imageCount = image[sizeof...(P)];
    const std::tuple<typename Param<P>::Held...> held{load<P>(c.values + offset[K])...};
    std::array<sampler, imageCount + 1> samplers{};
    for (int k = 0; k < imageCount; ++k) samplers[k] = sampler(c.in[k]);
    for (int i = 0; i < c.count; ++i)
        c.out[i] = Fn(generalArg<P>(std::get<K>(held), samplers.data(), image[K], i, c.x0, c.y)...);
}

template <auto Fn, class... P, std::size_t... K>
void warpSpan(const WarpSpanCall& c, std::index_sequence<K...>) {
    static constexpr auto offset = floatOffsets<P...>();
    const std::tuple<typename Param<P>::Held...> held{load<P>(c.values + offset[K])...};
    const float4* none[1] = {nullptr};
    for (int i = 0; i < c.count; ++i) c.out[i] = Fn(colorArg<P>(std::get<K>(held), none, 0, i, c.x0, c.y)...);
}

}  // namespace adapter

// What a kernel function's parameters ask of an application, and its span function.
template <auto Fn> struct KernelFunction {
    using Sig = adapter::Signature<decltype(Fn)>;

    template <class... P> static std::vector<ParamKind> kindsOf(std::tuple<P...>*) { return adapter::kinds<P...>(); }
    static std::vector<ParamKind> kinds() { return kindsOf(static_cast<typename Sig::Params*>(nullptr)); }

    // flatten: the kernel and its helpers inline into the span loop, so it pays no call per pixel.
    template <class... P> [[gnu::flatten]] static void color(const ColorSpanCall& c) {
        adapter::colorSpan<Fn, P...>(c, std::index_sequence_for<P...>());
    }
    template <class... P> [[gnu::flatten]] static void general(const GeneralSpanCall& c) {
        adapter::generalSpan<Fn, P...>(c, std::index_sequence_for<P...>());
    }
    template <class... P> [[gnu::flatten]] static void warp(const WarpSpanCall& c) {
        adapter::warpSpan<Fn, P...>(c, std::index_sequence_for<P...>());
    }
    template <class... P> static ColorSpanFn colorOf(std::tuple<P...>*) { return &color<P...>; }
    template <class... P> static GeneralSpanFn generalOf(std::tuple<P...>*) { return &general<P...>; }
    template <class... P> static WarpSpanFn warpOf(std::tuple<P...>*) { return &warp<P...>; }

    static ColorSpanFn colorSpan() { return colorOf(static_cast<typename Sig::Params*>(nullptr)); }
    static GeneralSpanFn generalSpan() { return generalOf(static_cast<typename Sig::Params*>(nullptr)); }
    static WarpSpanFn warpSpan() { return warpOf(static_cast<typename Sig::Params*>(nullptr)); }
};

}  // namespace velmora

#pragma once

// Turns a per-pixel kernel function into a function over a row span. The kernel is a template
// argument, so its per-pixel call inlines into the span loop and the runtime pays one indirect
// call per span and kernel, not per pixel. Plain values are unpacked once per span.
//
// Colour spans hold their pixels in planes (all reds, then greens, blues, alphas), so a kernel's
// scalar formula vectorises across pixels: SSE2 for 4 at a time, AVX2 and AVX-512 clones for 8
// and 16 where the processor has them. All clones compute the same bits: files with span loops
// build without FMA contraction (VELMORA_PIXEL_LOOP_OPTIONS in src/core/CMakeLists.txt).

#include "image/KernelTypes.h"
#include "util/TargetClones.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

// Pixels per call of a span function: four 1 KB planes, so the stages of a fused chain find the
// span in L1.
inline constexpr int kSpanPixels = 256;

// Span loops compiled for the SSE2 baseline, AVX2 and AVX-512, picked when the program loads.
#define VELMORA_SPAN_CLONES VELMORA_CLONES("avx512f", "avx2", "default")

// Whether a hand-written AVX2 form of a span loop is worth picking: on AVX2 without AVX-512. With
// AVX-512 the clone of the plain loop holds its sums in registers and gathers its tables well.
inline bool handWrittenAvx2Pays() {
#if defined(__x86_64__)
    return !__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Parameter kinds in a kernel's parameter order; `Image` is a sample_t or sampler parameter.
enum class ParamKind { Image, Float, Float2, Float3, Float4 };

// Colour pixels of a span in planes: channel c of pixel i at planes[c * kSpanPixels + i].
// Transposed once when a fused chain reads its inputs and once when it writes its output.
void toPlanes(const float4* pixels, float* planes, int count);
void fromPlanes(const float* planes, float4* pixels, int count);
// fromPlanes with streaming stores: they skip reading each cache line before writing it, and leave
// the cache to the inputs. The writer fences (_mm_sfence) before others may read the pixels.
void streamFromPlanes(const float* planes, float4* pixels, int count);

// Outputs larger than this are written with streaming stores: they would not stay in cache for
// whoever reads them next, while tiles and strips (a few MB) would.
inline constexpr double kStreamingOutputBytes = 32.0 * 1024 * 1024;

// One span of a colour kernel: `in[k]` holds image parameter k's colours in planes, `out`
// receives the results in planes and is never one of the inputs.
struct ColorSpanCall {
    float* out;
    const float* const* in;
    const float* values;
    int count;
    int x0, y;  // the working-space pixel of out[0]
    // Only for a kernel with gamma planes (Kernel::GammaPlanes): the first image's red, green and
    // blue are gamma values as floorGammaRun leaves them, or out's are gamma values left undecoded.
    bool gammaIn = false, gammaOut = false;
    // Bit k set: every pixel of in[k] holds the same colour (a one-colour image's planes), so a
    // test of the whole span may read its first pixel alone.
    unsigned uniformImages = 0;
};

struct GeneralSpanCall {
    float4* out;
    const PixelView* in;
    const float* values;
    int count;
    int x0, y;
};

// A general kernel's band of rows [y0, y1) over columns [x0, x0 + width) of dst at once, for a
// kernel whose spans would each work out the same values again (the lumas of a row its taps read).
struct GeneralRowsCall {
    PixelSpan dst;
    const PixelView* in;
    const float* values;
    int x0, width, y0, y1;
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
using GeneralRowsFn = void (*)(const GeneralRowsCall&);
using WarpSpanFn = void (*)(const WarpSpanCall&);

namespace adapter {

struct Nothing {};

template <class T>
struct Param;
template <>
struct Param<sample_t> {
    static constexpr int images = 1, floats = 0;
    using Held = Nothing;
};
template <>
struct Param<sampler> {
    static constexpr int images = 1, floats = 0;
    using Held = Nothing;
};
template <>
struct Param<destination> {
    static constexpr int images = 0, floats = 0;
    using Held = Nothing;
};
template <>
struct Param<float> {
    static constexpr int images = 0, floats = 1;
    using Held = float;
};
template <>
struct Param<float2> {
    static constexpr int images = 0, floats = 2;
    using Held = float2;
};
template <>
struct Param<float3> {
    static constexpr int images = 0, floats = 3;
    using Held = float3;
};
template <>
struct Param<float4> {
    static constexpr int images = 0, floats = 4;
    using Held = float4;
};

template <class T>
typename Param<T>::Held load(const float* v) {
    if constexpr (std::is_same_v<T, float>) return v[0];
    else if constexpr (std::is_same_v<T, float2>) return float2{v[0], v[1]};
    else if constexpr (std::is_same_v<T, float3>) return float3{v[0], v[1], v[2]};
    else if constexpr (std::is_same_v<T, float4>) return float4{v[0], v[1], v[2], v[3]};
    else return Nothing{};
}

template <class... P>
constexpr std::array<int, sizeof...(P) + 1> imageIndices() {
    std::array<int, sizeof...(P) + 1> r{};
    int n = 0, i = 0;
    ((r[i++] = n, n += Param<P>::images), ...);
    r[sizeof...(P)] = n;  // the total
    return r;
}

template <class... P>
constexpr std::array<int, sizeof...(P) + 1> floatOffsets() {
    std::array<int, sizeof...(P) + 1> r{};
    int n = 0, i = 0;
    ((r[i++] = n, n += Param<P>::floats), ...);
    r[sizeof...(P)] = n;
    return r;
}

template <class... P>
std::vector<ParamKind> kinds() {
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
    if constexpr (std::is_same_v<T, sample_t>) {
        const float* p = in[image] + i;
        return sample_t{{p[0], p[kSpanPixels], p[2 * kSpanPixels], p[3 * kSpanPixels]}};
    } else if constexpr (std::is_same_v<T, destination>) return destination{{float(x0 + i) + 0.5f, float(y) + 0.5f}};
    else return held;
}

template <class T, class Held>
inline T generalArg(const Held& held, const sampler* samplers, int image, int i, int x0, int y) {
    if constexpr (std::is_same_v<T, sampler>) return samplers[image];
    else if constexpr (std::is_same_v<T, destination>) return destination{{float(x0 + i) + 0.5f, float(y) + 0.5f}};
    else return held;
}

template <class F>
struct Signature;
template <class R, class... P>
struct Signature<R (*)(P...)> {
    using Result = R;
    using Params = std::tuple<std::decay_t<P>...>;
};
template <class R, class... P>
struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};

// `out` is restrict: the compiler may then keep the planes of every pixel in vector registers.
template <auto Fn, class... P, std::size_t... K>
void colorSpan(float* __restrict out, const ColorSpanCall& c, std::index_sequence<K...>) {
    static constexpr auto image = imageIndices<P...>();
    static constexpr auto offset = floatOffsets<P...>();
    constexpr int imageCount = image[sizeof...(P)];
    const std::tuple<typename Param<P>::Held...> held{load<P>(c.values + offset[K])...};
    std::array<const float*, imageCount + 1> in{};
    for (int k = 0; k < imageCount; ++k) in[k] = c.in[k];
    const int count = c.count, x0 = c.x0, y = c.y;
    // `out` is none of the inputs and no kernel writes a table it reads, so no iteration depends on
    // another: said outright, as a table read (a gather) would otherwise keep the loop scalar.
#pragma GCC ivdep
    for (int i = 0; i < count; ++i) {
        const float4 o = Fn(colorArg<P>(std::get<K>(held), in, image[K], i, x0, y)...);
        out[i] = o.r, out[kSpanPixels + i] = o.g, out[2 * kSpanPixels + i] = o.b, out[3 * kSpanPixels + i] = o.a;
    }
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
    const float* none[1] = {nullptr};
    for (int i = 0; i < c.count; ++i) c.out[i] = Fn(colorArg<P>(std::get<K>(held), none, 0, i, c.x0, c.y)...);
}

}  // namespace adapter

// What a kernel function's parameters ask of an application, and its span function.
template <auto Fn>
struct KernelFunction {
    using Sig = adapter::Signature<decltype(Fn)>;

    template <class... P>
    static std::vector<ParamKind> kindsOf(std::tuple<P...>*) {
        return adapter::kinds<P...>();
    }
    static std::vector<ParamKind> kinds() { return kindsOf(static_cast<typename Sig::Params*>(nullptr)); }

    // flatten: the kernel and its helpers inline into the span loop, so it pays no call per pixel.
    template <class... P>
    [[gnu::flatten, VELMORA_SPAN_CLONES]] static void color(const ColorSpanCall& c) {
        adapter::colorSpan<Fn, P...>(c.out, c, std::index_sequence_for<P...>());
    }
    template <class... P>
    [[gnu::flatten]] static void general(const GeneralSpanCall& c) {
        adapter::generalSpan<Fn, P...>(c, std::index_sequence_for<P...>());
    }
    template <class... P>
    [[gnu::flatten]] static void warp(const WarpSpanCall& c) {
        adapter::warpSpan<Fn, P...>(c, std::index_sequence_for<P...>());
    }
    template <class... P>
    static ColorSpanFn colorOf(std::tuple<P...>*) {
        return &color<P...>;
    }
    template <class... P>
    static GeneralSpanFn generalOf(std::tuple<P...>*) {
        return &general<P...>;
    }
    template <class... P>
    static WarpSpanFn warpOf(std::tuple<P...>*) {
        return &warp<P...>;
    }

    static ColorSpanFn colorSpan() { return colorOf(static_cast<typename Sig::Params*>(nullptr)); }
    static GeneralSpanFn generalSpan() { return generalOf(static_cast<typename Sig::Params*>(nullptr)); }
    static WarpSpanFn warpSpan() { return warpOf(static_cast<typename Sig::Params*>(nullptr)); }
};

}  // namespace velmora

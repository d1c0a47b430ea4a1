#pragma once

#include "image/Image.h"
#include "image/KernelAdapter.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

// One named kernel of the table. Colour kernels read their inputs at the point being computed,
// general kernels read them anywhere, warp kernels give the source point of a destination point.
class Kernel {
public:
    enum class Kind { Color, General, Warp };

    Kernel(std::string name, Kind kind, std::vector<ParamKind> params);

    const std::string& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    const std::vector<ParamKind>& params() const { return m_params; }
    int imageCount() const { return m_imageCount; }
    int floatCount() const { return m_floatCount; }

    // A colour kernel over `extent` with one argument per parameter, in order; the argument list is
    // checked against the parameters here (a mismatch is a programming error and fatal).
    Image apply(const Rect& extent, KernelArgs args) const;

    ColorSpanFn colorSpan = nullptr;
    GeneralSpanFn generalSpan = nullptr;
    GeneralRowsFn generalRows = nullptr;  // when set, a general kernel renders bands with it
    WarpSpanFn warpSpan = nullptr;

    // For a colour kernel that gives back its first image unchanged wherever image `image` (never
    // the first) meets a test: `spanKeeps` says whether every pixel of a span of that image, in
    // planes, does, given the kernel's plain values. Such a span need not read the other images.
    struct Keep {
        int image = 0;
        bool (*spanKeeps)(const float* planes, const float* values, int count) = nullptr;
    };
    Keep keep;

    // For a span form that turns its first image's red, green and blue to gamma 2.2 as it starts
    // (encodeGammaRun), or its results back to linear as it ends (decodeGammaRun), and works in
    // gamma between: whether it can skip that step when a call says so (ColorSpanCall::gammaIn,
    // gammaOut). A chain hands a stage that gives gamma planes to a next one that takes them as
    // they are, floored, instead of decoding and encoding them again in between.
    struct GammaPlanes {
        bool takes = false;
        bool gives = false;
    };
    GammaPlanes gamma;

    struct Split {
        std::vector<Image> images;
        std::vector<float> values;
    };
    // Checks `args` against the parameters and separates images from plain values.
    Split split(const KernelArgs& args) const;

private:
    std::string m_name;
    Kind m_kind;
    std::vector<ParamKind> m_params;
    int m_imageCount = 0;
    int m_floatCount = 0;
};

class Kernels;

// Fills a table with every kernel family of a kernel library.
using KernelFamilies = void (*)(Kernels&);

// The kernel table: names to kernels, built once (`shared`) and read-only afterwards. Families
// register explicitly, one function each, e.g. kernels.addColor<exposureAdjust>("exposureAdjust").
class Kernels {
public:
    // Hands the shared table its families: the kernel library does this at start-up, before the
    // first use (the image layer cannot name a library that sits above it). Installing the same
    // families again is harmless; other families once installed are a programming error (fatal).
    static void install(KernelFamilies families);
    // The process's table of the installed families; built on first use, under a once-guard.
    // Nothing installed by then is fatal.
    static const Kernels& shared();
    static void warmUp() { (void)shared(); }

    template <auto Fn>
    void addColor(std::string name) {
        Kernel k(std::move(name), Kernel::Kind::Color, KernelFunction<Fn>::kinds());
        k.colorSpan = KernelFunction<Fn>::colorSpan();
        add(std::move(k));
    }
    // A colour kernel whose span form `span` is hand-written, to carry only the work that counts
    // for what each span holds (a loop picked per span, a step run only on the pixels it changes).
    // It must give the pixel function `Fn`'s bits when a call asks it to skip no gamma conversion;
    // `gamma` says which of them it can skip.
    template <auto Fn>
    void addColorSpan(std::string name, ColorSpanFn span, Kernel::GammaPlanes gamma = {}) {
        Kernel k(std::move(name), Kernel::Kind::Color, KernelFunction<Fn>::kinds());
        k.colorSpan = span;
        k.gamma = gamma;
        add(std::move(k));
    }
    // A colour kernel that gives back its first image unchanged wherever its image `gate` meets
    // `Keeps`, a function of the gate's pixel and the kernel's plain values (a float pointer, in
    // parameter order) that must hold only where the kernel returns its first image as it is.
    // `span`, when given, is a hand-written span form of the pixel function; it must give the same bits.
    template <auto Fn, auto Keeps>
    void addColorKeeping(std::string name, int gate, ColorSpanFn span = nullptr) {
        Kernel k(std::move(name), Kernel::Kind::Color, KernelFunction<Fn>::kinds());
        k.colorSpan = span ? span : KernelFunction<Fn>::colorSpan();
        k.keep = {gate, &spanKeeps<Keeps>};
        add(std::move(k));
    }
    // `span`, when given, is a hand-written span form of the pixel function, for a kernel whose
    // pixel form cannot vectorise; it must give the same bits.
    template <auto Fn>
    void addGeneral(std::string name, GeneralSpanFn span = nullptr, GeneralRowsFn rows = nullptr) {
        Kernel k(std::move(name), Kernel::Kind::General, KernelFunction<Fn>::kinds());
        k.generalSpan = span ? span : KernelFunction<Fn>::generalSpan();
        k.generalRows = rows;
        add(std::move(k));
    }
    template <auto Fn>
    void addWarp(std::string name) {
        Kernel k(std::move(name), Kernel::Kind::Warp, KernelFunction<Fn>::kinds());
        k.warpSpan = KernelFunction<Fn>::warpSpan();
        add(std::move(k));
    }

    const Kernel* find(const std::string& name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return m_table.size(); }

    // The colour kernel of that name; any other name stops the program with "Missing kernel ".
    const Kernel& color(const std::string& name) const;
    // Any kernel of the table over `extent`; every input's region of interest is the output
    // rectangle grown by `margin`. Neither clamps inputs nor crops the result.
    Image sampled(const std::string& name, const Rect& extent, double margin, KernelArgs args) const;
    // The image resampled through a warp kernel: read clamped to its extent (points outside take
    // the nearest edge pixel), with the image's extent. "Missing warp kernel " for other names.
    // The warp must be one-to-one and continuous over the extent (lens and perspective warps are):
    // the source points of a rectangle's border then bound what the rectangle reads.
    Image warp(const std::string& name, const Image& image, KernelArgs args) const;

private:
    template <auto Keeps>
    static bool spanKeeps(const float* planes, const float* values, int count) {
        for (int i = 0; i < count; ++i)
            if (!Keeps(sample_t{{planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i],
                                 planes[3 * kSpanPixels + i]}},
                       values))
                return false;
        return true;
    }
    void add(Kernel kernel);
    std::unordered_map<std::string, std::unique_ptr<const Kernel>> m_table;
};

// The shared table's colour kernel of that name.
inline const Kernel& colorKernel(const char* name) { return Kernels::shared().color(name); }

}  // namespace velmora

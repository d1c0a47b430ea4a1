/*
 * Holds the kernel table and turns a named kernel plus an argument list into an image node.
 * Arguments are checked against the kernel's parameters and split into input images and one flat
 * run of floats, which the node for that kind of kernel then takes. Nothing is rendered here. The
 * table has to be given its families through install() before the first call to shared(), which
 * fills it once. Nodes refer to their kernel instead of copying it, so a kernel must outlive the
 * images made from it.
 */
#include "image/Kernels.h"

#include "image/KernelNodes.h"
#include "util/Error.h"

#include <algorithm>
#include <atomic>

namespace velmora {

namespace {

int floatsOf(ParamKind k) {
    switch (k) {
    case ParamKind::Image: return 0;
    case ParamKind::Float: return 1;
    case ParamKind::Float2: return 2;
    case ParamKind::Float3: return 3;
    case ParamKind::Float4: return 4;
    }
    return 0;
}

bool matches(ParamKind p, KernelArg::Kind a) {
    switch (p) {
    case ParamKind::Image: return a == KernelArg::Kind::Image;
    case ParamKind::Float: return a == KernelArg::Kind::Float;
    case ParamKind::Float2: return a == KernelArg::Kind::Float2;
    case ParamKind::Float3: return a == KernelArg::Kind::Float3;
    case ParamKind::Float4: return a == KernelArg::Kind::Float4;
    }
    return false;
}

}  // namespace

// The counts cover the whole list: parameters Image, Float, Float3 give one image and 0 + 1 + 3 =
// 4 floats.
Kernel::Kernel(std::string name, Kind kind, std::vector<ParamKind> params)
    : m_name(std::move(name)), m_kind(kind), m_params(std::move(params)) {
    for (ParamKind p : m_params) {
        if (p == ParamKind::Image) ++m_imageCount;
        m_floatCount += floatsOf(p);
    }
}

Kernel::Split Kernel::split(const KernelArgs& args) const {
    if (args.size() != m_params.size())
        fatal("Kernel " + m_name + " takes " + std::to_string(m_params.size()) + " arguments, got " +
              std::to_string(args.size()));
    Split s;
    // Both lists keep parameter order but lose the positions between them: for Image, Float2,
    // Image, Float, the images are arguments 1 and 3, and the values are the two floats of
    // argument 2 followed by the one of argument 4.
    s.values.reserve(std::size_t(m_floatCount));
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!matches(m_params[i], args[i].kind()))
            fatal("Kernel " + m_name + ": argument " + std::to_string(i + 1) + " has the wrong type");
        if (args[i].kind() == KernelArg::Kind::Image) s.images.push_back(args[i].image());
        else s.values.insert(s.values.end(), args[i].floats(), args[i].floats() + args[i].floatCount());
    }
    return s;
}

Image Kernel::apply(const Rect& extent, KernelArgs args) const {
    if (m_kind != Kind::Color) fatal("Missing kernel " + m_name);
    Split s = split(args);
    return Image(std::make_shared<ColorKernelNode>(*this, extent, std::move(s.images), std::move(s.values)));
}

void Kernels::add(Kernel kernel) {
    // A copy, because the kernel that owns the name is moved from below while the name serves as
    // the key.
    auto name = kernel.name();
    if (m_table.count(name) > 0) fatal("Duplicate kernel " + name);
    // Image 0 is the one given back, so it cannot be its own gate: a kernel with two images may
    // name only image 1.
    if (kernel.keep.spanKeeps && !(kernel.keep.image >= 1 && kernel.keep.image < kernel.imageCount()))
        fatal("Kernel " + name + " keeps its first image by an image it does not take after it");
    // Each kernel has its own heap allocation, so its address survives rehashing and moves of the
    // table, and nodes can go on referring to it.
    m_table.emplace(std::move(name), std::make_unique<const Kernel>(std::move(kernel)));
}

const Kernel* Kernels::find(const std::string& name) const {
    const auto it = m_table.find(name);
    return it == m_table.end() ? nullptr : it->second.get();
}

std::vector<std::string> Kernels::names() const {
    std::vector<std::string> r;
    r.reserve(m_table.size());
    for (const auto& [name, kernel] : m_table) r.push_back(name);
    // The map is unordered; sorting makes the list the same whatever the hash order.
    std::sort(r.begin(), r.end());
    return r;
}

const Kernel& Kernels::color(const std::string& name) const {
    const Kernel* k = find(name);
    if (!k || k->kind() != Kernel::Kind::Color) fatal("Missing kernel " + name);
    return *k;
}

Image Kernels::sampled(const std::string& name, const Rect& extent, double margin, KernelArgs args) const {
    const Kernel* k = find(name);
    if (!k) fatal("Missing kernel " + name);
    // A warp kernel has no image to apply to: the application yields nothing.
    if (k->kind() == Kernel::Kind::Warp) return {};
    // Warp kernels have returned by now, so their arguments go unchecked here.
    Kernel::Split s = k->split(args);
    // A colour kernel reads only the point being computed, so the margin cannot change its pixels.
    if (k->kind() == Kernel::Kind::Color)
        return Image(std::make_shared<ColorKernelNode>(*k, extent, std::move(s.images), std::move(s.values)));
    return Image(std::make_shared<GeneralKernelNode>(*k, extent, margin, std::move(s.images), std::move(s.values)));
}

Image Kernels::warp(const std::string& name, const Image& image, KernelArgs args) const {
    const Kernel* k = find(name);
    if (!k || k->kind() != Kernel::Kind::Warp) fatal("Missing warp kernel " + name);
    Kernel::Split s = k->split(args);
    // Tested after the split, so a wrong argument list is fatal even for an empty image.
    if (image.isEmpty()) return image;
    return Image(std::make_shared<WarpKernelNode>(*k, image, std::move(s.values)));
}

namespace {

std::atomic<KernelFamilies>& installedFamilies() {
    static std::atomic<KernelFamilies> families{nullptr};
    return families;
}

}  // namespace

void Kernels::install(KernelFamilies families) {
    // A failed exchange writes the installed pointer into `none`. With A installed, installing A
    // again finds none == A and passes, while installing B finds A != B and is fatal.
    KernelFamilies none = nullptr;
    if (!installedFamilies().compare_exchange_strong(none, families) && none != families)
        fatal("Another kernel library is installed already");
}

const Kernels& Kernels::shared() {
    // Concurrent first callers wait for this initialiser. A family function must work on the table
    // it is handed and not call shared(), since re-entering a static's initialisation is
    // undefined.
    static const Kernels table = [] {
        const KernelFamilies families = installedFamilies().load();
        if (!families) fatal("No kernel library installed: call installKernelLibrary() at start-up");
        Kernels k;
        families(k);
        return k;
    }();
    return table;
}

}  // namespace velmora

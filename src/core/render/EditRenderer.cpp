/*
 * Sets up a renderer from environment settings, read on the spot or passed in, and keeps the
 * approximate-render flag behind one mutex for reads and writes.
 */
#include "render/EditRenderer.h"
#include "render/LocalMaskPixels.h"

#include <limits>

namespace velmora {

EditRenderer::EditRenderer() : EditRenderer(RendererEnvironment::read()) {}

EditRenderer::EditRenderer(const RendererEnvironment& environment)
    : m_context({"Velmora", environment.memoryLimit}),
      m_tileSide(environment.tileSide),
      m_localMaskBudget(environment.localMaskBudget.value_or(LocalMaskBudget::standard())) {
    // Infinity compares greater than every finite pixel count.
    if (noStrips) m_stripPixels = std::numeric_limits<double>::infinity();
}

bool EditRenderer::lastRenderApproximate() const {
    std::lock_guard lock(m_approxLock);
    return m_lastRenderApproximate;
}

// Const, so const code can record the result; the flag and its lock must therefore stay mutable.
void EditRenderer::setLastRenderApproximate(bool value) const {
    std::lock_guard lock(m_approxLock);
    m_lastRenderApproximate = value;
}

}  // namespace velmora

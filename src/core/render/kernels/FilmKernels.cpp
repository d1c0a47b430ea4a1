/*
 * Adds grain and glow to linear images, pixel by pixel. Grain is mixed in on gamma values and
 * converted back, while glow is added in linear light. filmGrainNoise and brightPass make images
 * that, once blurred, feed addGrain and addGlow; filmGrain computes its own noise.
 */
#include "render/kernels/FilmKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 filmGrainNoise(float seed, destination dest) {
    // Offset so that coordinates down to −65536 stay non-negative before the unsigned conversion.
    const auto ux = std::uint32_t(dest.coord().x + 65536.0f), uy = std::uint32_t(dest.coord().y + 65536.0f);
    // Going through a signed 64-bit integer lets a negative seed wrap into the unsigned sum; the
    // fraction is dropped, so 3.2 and 3.9 give the same noise.
    const std::uint32_t h = pcg(ux * 1973u + uy * 9277u + std::uint32_t(std::int64_t(seed)));
    const float n = float(h & 0xffffu) / 65535.0f - 0.5f;
    return {n, n, n, 1};
}

float4 filmGrain(sample_t s, float4 prm, destination dest) {
    // Silver grains clumped at three sizes; each dye layer its own cloud that mostly follows them.
    const float2 q = dest.coord() / std::max(prm.g, 0.5f);
    const float rough = clamp(prm.b, 0, 1);
    // Roughness moves weight from the coarsest size to the finest: 0.55 and 0.2 at 0 become 0.3
    // and 0.8 at 1.
    const float lum = 0.6f * grainOctave(q, 2) + (0.55f - 0.25f * rough) * grainOctave(q / 2.3f, 1) +
                      (0.2f + 0.6f * rough) * grainOctave(2 * q, 3);
    const float3 dye{grainOctave(1.3f * q, 5), grainOctave(1.3f * q, 6), grainOctave(1.3f * q, 7)};
    const float3 n = lum + 0.22f * dye;
    float3 g = gam(s.rgb());
    const float L = clamp(L709(g), 0, 1);
    const float w = 0.15f + 0.9f * smoothstep(0, 0.3f, L) * (1 - smoothstep(0.65f, 1, L));  // strongest in midtones
    g += n * (prm.r * w);
    return withAlpha(lin(g), s.a);
}

float4 addGrain(sample_t s, sample_t n, float amount) {
    float3 g = gam(s.rgb());
    const float L = L709(g);
    const float w = 0.35f + 2.6f * L * (1 - L);
    g += n.r * amount * w;
    return withAlpha(lin(g), s.a);
}

// Rescales what lies above t so that 1 stays 1: at t = 0.8, 0.9 gives 0.5. The 0.01 floor avoids
// dividing by zero at t = 1.
float4 brightPass(sample_t s, float t) { return withAlpha(max(s.rgb() - t, 0.0f) / std::max(1 - t, 0.01f), 1); }

float4 addGlow(sample_t s, sample_t bright, sample_t wide, sample_t narrow, float glow, float halation) {
    // Subtracting the bright areas from their own blur leaves the light that spilled past them, so
    // their cores are not brightened twice.
    const float3 gw = max(wide.rgb() - bright.rgb(), 0.0f) * glow;
    const float h = L709(max(narrow.rgb() - bright.rgb(), 0.0f)) * halation;
    return withAlpha(s.rgb() + gw + h * float3{1, 0.28f, 0.08f}, s.a);
}

}  // namespace kernels

void registerFilmKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<filmGrainNoise>("filmGrainNoise");
    k.addColor<filmGrain>("filmGrain");
    k.addColor<addGrain>("addGrain");
    k.addColor<brightPass>("brightPass");
    k.addColor<addGlow>("addGlow");
}

}  // namespace velmora

#include "render/kernels/MaskKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

namespace {

// Full-range BT.601 chroma of gamma values.
float cb601(float3 c) { return dot(c, float3{-0.168736f, -0.331264f, 0.5f}); }
float cr601(float3 c) { return dot(c, float3{0.5f, -0.418688f, -0.081312f}); }

float clamp01(float v) { return clamp(v, 0, 1); }

}  // namespace

float4 skinProbability(sample_t s) {
    const float3 c = gam(s.rgb());
    const float y = L601(c), cb = 0.5f + cb601(c), cr = 0.5f + cr601(c);
    const float m = smoothstep(0.26f, 0.31f, cb) * (1 - smoothstep(0.50f, 0.54f, cb)) * smoothstep(0.50f, 0.535f, cr) *
                    (1 - smoothstep(0.68f, 0.72f, cr)) * smoothstep(0.10f, 0.18f, y);
    return maskValue(m);
}

float4 skinAdaptive(sample_t s, float3 ref, float tol) {
    const float3 c = gam(s.rgb());
    const float y = L601(c), cb = 0.5f + cb601(c), cr = 0.5f + cr601(c);
    const float rel = clamp(y / std::max(ref.r, 0.01f), 0.3f, 1.6f);
    // Chroma scales with brightness in shadows: the reference is scaled half-way towards rel.
    const float2 d = float2{cb - 0.5f, cr - 0.5f} - float2{ref.g - 0.5f, ref.b - 0.5f} * mix(rel, 1.0f, 0.5f);
    const float dist = length(d) / tol;
    const float m =
        (1 - smoothstep(0.75f, 1.6f, dist)) * smoothstep(0.28f, 0.45f, rel) * (1 - smoothstep(1.45f, 1.7f, rel));
    return maskValue(m);
}

float4 parsedSkin(sample_t skin, sample_t other, sample_t colour, sample_t prot, sample_t person) {
    const float sk = skin.r + skin.g;
    float m = smoothstep(0.3f, 0.65f, sk) * (1 - smoothstep(0.25f, 0.55f, skin.b)) *
              (1 - smoothstep(0.3f, 0.6f, other.g)) * (1 - smoothstep(0.45f, 0.75f, other.r));
    m *= mix(0.12f, 1.0f, clamp01(colour.r));  // a colour mismatch alone never removes a sure pixel
    m *= clamp01(prot.r) * mix(0.25f, 1.0f, smoothstep(0.05f, 0.4f, person.r));
    return maskValue(m);
}

float4 rectWeight(float4 r, float4 f, destination dest) {
    const float2 p = dest.coord();
    const float x0 = r.r, y0 = r.g, x1 = r.r + r.b, y1 = r.g + r.a;
    const float wl = f.r > 0 ? smoothstep(x0, x0 + f.r, p.x) : (p.x >= x0 ? 1.0f : 0.0f);
    const float wb = f.g > 0 ? smoothstep(y0, y0 + f.g, p.y) : (p.y >= y0 ? 1.0f : 0.0f);
    const float wr = f.b > 0 ? 1 - smoothstep(x1 - f.b, x1, p.x) : (p.x <= x1 ? 1.0f : 0.0f);
    const float wt = f.a > 0 ? 1 - smoothstep(y1 - f.a, y1, p.y) : (p.y <= y1 ? 1.0f : 0.0f);
    return maskValue(wl * wb * wr * wt);
}

float4 mixMask(sample_t base, sample_t m, float v) { return maskValue(mix(base.r, v, clamp01(m.r))); }

float4 scaleMask(sample_t m, sample_t f, float k) { return maskValue(m.r * f.r * k); }  // above 1 allowed

float4 multiplyMasks(sample_t a, sample_t b, sample_t c) { return maskValue(clamp01(a.r * b.r * c.r)); }

float4 maxScaled(sample_t a, sample_t b, float k) { return maskValue(std::max(a.r, b.r * k)); }

float4 levelsMask(sample_t m, float lo, float hi) { return maskValue(smoothstep(lo, hi, m.r)); }

float4 colorRangeMask(sample_t s, float4 c0, float4 c1, float4 c2, float4 c3, float4 c4, float tol) {
    const float3 g = gam(s.rgb());
    const float y = L601(g);
    const float2 ch{g.b - y, g.r - y};
    float d = 10;
    for (const float4& q : {c0, c1, c2, c3, c4}) {
        if (q.a < 0.5f) continue;
        const float yq = L601(q.rgb());
        const float2 cq{q.b - yq, q.r - yq};
        // A grey or near-black pick has no hue to go by: lightness decides more.
        const float lw = mix(1.4f, 0.45f, clamp01(10 * length(cq)));
        d = std::min(d, 1.6f * length(ch - cq) + std::fabs(y - yq) * lw);
    }
    return maskValue(1 - smoothstep(0.3f * tol, 1.15f * tol, d));
}

float4 lumRangeMask(sample_t s, float lo, float hi, float f) {
    const float l = L709(gam(s.rgb()));
    const float a = lo <= 0.001f ? 1.0f : smoothstep(lo - f, lo, l);
    const float b = hi >= 0.999f ? 1.0f : 1 - smoothstep(hi, hi + f, l);
    return maskValue(a * b);
}

float4 premultiplyByMask(sample_t o, sample_t m) {
    const float k = clamp01(m.r);
    return withAlpha(o.rgb() * k, k);
}

float4 cutout(sample_t o, sample_t m) { return premultiplyByMask(o, m); }

float4 premultiplyByInverseMask(sample_t o, sample_t m) {
    const float k = 1 - clamp01(m.r);
    return withAlpha(o.rgb() * k, k);
}

float4 maskedMean(sample_t b) { return b.a > 0.0005f ? withAlpha(b.rgb() / b.a, 1) : float4{0, 0, 0, 0}; }

float4 unpremultiplyOver(sample_t b, sample_t fallback) { return b.a > 0.01f ? withAlpha(b.rgb() / b.a, 1) : fallback; }

namespace {

inline bool blendMaskClear(sample_t a) { return a.r <= 0; }
bool blendKeeps(sample_t a, const float*) { return blendMaskClear(a); }

}  // namespace

float4 blendByMask(sample_t bg, sample_t fg, sample_t m) {
    const float k = clamp01(m.r);
    return withAlpha(mix(bg.rgb(), fg.rgb(), k), mix(bg.a, fg.a, k));
}

float4 blendWithMasks(sample_t o, sample_t fix, sample_t a, sample_t b, float amount) {
    if (blendMaskClear(a)) return o;  // masks are never negative: nothing of the fix is mixed in
    const float k = clamp01(a.r * b.r * amount);
    return withAlpha(mix(o.rgb(), fix.rgb(), k), o.a);
}

float4 transferRatio(sample_t s, sample_t oldIn, sample_t oldOut) {
    const float3 r = clamp((max(oldOut.rgb(), 0.0f) + 0.002f) / (max(oldIn.rgb(), 0.0f) + 0.002f), 0.25f, 4.0f);
    return withAlpha(s.rgb() * r, s.a);
}

}  // namespace kernels

void registerMaskKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<skinProbability>("skinProbability");
    k.addColor<skinAdaptive>("skinAdaptive");
    k.addColor<parsedSkin>("parsedSkin");
    k.addColor<rectWeight>("rectWeight");
    k.addColor<mixMask>("mixMask");
    k.addColor<scaleMask>("scaleMask");
    k.addColor<multiplyMasks>("multiplyMasks");
    k.addColor<maxScaled>("maxScaled");
    k.addColor<levelsMask>("levelsMask");
    k.addColor<colorRangeMask>("colorRangeMask");
    k.addColor<lumRangeMask>("lumRangeMask");
    k.addColor<premultiplyByMask>("premultiplyByMask");
    k.addColor<cutout>("cutout");
    k.addColor<premultiplyByInverseMask>("premultiplyByInverseMask");
    k.addColor<maskedMean>("maskedMean");
    k.addColor<unpremultiplyOver>("unpremultiplyOver");
    k.addColor<blendByMask>("blendByMask");
    k.addColorKeeping<blendWithMasks, blendKeeps>("blendWithMasks", 2);
    k.addColor<transferRatio>("transferRatio");
}

}  // namespace velmora

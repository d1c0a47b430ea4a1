/*
 * Bends the picture by backward mapping: for an output pixel a shape warp works out where to read.
 * Most of them scale the distance from a centre or limb so that the rim is 1 and fade by (1 -
 * d²)², which meets the rim without a step or a kink. liquifyWarp returns a colour and is
 * registered as a general kernel; the others return only coordinates.
 */
#include "render/kernels/WarpKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 liquifyWarp(sampler src, sampler disp, float2 size, destination dest) {
    const float4 dd = disp.sample(dest.coord());
    return src.sample(dest.coord() + float2{dd.r * size.x, -dd.g * size.y});  // the field's y points down
}

float2 bulge(float2 c, float r, float s, destination dest) {
    const float2 p = dest.coord(), d = p - c;
    const float dist = length(d) / r;
    if (dist >= 1) return p;
    const float w = 1 - dist * dist;
    // Halfway to the rim w is 0.75, so s = 0.5 reads at 0.72 of the distance from c, which
    // enlarges what is there.
    return c + d * (1 - s * w * w);
}

float2 segPinch(float2 a, float2 b, float r, float s, destination dest) {
    const float2 p = dest.coord(), ab = b - a;
    // The floor keeps the division defined when a and b coincide; t and the taper are then 0 and
    // the point comes back unchanged.
    const float t = clamp(dot(p - a, ab) / std::max(dot(ab, ab), 0.001f), 0, 1);
    const float2 q = a + ab * t, d = p - q;
    const float dist = length(d) / r;
    if (dist >= 1) return p;
    const float taper = smoothstep(0, 0.2f, t) * (1 - smoothstep(0.8f, 1, t));  // the limb's ends stay put
    const float w = 1 - dist * dist;
    return q + d * (1 + s * w * w * taper);
}

float2 vstretch(float2 c, float2 radii, float s, destination dest) {
    const float2 p = dest.coord();
    // The pull grows with the distance below c.y, so it is 0 on this line and the still upper half
    // joins without a tear.
    if (p.y >= c.y) return p;
    const float2 d = (p - c) / radii;
    const float d2 = dot(d, d);
    if (d2 >= 1) return p;
    const float w = 1 - d2;
    return {p.x, c.y + (p.y - c.y) * (1 - s * w * w)};
}

float2 sidePinch(float2 c, float2 radii, float s, destination dest) {
    const float2 p = dest.coord();
    const float u = std::fabs(p.x - c.x) / radii.x, v = (p.y - c.y) / radii.y;
    if (u >= 1 || std::fabs(v) >= 1) return p;
    // No pull in the middle of the face, most where the caller puts its contour.
    const float g = smoothstep(0.3f, 0.65f, u) * (1 - smoothstep(0.75f, 1, u));
    const float h = (1 - v * v) * (1 - v * v);
    return {c.x + (p.x - c.x) * (1 + s * g * h), p.y};
}

float2 shiftRegion(float2 c, float2 radii, float2 v, destination dest) {
    const float2 p = dest.coord(), d = (p - c) / radii;
    const float d2 = dot(d, d);
    if (d2 >= 1) return p;
    const float w = 1 - d2;
    // Minus, because content moves by v when the pixel reads from p - v. A v longer than about
    // 0.65 of the radius along it would fold the image.
    return p - v * (w * w);
}

float2 twistRegion(float2 c, float r, float angle, destination dest) {
    const float2 p = dest.coord(), d = p - c;
    const float dist = length(d) / r;
    if (dist >= 1) return p;
    const float w = 1 - dist * dist;
    const float a = -angle * w * w;
    const float ca = std::cos(a), sa = std::sin(a);
    return c + float2{d.x * ca - d.y * sa, d.x * sa + d.y * ca};
}

float2 slimAxis(float2 c, float2 radii, float s, float2 u, destination dest) {
    // u must have length 1: otherwise u * a + v * b no longer rebuilds d and the image would jump
    // at the rim.
    const float2 p = dest.coord(), v{-u.y, u.x}, d = p - c;
    const float a = dot(d, u), b = dot(d, v);
    const float2 q = float2{a, b} / radii;
    const float d2 = dot(q, q);
    if (d2 >= 1) return p;
    const float w = 1 - d2;
    return c + u * (a * (1 + s * w * w)) + v * b;
}

float2 slim(float2 c, float2 radii, float s, destination dest) {
    const float2 p = dest.coord(), d = (p - c) / radii;
    const float d2 = dot(d, d);
    if (d2 >= 1) return p;
    const float w = 1 - d2;
    return {c.x + (p.x - c.x) * (1 + s * w * w), p.y};
}

}  // namespace kernels

void registerWarpKernels(Kernels& k) {
    using namespace kernels;
    k.addGeneral<liquifyWarp>("liquifyWarp");
    k.addWarp<bulge>("bulge");
    k.addWarp<segPinch>("segPinch");
    k.addWarp<vstretch>("vstretch");
    k.addWarp<sidePinch>("sidePinch");
    k.addWarp<shiftRegion>("shiftRegion");
    k.addWarp<twistRegion>("twistRegion");
    k.addWarp<slimAxis>("slimAxis");
    k.addWarp<slim>("slim");
}

}  // namespace velmora

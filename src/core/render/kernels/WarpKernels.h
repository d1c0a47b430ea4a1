#pragma once

// Geometry kernels: the displacement field of liquify and the shape warps of face and body
// reshaping. A shape warp returns the input point whose colour the output point p takes, and p
// itself on and outside its region's rim, so the warped part joins the untouched image.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// General: disp holds the displacement in photo units (y pointing down) in red and green; size is
// the image's width and height in pixels.
float4 liquifyWarp(sampler src, sampler disp, float2 size, destination dest);

// Warps. s > 0 enlarges (bulge), slims (segPinch, slim, slimAxis) or lengthens downwards (vstretch).
float2 bulge(float2 c, float r, float s, destination dest);
float2 segPinch(float2 a, float2 b, float r, float s, destination dest);
float2 vstretch(float2 c, float2 radii, float s, destination dest);
float2 sidePinch(float2 c, float2 radii, float s, destination dest);
// v: the displacement of the ellipse's middle, pixels.
float2 shiftRegion(float2 c, float2 radii, float2 v, destination dest);
// angle: radians, counter-clockwise.
float2 twistRegion(float2 c, float r, float angle, destination dest);
// u: the face's unit across-axis; radii along u and across it.
float2 slimAxis(float2 c, float2 radii, float s, float2 u, destination dest);
float2 slim(float2 c, float2 radii, float s, destination dest);

}  // namespace kernels

void registerWarpKernels(Kernels& kernels);

}  // namespace velmora

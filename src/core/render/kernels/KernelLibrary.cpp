// The kernel library: every family registers its kernels into the shared table, once.

#include "image/Kernels.h"
#include "render/kernels/ColorKernels.h"
#include "render/kernels/DetailKernels.h"
#include "render/kernels/FilmKernels.h"
#include "render/kernels/HealKernels.h"
#include "render/kernels/LensKernels.h"
#include "render/kernels/MaskKernels.h"
#include "render/kernels/SkyKernels.h"
#include "render/kernels/ToneKernels.h"

namespace velmora {

void registerKernelLibrary(Kernels& kernels) {
    registerToneKernels(kernels);
    registerColorKernels(kernels);
    registerMaskKernels(kernels);
    registerLensKernels(kernels);
    registerDetailKernels(kernels);
    registerFilmKernels(kernels);
    registerHealKernels(kernels);
    registerSkyKernels(kernels);
}

}  // namespace velmora

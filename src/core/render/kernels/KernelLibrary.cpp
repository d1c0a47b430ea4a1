// The kernel library: every family registers its kernels into the shared table, once.

#include "render/kernels/KernelLibrary.h"

#include "image/Kernels.h"
#include "image/OpenCvLoops.h"
#include "render/kernels/AIRetouchKernels.h"
#include "render/kernels/BeautyKernels.h"
#include "render/kernels/BlemishKernels.h"
#include "render/kernels/ColorKernels.h"
#include "render/kernels/DetailKernels.h"
#include "render/kernels/FilmKernels.h"
#include "render/kernels/HairKernels.h"
#include "render/kernels/HealKernels.h"
#include "render/kernels/LensKernels.h"
#include "render/kernels/LightKernels.h"
#include "render/kernels/MakeupKernels.h"
#include "render/kernels/MaskKernels.h"
#include "render/kernels/MonitorKernels.h"
#include "render/kernels/ReshapeKernels.h"
#include "render/kernels/SkinBandKernels.h"
#include "render/kernels/SkyKernels.h"
#include "render/kernels/ToneKernels.h"
#include "render/kernels/WarpKernels.h"

namespace velmora {
namespace {

// Passes the one table it is given to a function per family, such as registerFilmKernels, which
// adds its kernels under text names. A new family needs its header included above and its call
// added here, or its kernels stay out of the table.
void registerKernelLibrary(Kernels& kernels) {
    registerToneKernels(kernels);
    registerColorKernels(kernels);
    registerMaskKernels(kernels);
    registerLensKernels(kernels);
    registerDetailKernels(kernels);
    registerFilmKernels(kernels);
    registerWarpKernels(kernels);
    registerLightKernels(kernels);
    registerMonitorKernels(kernels);
    registerAIRetouchKernels(kernels);
    registerHealKernels(kernels);
    registerSkyKernels(kernels);
    registerReshapeKernels(kernels);
    registerBlemishKernels(kernels);
    registerBeautyKernels(kernels);
    registerSkinBandKernels(kernels);
    registerHairKernels(kernels);
    registerMakeupKernels(kernels);
}

}  // namespace

void installKernelLibrary() {
    // Hands over the function itself rather than calling it: the table it fills comes from
    // Kernels, and since registerKernelLibrary is local to this file, this is the one place that
    // refers to it.
    Kernels::install(registerKernelLibrary);
    runOpenCvLoopsInCallersArena();  // at start-up too: OpenCV's loops join the renders' threads
}

}  // namespace velmora

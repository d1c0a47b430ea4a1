// Compiled as a file of the image library, which sits below render: the first include is its own
// and resolves, the second points up the direction of dependency and must not.

#include "image/Image.h"
#include "render/EditRenderer.h"

#pragma once

// libtiff as the TIFF reader and writer call it, loaded the first time one of them runs instead
// of at every start: most runs read and write no TIFF file, and loading it with the codecs it
// links (webp, lzma, Lerc, jbig, deflate) took about 1.5 ms of each process's start.

#include <tiffio.h>

// The functions called, each once: a member of Library under its own name.
#define VELMORA_TIFF_FUNCTIONS(X) \
    X(TIFFClose)                  \
    X(TIFFDefaultStripSize)       \
    X(TIFFFlush)                  \
    X(TIFFGetField)               \
    X(TIFFGetFieldDefaulted)      \
    X(TIFFIsCODECConfigured)      \
    X(TIFFIsTiled)                \
    X(TIFFNumberOfStrips)         \
    X(TIFFNumberOfTiles)          \
    X(TIFFOpen)                   \
    X(TIFFRGBAImageBegin)         \
    X(TIFFRGBAImageEnd)           \
    X(TIFFRGBAImageGet)           \
    X(TIFFRGBAImageOK)            \
    X(TIFFReadScanline)           \
    X(TIFFReadTile)               \
    X(TIFFScanlineSize64)         \
    X(TIFFSetErrorHandler)        \
    X(TIFFSetField)               \
    X(TIFFSetWarningHandler)      \
    X(TIFFTileSize64)             \
    X(TIFFWriteScanline)

namespace velmora::tiff {

struct Library {
#define VELMORA_TIFF_POINTER(name) decltype(&::name) name = nullptr;
    VELMORA_TIFF_FUNCTIONS(VELMORA_TIFF_POINTER)
#undef VELMORA_TIFF_POINTER
};

// The library's functions, loaded and looked up on the first call; null when the library or one
// of its functions is missing (libraryProblem() then says which).
const Library* library();
const char* libraryProblem();
// library() where it is known to have loaded: a TIFF object exists, or a caller checked.
inline const Library& api() { return *library(); }

}  // namespace velmora::tiff

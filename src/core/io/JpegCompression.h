#pragma once

// libjpeg's compressor as the encoders here set it up. Only .cpp files of io include this.

#include "io/Jpeg.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>
// After jpeglib.h: its macros name libjpeg's structures.
#include <jerror.h>
// libjpeg's internal interface, whose stages the band encoder calls one by one. It has no include
// guard of its own.
#include <jpegint.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace velmora::jpeg {

// What the bytes of a picture depend on, beside its pixels.
struct CompressionSettings {
    int width = 0;
    int height = 0;
    int quality = 0;
    ChromaSubsampling chroma = ChromaSubsampling::Half;
};

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the caller's setjmp with the library's message.
struct ErrorManager {
    jpeg_error_mgr library{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};

    // Makes `info` report through this manager; call before jpeg_create_compress.
    void attach(jpeg_compress_struct& info);
};

// The encoded bytes straight into the vector that is handed on, sized from an estimate: libjpeg's
// memory destination starts at 4 KB and moves into a fresh block of twice the size each time it
// fills, and its bytes are then copied once more into a vector, each copy on pages faulted in anew.
struct VectorDestination {
    jpeg_destination_mgr manager{};  // first: libjpeg sees only this
    std::vector<std::uint8_t> bytes;

    // About 3 bits a pixel, what a photo takes at the export's usual qualities, and the headers.
    static std::size_t expectedBytes(int width, int height);
    // False when there is no memory for the expected bytes.
    bool attach(j_compress_ptr info, std::size_t expected);
};

// tjCompress2's settings for packed RGB with the accurate DCT, made through libjpeg's own
// interface, for a picture `height` rows high: the same encoder, so the same bytes. Call after
// jpeg_create_compress, before the compression starts.
void configure(jpeg_compress_struct& info, const CompressionSettings& settings, int height);

// Rows of a picture's compressor one MCU row (and its blocks) holds: 16 with halved chroma, 8 with full.
constexpr int mcuRows(ChromaSubsampling chroma) { return chroma == ChromaSubsampling::Full ? 8 : 16; }

}  // namespace velmora::jpeg

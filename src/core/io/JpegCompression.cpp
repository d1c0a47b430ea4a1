/*
 * Supplies what a libjpeg compressor needs around its own work: an error manager that turns fatal
 * errors into a longjmp, a destination that writes into a growing vector, and the picture's
 * parameters. The callbacks get from libjpeg's pointers back to the enclosing structures, so both
 * structures must stay in place while the compressor uses them.
 */
#include "io/JpegCompression.h"

#include <algorithm>
#include <new>

namespace velmora::jpeg {

namespace {

void exitWithMessage(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void silently(j_common_ptr) {}

// The vector is full: libjpeg goes on writing where it ended.
boolean grow(j_compress_ptr info) {
    auto* self = reinterpret_cast<VectorDestination*>(info->dest);
    const std::size_t used = self->bytes.size();
    bool grown = true;
    try {
        // Half as much again: 1000 bytes become 1501. The + 1 makes even an empty vector grow.
        self->bytes.resize(used + used / 2 + 1);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    // Outside the handler: the error jumps back to the encoder, past no live exception.
    if (!grown) ERREXIT(info, JERR_OUT_OF_MEMORY);
    // The resize may have moved the bytes, so libjpeg's pointer is made anew.
    self->manager.next_output_byte = self->bytes.data() + used;
    self->manager.free_in_buffer = self->bytes.size() - used;
    return TRUE;
}

}  // namespace

void ErrorManager::attach(jpeg_compress_struct& info) {
    info.err = jpeg_std_error(&library);
    // After jpeg_std_error, which fills in every handler and would overwrite these.
    library.error_exit = exitWithMessage;
    library.output_message = silently;
}

std::size_t VectorDestination::expectedBytes(int width, int height) {
    // A photo that takes more grows the vector by half, once or twice.
    constexpr std::size_t kHeaders = std::size_t(64) << 10;
    // Widened before multiplying, so that a large picture does not overflow int; 4000 by 3000
    // gives 4,500,000 + 65,536 bytes.
    return std::size_t(width) * std::size_t(height) * 3 / 8 + kHeaders;
}

bool VectorDestination::attach(j_compress_ptr info, std::size_t expected) {
    try {
        bytes.resize(expected);
    } catch (const std::bad_alloc&) {
        return false;
    }
    manager.init_destination = [](j_compress_ptr) {};
    manager.empty_output_buffer = grow;
    manager.term_destination = [](j_compress_ptr info) {
        auto* self = reinterpret_cast<VectorDestination*>(info->dest);
        // Cuts off the unwritten end: with 1501 bytes and 301 free, 1200 stay.
        self->bytes.resize(self->bytes.size() - self->manager.free_in_buffer);
    };
    manager.next_output_byte = bytes.data();
    manager.free_in_buffer = bytes.size();
    info->dest = &manager;
    return true;
}

void configure(jpeg_compress_struct& info, const CompressionSettings& settings, int height) {
    info.image_width = JDIMENSION(settings.width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_RGB;
    // Reads in_color_space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(settings.quality, 1, 100), TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_set_colorspace(&info, JCS_YCbCr);
    const int luma = settings.chroma == ChromaSubsampling::Full ? 1 : 2;
    // After jpeg_set_colorspace, which sets sampling factors of its own.
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = luma;
    for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
}

}  // namespace velmora::jpeg

#pragma once

// libheif and libde265 as the HEIF reader and writer call them, loaded the first time one of them
// runs instead of at every start: most runs read and write no HEIF file, and loading the two, with
// the codecs libheif itself links (x265, aom, dav1d), took 1.5-3 ms of each process's start (a
// tenth of an export program's start-up).

#include <libde265/de265.h>
#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

// The functions called, each once: a member of Library under its own name.
#define VELMORA_HEIF_FUNCTIONS(X)                   \
    X(heif_context_add_XMP_metadata)                \
    X(heif_context_add_exif_metadata)               \
    X(heif_context_alloc)                           \
    X(heif_context_encode_image)                    \
    X(heif_context_free)                            \
    X(heif_context_get_encoder_for_format)          \
    X(heif_context_get_primary_image_handle)        \
    X(heif_context_read_from_file)                  \
    X(heif_context_set_maximum_image_size_limit)    \
    X(heif_context_write_to_file)                   \
    X(heif_decode_image)                            \
    X(heif_encoder_release)                         \
    X(heif_encoder_set_lossy_quality)               \
    X(heif_image_add_plane)                         \
    X(heif_image_create)                            \
    X(heif_image_get_height)                        \
    X(heif_image_get_plane)                         \
    X(heif_image_get_plane_readonly)                \
    X(heif_image_get_width)                         \
    X(heif_image_handle_get_color_profile_type)     \
    X(heif_image_handle_get_height)                 \
    X(heif_image_handle_get_luma_bits_per_pixel)    \
    X(heif_image_handle_get_raw_color_profile)      \
    X(heif_image_handle_get_raw_color_profile_size) \
    X(heif_image_handle_get_width)                  \
    X(heif_image_handle_release)                    \
    X(heif_image_release)                           \
    X(heif_image_set_raw_color_profile)             \
    X(heif_register_decoder)
#define VELMORA_DE265_FUNCTIONS(X) \
    X(de265_decode)                \
    X(de265_flush_data)            \
    X(de265_free_decoder)          \
    X(de265_get_bits_per_pixel)    \
    X(de265_get_chroma_format)     \
    X(de265_get_image_height)      \
    X(de265_get_image_plane)       \
    X(de265_get_image_width)       \
    X(de265_get_next_picture)      \
    X(de265_isOK)                  \
    X(de265_new_decoder)           \
    X(de265_push_NAL)              \
    X(de265_release_next_picture)

namespace velmora::heif {

struct Library {
#define VELMORA_HEIF_POINTER(name) decltype(&::name) name = nullptr;
    VELMORA_HEIF_FUNCTIONS(VELMORA_HEIF_POINTER)
    VELMORA_DE265_FUNCTIONS(VELMORA_HEIF_POINTER)
#undef VELMORA_HEIF_POINTER
};

// The libraries' functions, loaded and looked up on the first call; null when either library or
// one of its functions is missing (libraryProblem() then says which).
const Library* library();
const char* libraryProblem();
// library() where it is known to have loaded: a HEIF object exists, or a caller checked.
inline const Library& api() { return *library(); }

}  // namespace velmora::heif

/*
 * Opens four FFmpeg libraries at run time and fills a table with the addresses of the functions
 * used from them. The first call of videoLibraries() does the loading and later calls share its
 * outcome. That outcome is all or nothing: a caller gets a table with every pointer set, or null.
 */
#include "delivery/VideoLibraries.h"

#include "util/Log.h"
#include "util/RuntimeLibraries.h"

#include <optional>

namespace velmora {
namespace {

#define VELMORA_VIDEO_STRING(x) #x
// The number goes through a second macro because # would otherwise quote the macro's name instead
// of its value. With a major of 58, "avutil" becomes "libavutil.so.58".
#define VELMORA_VIDEO_SONAME(name, major) "lib" name ".so." VELMORA_VIDEO_STRING(major)

std::optional<VideoLibraries> loadVideoLibraries() {
    RuntimeLibraries libraries;
    VideoLibraries f;
    // The majors the headers describe: another major lays out the structures read here
    // (AVFormatContext, AVStream, AVFrame) differently, so only the same one will do.
    const bool loaded =
        libraries.open({VELMORA_VIDEO_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                        VELMORA_VIDEO_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                        VELMORA_VIDEO_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
                        VELMORA_VIDEO_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR)}) &&
        libraries.find(f.avformat_open_input, "avformat_open_input") &&
        libraries.find(f.avformat_close_input, "avformat_close_input") &&
        libraries.find(f.avformat_find_stream_info, "avformat_find_stream_info") &&
        libraries.find(f.av_find_best_stream, "av_find_best_stream") &&
        libraries.find(f.av_read_frame, "av_read_frame") && libraries.find(f.av_seek_frame, "av_seek_frame") &&
        libraries.find(f.av_stream_get_side_data, "av_stream_get_side_data") &&
        libraries.find(f.avcodec_alloc_context3, "avcodec_alloc_context3") &&
        libraries.find(f.avcodec_free_context, "avcodec_free_context") &&
        libraries.find(f.avcodec_parameters_to_context, "avcodec_parameters_to_context") &&
        libraries.find(f.avcodec_open2, "avcodec_open2") &&
        libraries.find(f.avcodec_send_packet, "avcodec_send_packet") &&
        libraries.find(f.avcodec_receive_frame, "avcodec_receive_frame") &&
        libraries.find(f.av_packet_alloc, "av_packet_alloc") && libraries.find(f.av_packet_free, "av_packet_free") &&
        libraries.find(f.av_packet_unref, "av_packet_unref") && libraries.find(f.av_frame_alloc, "av_frame_alloc") &&
        libraries.find(f.av_frame_free, "av_frame_free") && libraries.find(f.av_frame_clone, "av_frame_clone") &&
        libraries.find(f.av_display_rotation_get, "av_display_rotation_get") &&
        libraries.find(f.sws_getContext, "sws_getContext") && libraries.find(f.sws_freeContext, "sws_freeContext") &&
        libraries.find(f.sws_scale, "sws_scale");
    // The && chain stops at the first library or function that fails, which may leave the table
    // half filled, so it is dropped here as a whole.
    if (!loaded) {
        Log::warning("video",
                     "FFmpeg is not available, so videos have no length or poster frame: " + libraries.error());
        return std::nullopt;
    }
    return f;
}

#undef VELMORA_VIDEO_SONAME
#undef VELMORA_VIDEO_STRING

}  // namespace

const VideoLibraries* videoLibraries() {
    // The static is initialised once, even when several threads call at the same time. A failure
    // is kept too, so libraries installed while the app runs are not found until the next start.
    static const std::optional<VideoLibraries> libraries = loadVideoLibraries();
    return libraries ? &*libraries : nullptr;
}

}  // namespace velmora

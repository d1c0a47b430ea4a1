/*
 * Encodes a synthetic Motion-JPEG clip through FFmpeg functions looked up at run time.
 * writeTestVideo() opens the function table once per process, sets up an AVI muxer, an MJPEG
 * encoder and one reused frame, then draws each picture and hands it to encode(), which passes
 * finished packets to the muxer. The deleters and encode() reach FFmpeg through av(), which
 * dereferences the table unchecked, so testVideoEncoder() must have been seen to hold a value
 * first. A failing step returns false and the owning pointers free what was set up, though a
 * partly written file can stay on disk.
 */
#include "TestVideo.h"

#include "util/RuntimeLibraries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include <cstdlib>
#include <memory>
#include <optional>

namespace velmora::test {
namespace {

#define TEST_VIDEO_STRING(x) #x
// The version goes through a second macro so that it is expanded before # quotes it: a major
// version of 60 gives "libavcodec.so.60", not the macro's name.
#define TEST_VIDEO_SONAME(name, major) "lib" name ".so." TEST_VIDEO_STRING(major)

// The encoder's functions, opened by the one test that writes a video rather than loaded by every
// test process of the binary.
struct TestVideoEncoder {
    // decltype only names each function, so the pointer types follow the headers without this file
    // needing the symbols at link time.
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::avio_closep) avio_closep = nullptr;
    decltype(&::avformat_free_context) avformat_free_context = nullptr;
    decltype(&::avcodec_send_frame) avcodec_send_frame = nullptr;
    decltype(&::avcodec_receive_packet) avcodec_receive_packet = nullptr;
    decltype(&::av_packet_rescale_ts) av_packet_rescale_ts = nullptr;
    decltype(&::av_interleaved_write_frame) av_interleaved_write_frame = nullptr;
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 = nullptr;
    decltype(&::avcodec_find_encoder) avcodec_find_encoder = nullptr;
    decltype(&::avformat_new_stream) avformat_new_stream = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_parameters_from_context) avcodec_parameters_from_context = nullptr;
    decltype(&::avio_open) avio_open = nullptr;
    decltype(&::avformat_write_header) avformat_write_header = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_frame_get_buffer) av_frame_get_buffer = nullptr;
    decltype(&::av_frame_make_writable) av_frame_make_writable = nullptr;
    decltype(&::av_write_trailer) av_write_trailer = nullptr;
};

std::optional<TestVideoEncoder> openTestVideoEncoder() {
    RuntimeLibraries libraries;
    TestVideoEncoder f;
    // The major versions come from the headers compiled against, because the code below reads and
    // writes FFmpeg struct fields directly and their layout must match the library. avutil comes
    // first since the other two depend on it.
    const bool loaded =
        libraries.open({TEST_VIDEO_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                        TEST_VIDEO_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                        TEST_VIDEO_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)}) &&
        libraries.find(f.avcodec_free_context, "avcodec_free_context") &&
        libraries.find(f.av_frame_free, "av_frame_free") && libraries.find(f.av_packet_free, "av_packet_free") &&
        libraries.find(f.avio_closep, "avio_closep") &&
        libraries.find(f.avformat_free_context, "avformat_free_context") &&
        libraries.find(f.avcodec_send_frame, "avcodec_send_frame") &&
        libraries.find(f.avcodec_receive_packet, "avcodec_receive_packet") &&
        libraries.find(f.av_packet_rescale_ts, "av_packet_rescale_ts") &&
        libraries.find(f.av_interleaved_write_frame, "av_interleaved_write_frame") &&
        libraries.find(f.avformat_alloc_output_context2, "avformat_alloc_output_context2") &&
        libraries.find(f.avcodec_find_encoder, "avcodec_find_encoder") &&
        libraries.find(f.avformat_new_stream, "avformat_new_stream") &&
        libraries.find(f.avcodec_alloc_context3, "avcodec_alloc_context3") &&
        libraries.find(f.avcodec_open2, "avcodec_open2") &&
        libraries.find(f.avcodec_parameters_from_context, "avcodec_parameters_from_context") &&
        libraries.find(f.avio_open, "avio_open") && libraries.find(f.avformat_write_header, "avformat_write_header") &&
        libraries.find(f.av_frame_alloc, "av_frame_alloc") && libraries.find(f.av_packet_alloc, "av_packet_alloc") &&
        libraries.find(f.av_frame_get_buffer, "av_frame_get_buffer") &&
        libraries.find(f.av_frame_make_writable, "av_frame_make_writable") &&
        libraries.find(f.av_write_trailer, "av_write_trailer");
    // One missing symbol discards the whole table, so a table that is returned has every pointer
    // set.
    if (!loaded) return std::nullopt;
    return f;
}

#undef TEST_VIDEO_SONAME
#undef TEST_VIDEO_STRING

const std::optional<TestVideoEncoder>& testVideoEncoder() {
    // The static is initialised on the first call only, so a failed opening is remembered as well
    // and not tried again.
    static const std::optional<TestVideoEncoder> opened = openTestVideoEncoder();
    return opened;
}

// Only after writeTestVideo() has seen the encoder open.
const TestVideoEncoder& av() { return *testVideoEncoder(); }

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy. unique_ptr does not call a deleter for null.
struct CodecFree {
    void operator()(AVCodecContext* c) const { av().avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av().av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av().av_packet_free(&p); }
};
struct OutputClose {
    void operator()(AVFormatContext* f) const {
        // pb stays null until avio_open succeeds. Freeing the context does not close the file, so
        // it has to be closed first.
        if (f->pb) av().avio_closep(&f->pb);
        av().avformat_free_context(f);
    }
};

// Sends one frame (or the end, for null) and writes every packet the encoder gives back.
bool encode(AVCodecContext& codec, AVFormatContext& output, AVStream& stream, AVPacket& packet, const AVFrame* frame) {
    if (av().avcodec_send_frame(&codec, frame) < 0) return false;
    for (;;) {
        const int status = av().avcodec_receive_packet(&codec, &packet);
        // EAGAIN means the encoder wants another frame, EOF that the final flush is complete.
        // Draining to this point each time leaves room for the next send.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) return false;
        // The muxer may change the stream's time base when it writes the header. Pts 3 in tenths
        // of a second would become 300 in a stream counting milliseconds.
        av().av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        // The muxer takes over the packet's data and leaves the packet blank, so the same one can
        // be filled again.
        if (av().av_interleaved_write_frame(&output, &packet) < 0) return false;
    }
}

}  // namespace

bool writeTestVideo(const std::filesystem::path& file, int width, int height, int frames) {
    if (!testVideoEncoder()) return false;
    AVFormatContext* raw = nullptr;
    if (av().avformat_alloc_output_context2(&raw, nullptr, "avi", file.c_str()) < 0) return false;
    const std::unique_ptr<AVFormatContext, OutputClose> output(raw);
    const AVCodec* mjpeg = av().avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!mjpeg) return false;
    // The stream belongs to the output context and is freed with it, so it gets no owner of its
    // own.
    AVStream* stream = av().avformat_new_stream(output.get(), nullptr);
    const std::unique_ptr<AVCodecContext, CodecFree> codec(av().avcodec_alloc_context3(mjpeg));
    if (!stream || !codec) return false;
    codec->width = width;
    codec->height = height;
    codec->time_base = {1, 10};
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // This flag has to be set before avcodec_open2, which decides where the codec headers go.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (av().avcodec_open2(codec.get(), mjpeg, nullptr) < 0) return false;
    if (av().avcodec_parameters_from_context(stream->codecpar, codec.get()) < 0) return false;
    stream->time_base = codec->time_base;
    if (av().avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (av().avformat_write_header(output.get(), nullptr) < 0) return false;

    const std::unique_ptr<AVFrame, FrameFree> frame(av().av_frame_alloc());
    const std::unique_ptr<AVPacket, PacketFree> packet(av().av_packet_alloc());
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    // The buffer size follows from the format, width and height set above. Rows may be padded,
    // which is why pixels are addressed through linesize and not width.
    if (av().av_frame_get_buffer(frame.get(), 0) < 0) return false;
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold a reference to the previous picture; this call then gives the
        // frame its own copy before it is drawn over.
        if (av().av_frame_make_writable(frame.get()) < 0) return false;
        // With width 320 and 10 frames, frame 3 has its bar at 96, and columns 65 to 127 are
        // bright.
        const int bar = i * width / frames;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = std::abs(x - bar) < width / 10 ? 235 : 110;
        // The colour planes have half the size in both directions, and 128 is their neutral value,
        // so the picture is grey.
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        // One tick of the 1/10 s time base per frame.
        frame->pts = i;
        if (!encode(*codec, *output, *stream, *packet, frame.get())) return false;
    }
    // The null frame flushes packets the encoder still holds; it must come before the trailer.
    if (!encode(*codec, *output, *stream, *packet, nullptr)) return false;
    return av().av_write_trailer(output.get()) == 0;
}

}  // namespace velmora::test

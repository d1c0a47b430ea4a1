#include "TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include <cstdlib>
#include <memory>

namespace velmora::test {
namespace {

struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct OutputClose {
    void operator()(AVFormatContext* f) const {
        if (f->pb) avio_closep(&f->pb);
        avformat_free_context(f);
    }
};

// Sends one frame (or the end, for null) and writes every packet the encoder gives back.
bool encode(AVCodecContext& codec, AVFormatContext& output, AVStream& stream, AVPacket& packet, const AVFrame* frame) {
    if (avcodec_send_frame(&codec, frame) < 0) return false;
    for (;;) {
        const int status = avcodec_receive_packet(&codec, &packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) return false;
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        if (av_interleaved_write_frame(&output, &packet) < 0) return false;
    }
}

}  // namespace

bool writeTestVideo(const std::filesystem::path& file, int width, int height, int frames) {
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, "avi", file.c_str()) < 0) return false;
    const std::unique_ptr<AVFormatContext, OutputClose> output(raw);
    const AVCodec* mjpeg = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!mjpeg) return false;
    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    const std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(mjpeg));
    if (!stream || !codec) return false;
    codec->width = width;
    codec->height = height;
    codec->time_base = {1, 10};
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec.get(), mjpeg, nullptr) < 0) return false;
    if (avcodec_parameters_from_context(stream->codecpar, codec.get()) < 0) return false;
    stream->time_base = codec->time_base;
    if (avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(output.get(), nullptr) < 0) return false;

    const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
    for (int i = 0; i < frames; ++i) {
        if (av_frame_make_writable(frame.get()) < 0) return false;
        const int bar = i * width / frames;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = std::abs(x - bar) < width / 10 ? 235 : 110;
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        frame->pts = i;
        if (!encode(*codec, *output, *stream, *packet, frame.get())) return false;
    }
    if (!encode(*codec, *output, *stream, *packet, nullptr)) return false;
    return av_write_trailer(output.get()) == 0;
}

}  // namespace velmora::test

/*
 * Reads what an album needs to know about a video: MIME type, size, duration and a poster picture.
 * read() checks the extension and size first, then probe() uses the FFmpeg libraries to decode one
 * frame near the start. Whatever probe() can't find stays empty, and placeholder() stands in for a
 * missing poster, so an undecodable file can still be read. FFmpeg objects are held in unique_ptrs
 * whose closers free them on every early return.
 */
#include "delivery/CloudVideo.h"

#include "delivery/VideoLibraries.h"
#include "io/Orientation.h"
#include "io/Resample.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace velmora::CloudVideo {
namespace {

// Only probe() makes these, after it has the libraries.
struct FormatCloser {
    // FFmpeg wants the address of the pointer and sets it to null; that affects only this
    // parameter, and unique_ptr never calls a closer with null.
    void operator()(AVFormatContext* context) const { videoLibraries()->avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { videoLibraries()->avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { videoLibraries()->av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { videoLibraries()->av_packet_free(&packet); }
};
struct ScaleCloser {
    void operator()(SwsContext* context) const { videoLibraries()->sws_freeContext(context); }
};

// The EXIF orientation that shows the frame as the track's display matrix says.
int orientationOf(const VideoLibraries& ff, const AVStream* stream) {
    const std::uint8_t* matrix = ff.av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix) return 1;
    const double rotation = ff.av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    if (std::isnan(rotation)) return 1;
    // The matrix turns counter-clockwise; players show the frame turned the other way.
    const int turn = (int(std::lround(-rotation / 90.0)) % 4 + 4) % 4;
    // Quarter turns clockwise become EXIF values. A rotation of -90 gives turn 1 and orientation
    // 6; 90 gives -1, which the added 4 lifts to 3, so 8. Without that, % would keep the minus
    // sign.
    return turn == 1 ? 6 : turn == 2 ? 3 : turn == 3 ? 8 : 1;
}

struct Facts {
    std::optional<double> duration;
    std::optional<RgbImage> poster;
};

// Fills the facts step by step, and each early return keeps those already found: a file whose
// video can't be decoded may still report its duration.
Facts probe(const std::filesystem::path& file) {
    Facts facts;
    const VideoLibraries* libraries = videoLibraries();
    if (!libraries) return facts;
    const VideoLibraries& ff = *libraries;
    AVFormatContext* opened = nullptr;
    if (ff.avformat_open_input(&opened, file.c_str(), nullptr, nullptr) < 0) return facts;
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    if (ff.avformat_find_stream_info(format.get(), nullptr) < 0) return facts;
    // The container's duration is in units of AV_TIME_BASE, a millionth of a second: 75,000,000 is
    // 75 s. An unknown duration is a negative marker and fails this test.
    if (format->duration > 0) {
        const double seconds = double(format->duration) / AV_TIME_BASE;
        if (std::isfinite(seconds) && seconds > 0) facts.duration = seconds;
    }
    const AVCodec* codec = nullptr;
    const int index = ff.av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return facts;
    // Borrowed from format, which must outlive every use of it.
    AVStream* stream = format->streams[index];
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(ff.avcodec_alloc_context3(codec));
    if (!decoder || ff.avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        ff.avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return facts;
    // A 75 s video is sampled at 1 s and a 1.2 s one at 0.6 s; with no known duration the first
    // decoded frame is taken.
    const double at = facts.duration ? std::min(*facts.duration * 0.5, 1.0) : 0.0;
    // Seeking and frame timestamps use the stream's own time base and start. At 1 s with a base of
    // 1/1000 and a start of 40, the target is 1040.
    const auto target =
        std::int64_t(at / av_q2d(stream->time_base)) + (stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time);
    // Backward lands on a keyframe at or before the target, since decoding has to begin at one;
    // the loop below then passes over the frames that are too early.
    if (at > 0) ff.av_seek_frame(format.get(), index, target, AVSEEK_FLAG_BACKWARD);

    std::unique_ptr<AVPacket, PacketCloser> packet(ff.av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(ff.av_frame_alloc());
    std::unique_ptr<AVFrame, FrameCloser> chosen;
    constexpr int kMostPackets = 2000;  // a broken file cannot keep the worker busy for long
    // The limit counts packets of all streams, audio included. The read comes last in the
    // condition, so once a frame is chosen no further packet is fetched.
    for (int read = 0; read < kMostPackets && !chosen && ff.av_read_frame(format.get(), packet.get()) >= 0; ++read) {
        if (packet->stream_index == index && ff.avcodec_send_packet(decoder.get(), packet.get()) >= 0) {
            while (ff.avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
                const bool late =
                    frame->best_effort_timestamp == AV_NOPTS_VALUE || frame->best_effort_timestamp >= target;
                if (late || at == 0) {
                    // The clone holds its own reference to the picture, because the next receive
                    // would clear frame. The break leaves only the inner loop, so the packet is
                    // still released below.
                    chosen.reset(ff.av_frame_clone(frame.get()));
                    break;
                }
            }
        }
        // The same packet is reused, so its data must be released before each new read.
        ff.av_packet_unref(packet.get());
    }
    if (!chosen || chosen->width <= 0 || chosen->height <= 0) return facts;
    // Only ever shrinks: 3840 × 2160 becomes 2048 × 1152, and a smaller frame keeps its size. The
    // lower bound of 1 saves very thin frames, such as 8192 × 1, from a height of 0.
    const double scale = std::min(1.0, double(kPosterEdge) / std::max(chosen->width, chosen->height));
    const int width = std::max(1, int(std::lround(chosen->width * scale)));
    const int height = std::max(1, int(std::lround(chosen->height * scale)));
    std::unique_ptr<SwsContext, ScaleCloser> scaler(
        ff.sws_getContext(chosen->width, chosen->height, AVPixelFormat(chosen->format), width, height, AV_PIX_FMT_RGB24,
                          SWS_AREA, nullptr, nullptr, nullptr));
    if (!scaler) return facts;
    RgbImage poster(width, height);
    // RGB24 is packed into one plane, so the other three stay empty. The stride of width * 3
    // relies on the rows of RgbImage lying end to end without padding.
    std::uint8_t* planes[4] = {poster.pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {width * 3, 0, 0, 0};
    if (ff.sws_scale(scaler.get(), chosen->data, chosen->linesize, 0, chosen->height, planes, strides) <= 0)
        return facts;
    // Turned after scaling, which is less work; a quarter turn swaps the sides but the longer one
    // still fits kPosterEdge.
    facts.poster = oriented(poster, orientationOf(ff, stream));
    return facts;
}

}  // namespace

const std::map<std::string, std::string>& types() {
    static const std::map<std::string, std::string> table{
        {"mp4", "video/mp4"}, {"mov", "video/quicktime"}, {"m4v", "video/x-m4v"}, {"webm", "video/webm"}};
    return table;
}

std::optional<std::string> typeOf(const std::filesystem::path& file) {
    // Goes by the name alone, not the content: "clip.final.MOV" gives "mov" and so
    // video/quicktime.
    const std::string suffix = QFileInfo(QString::fromStdString(file.string())).suffix().toLower().toStdString();
    const auto found = types().find(suffix);
    if (found == types().end()) return std::nullopt;
    return found->second;
}

std::int64_t size(const std::filesystem::path& file) {
    // With an error code file_size doesn't throw; a missing file and an empty one both give 0, and
    // read() turns both down.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : std::int64_t(bytes);
}

RgbImage placeholder() {
    QImage image(1280, 720, QImage::Format_RGB888);
    image.fill(QColor::fromRgbF(0.11f, 0.11f, 0.13f));
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        triangle.moveTo(590, 280);
        triangle.lineTo(590, 440);
        triangle.lineTo(720, 360);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor::fromRgbF(1, 1, 1, 0.85f));
    }
    RgbImage picture(image.width(), image.height());
    // Copied row by row because QImage may pad its lines to a multiple of four bytes.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture.row(y), image.constScanLine(y), std::size_t(image.width()) * 3);
    return picture;
}

std::string durationText(double seconds) {
    // Rounded before it is split, so a carry reaches the minutes and hours: 3599.6 becomes 3600
    // and prints "1:00:00". Negative input prints "0:00".
    const long long total = std::max(0LL, std::llround(seconds));
    const long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    char text[32];
    if (hours > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    else std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

std::optional<Read> read(const std::filesystem::path& file) {
    const auto type = typeOf(file);
    if (!type) return std::nullopt;
    const std::int64_t bytes = size(file);
    if (bytes <= 0) return std::nullopt;
    Facts facts = probe(file);
    // From here only a failure to make the web copies loses the video; a missing poster or
    // duration does not.
    auto copies = WebCopies::make(facts.poster ? *facts.poster : placeholder());
    if (!copies) return std::nullopt;
    return Read{std::move(*copies), bytes, *type, facts.duration};
}

}  // namespace velmora::CloudVideo

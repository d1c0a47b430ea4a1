/*
 * Plugs libde265 into libheif as an HEVC decoder that checks stated picture sizes first. Through
 * the table in kPlugin, libheif creates a decoder, pushes the coded data, asks for the image and
 * frees the decoder. The bound travels from CodedSizeBound through a thread-local to newDecoder,
 * which copies it into the decoder, so the guard must be alive on that thread when the decoder is
 * created. pushData holds each sequence parameter set against it before libde265 sees the set. The
 * libraries must have loaded before anything here runs, as api() dereferences the table.
 */
#include "io/HevcDecoder.h"

#include "io/HeifLibrary.h"
#include "io/PixelLimits.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <utility>

namespace velmora::heif {

namespace {

// Pixels a coded picture may hold on this thread; 0 when no image set a bound.
thread_local long long t_codedPixelBound = 0;

// Above libde265's default 100, so libheif picks this decoder.
constexpr int kPriority = 200;
// libheif's own limit on a side.
constexpr int kMaxPictureSide = 65535;

// What libheif carries as an opaque pointer between the plugin's calls. It owns the context, and a
// pixelBound of 0 leaves only the general limits of checkPictureSize.
struct Decoder {
    de265_decoder_context* context = nullptr;
    long long pixelBound = 0;
};

const heif_error kOk = {heif_error_Ok, heif_suberror_Unspecified, "Success"};
const heif_error kDecodeFailed = {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, "Unreadable HEVC stream"};
const heif_error kTruncated = {heif_error_Decoder_plugin_error, heif_suberror_End_of_data, "Truncated HEVC stream"};
const heif_error kTooLarge = {heif_error_Memory_allocation_error, heif_suberror_Security_limit_exceeded,
                              "The HEVC stream states a picture larger than the image"};
const heif_error kNoMemory = {heif_error_Memory_allocation_error, heif_suberror_Unspecified,
                              "Cannot allocate a decoder"};

bool fits(const Decoder& decoder, std::uint64_t width, std::uint64_t height) {
    // Sides come first so that the product below stays in range: 65535 × 65535 is about 4.3
    // billion, while two unchecked codes of nearly 2^32 would overflow a signed 64-bit number.
    if (width > std::uint64_t(kMaxPictureSide) || height > std::uint64_t(kMaxPictureSide)) return false;
    if (decoder.pixelBound > 0 && (long long)(width * height) > decoder.pixelBound) return false;
    return bool(
        checkPictureSize((long long)width, (long long)height, PixelLimits::kWorkingBytesPerPixel, "HEVC picture"));
}

// Reads the bits of one NAL unit's payload, emulation-prevention bytes (0x000003) left out.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool failed() const { return m_failed; }

    // Counts above 32 are for skipping: the earlier bits are shifted out and only the last 32
    // remain in the value.
    std::uint32_t bits(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 1 | bit();
        return value;
    }

    // Exp-Golomb code; more than 31 leading zeros is no number a valid stream writes.
    std::uint64_t unsignedCode() {
        // Counts the zeros before the first 1, then reads as many bits after it. For 00101 there
        // are two zeros, the bits after the 1 are 01, and the result is 4 - 1 + 1 = 4.
        int zeros = 0;
        while (!m_failed && bit() == 0)
            if (++zeros > 31) m_failed = true;
        if (m_failed) return 0;
        return (std::uint64_t(1) << zeros) - 1 + bits(zeros);
    }

private:
    std::uint32_t bit() {
        // Past the end this gives zeros and leaves m_failed set, so callers may read on and ask
        // failed() once at the end.
        if (m_bit == 0 && !nextByte()) return 0;
        const std::uint32_t value = m_current >> (m_bit - 1) & 1;
        --m_bit;
        return value;
    }

    bool nextByte() {
        if (m_at >= m_size) {
            m_failed = true;
            return false;
        }
        // The bytes 00 00 03 01 are read as 00 00 01. Clearing the count before the recursive call
        // means that call cannot skip a second byte, so it goes one level deep.
        if (m_zeros >= 2 && m_data[m_at] == 3) {
            m_zeros = 0;
            return ++m_at, nextByte();
        }
        m_current = m_data[m_at++];
        m_zeros = m_current == 0 ? m_zeros + 1 : 0;
        m_bit = 8;
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    int m_zeros = 0;
    std::uint32_t m_current = 0;
    int m_bit = 0;
    bool m_failed = false;
};

// The picture size a sequence parameter set states (H.265 7.3.2.2), read up to that point only.
std::optional<std::pair<std::uint64_t, std::uint64_t>> statedSize(const std::uint8_t* nal, std::size_t size) {
    BitReader in(nal, size);
    in.bits(16);  // NAL unit header
    in.bits(4);   // video parameter set id
    // Three bits give at most 7, which keeps the loops below inside the arrays of 8.
    const int subLayers = int(in.bits(3));
    in.bits(1);
    in.bits(96);  // general profile, tier and level
    bool profilePresent[8] = {}, levelPresent[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profilePresent[i] = in.bits(1);
        levelPresent[i] = in.bits(1);
    }
    // The flags fill eight two-bit slots as soon as there is one sub-layer: with 2 of them, six
    // slots of padding follow. Skipping too few would shift every later field, the size included.
    if (subLayers > 0)
        for (int i = subLayers; i < 8; ++i) in.bits(2);
    for (int i = 0; i < subLayers; ++i) {
        if (profilePresent[i]) in.bits(88);
        if (levelPresent[i]) in.bits(8);
    }
    in.unsignedCode();                       // sequence parameter set id
    if (in.unsignedCode() == 3) in.bits(1);  // chroma format; separate colour planes
    // This is the coded size, before the cropping that the set may state next, so it can exceed
    // the size of the visible image.
    const std::uint64_t width = in.unsignedCode(), height = in.unsignedCode();
    if (in.failed()) return std::nullopt;
    return std::pair{width, height};
}

const char* pluginName() { return "bounded libde265 HEVC decoder"; }

int supportsFormat(heif_compression_format format) { return format == heif_compression_HEVC ? kPriority : 0; }

heif_error newDecoder(void** out) {
    auto* decoder = new (std::nothrow) Decoder;
    if (!decoder) return kNoMemory;
    // The context is created before *out is set, so a failure leaves libheif nothing to free.
    decoder->context = api().de265_new_decoder();
    if (!decoder->context) {
        delete decoder;
        return kNoMemory;
    }
    // Read here: libheif creates the decoder on the thread that decodes.
    decoder->pixelBound = t_codedPixelBound;
    *out = decoder;
    return kOk;
}

void freeDecoder(void* raw) {
    auto* decoder = static_cast<Decoder*>(raw);
    api().de265_free_decoder(decoder->context);
    delete decoder;
}

// NAL units, each after a four-byte big-endian length, as libheif passes them.
heif_error pushData(void* raw, const void* data, std::size_t size) {
    auto* decoder = static_cast<Decoder*>(raw);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t at = 0; at < size;) {
        // Both checks compare with what remains, size - at, because a sum such as at + length
        // could wrap where std::size_t has 32 bits. The limit of int is there for the cast in the
        // push call.
        if (size - at < 4) return kTruncated;
        const std::size_t length = std::size_t(bytes[at]) << 24 | std::size_t(bytes[at + 1]) << 16 |
                                   std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        at += 4;
        if (length > size - at || length > std::size_t(std::numeric_limits<int>::max())) return kTruncated;
        // Every picture buffer and every array of decoding state is sized from a sequence parameter
        // set: a stream stating a size beyond the bound never reaches the decoder.
        constexpr int kSequenceParameterSet = 33;
        // The type is the six bits after the top bit of the first header byte: 0x42 shifted right
        // by one is 33.
        if (length >= 2 && (bytes[at] >> 1 & 0x3F) == kSequenceParameterSet) {
            const auto size = statedSize(bytes + at, length);
            // A set whose size cannot be read is refused like one that is too large, since nothing
            // would then bound what it makes the decoder allocate.
            if (!size || !fits(*decoder, size->first, size->second)) return kTooLarge;
        }
        if (!api().de265_isOK(api().de265_push_NAL(decoder->context, bytes + at, int(length), 0, nullptr)))
            return kDecodeFailed;
        at += length;
    }
    return kOk;
}

// Copies the samples into an image of libheif's own, because decodeImage releases the picture
// straight afterwards. The caller gets the image only on success.
heif_error copyPicture(const de265_image* picture, heif_image** out) {
    const bool mono = api().de265_get_chroma_format(picture) == de265_chroma_mono;
    const int planes = mono ? 1 : 3;
    const int bits = api().de265_get_bits_per_pixel(picture, 0);
    // One depth serves all planes below, both for the new planes and for the bytes per sample, so
    // mixed depths are refused.
    for (int c = 1; c < planes; ++c)
        if (api().de265_get_bits_per_pixel(picture, c) != bits) return kDecodeFailed;
    heif_image* image = nullptr;
    // libde265's chroma formats share libheif's numbering (monochrome 0, 4:2:0 1, 4:2:2 2, 4:4:4 3).
    if (api()
            .heif_image_create(api().de265_get_image_width(picture, 0), api().de265_get_image_height(picture, 0),
                               mono ? heif_colorspace_monochrome : heif_colorspace_YCbCr,
                               heif_chroma(api().de265_get_chroma_format(picture)), &image)
            .code != heif_error_Ok)
        return kDecodeFailed;
    const heif_channel channels[] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    // Rounds up to whole bytes: 8 bits take 1 byte, 10 bits take 2.
    const std::size_t sampleBytes = std::size_t(bits + 7) / 8;
    for (int c = 0; c < planes; ++c) {
        const int width = api().de265_get_image_width(picture, c), height = api().de265_get_image_height(picture, c);
        int sourceStride = 0, targetStride = 0;
        const std::uint8_t* source = api().de265_get_image_plane(picture, c, &sourceStride);
        if (width <= 0 || height <= 0 || !source ||
            api().heif_image_add_plane(image, channels[c], width, height, bits).code != heif_error_Ok) {
            // *out is not set yet, so nobody else could release the partly built image.
            api().heif_image_release(image);
            return kDecodeFailed;
        }
        std::uint8_t* target = api().heif_image_get_plane(image, channels[c], &targetStride);
        // Row by row, since the two libraries may pad their rows differently; only the samples are
        // copied, not the padding.
        for (int y = 0; y < height; ++y)
            std::memcpy(target + std::size_t(y) * targetStride, source + std::size_t(y) * sourceStride,
                        width * sampleBytes);
    }
    *out = image;
    return kOk;
}

// The first picture of the stream: a still image has one.
heif_error decodeImage(void* raw, heif_image** out) {
    auto* decoder = static_cast<Decoder*>(raw);
    *out = nullptr;
    // Tells libde265 that no more data will come, so all NAL units must have been pushed before.
    if (!api().de265_isOK(api().de265_flush_data(decoder->context))) return kDecodeFailed;
    for (int more = 1; more;) {
        // Cleared before each step, so the loop goes on only when libde265 reports more work.
        // Running out of work without a picture ends in kDecodeFailed.
        more = 0;
        if (!api().de265_isOK(api().de265_decode(decoder->context, &more))) break;
        if (const de265_image* picture = api().de265_get_next_picture(decoder->context)) {
            const heif_error copied = copyPicture(picture, out);
            // Released whether or not the copy succeeded, and only after it, as the picture
            // belongs to the decoder.
            api().de265_release_next_picture(decoder->context);
            return copied;
        }
    }
    return kDecodeFailed;
}

// Static, because registering hands libheif a pointer to this table and not a copy.
const heif_decoder_plugin kPlugin = {
    .plugin_api_version = 1,
    .get_plugin_name = pluginName,
    .init_plugin = nullptr,
    .deinit_plugin = nullptr,
    .does_support_format = supportsFormat,
    .new_decoder = newDecoder,
    .free_decoder = freeDecoder,
    .push_data = pushData,
    .decode_image = decodeImage,
    .set_strict_decoding = nullptr,
    .id_name = nullptr,
};

}  // namespace

void useBoundedHevcDecoder(heif_context* context) { api().heif_register_decoder(context, &kPlugin); }

int codedSideBound(int width, int height) {
    // For 4032 × 3024 this gives 2 × 4032 + 128 = 8192; for a side of 40000 the 80128 is cut to
    // 65535. The sum is made in long long so that doubling a large int cannot overflow, and the 0
    // keeps negative sizes from lowering it below 128.
    const long long side = 2 * std::max<long long>({width, height, 0}) + 128;
    return int(std::min<long long>(side, kMaxPictureSide));
}

CodedSizeBound::CodedSizeBound(int width, int height) : m_previous(t_codedPixelBound) {
    // The same long side both ways allows for a quarter turn: 8192 gives a bound of 67,108,864
    // pixels. Being long long, it can be squared even at 65535.
    const long long side = codedSideBound(width, height);
    t_codedPixelBound = side * side;
}

// Putting back the earlier value lets bounds nest, provided each ends on the thread that made it
// and the inner one ends first.
CodedSizeBound::~CodedSizeBound() { t_codedPixelBound = m_previous; }

}  // namespace velmora::heif

#include "io/RawIntegrity.h"

#include "io/FileSlices.h"
#include "io/LosslessJpeg.h"
#include "io/RawLimits.h"
#include "util/SpareMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

// A decoder reading a few bytes ahead at the very end of a whole file is normal; thousands mean
// the data it expected is missing.
constexpr std::uint64_t kMostBytesPastEnd = 1024;

class CheckedLibRaw::WatchedStream final : public LibRaw_file_datastream {
public:
    explicit WatchedStream(const std::filesystem::path& file) : LibRaw_file_datastream(file.c_str()), m_sliced(file) {}
    // The same file, opened beside the stream, for reads of many megabytes at once.
    const SlicedFile& sliced() const { return m_sliced; }

    int read(void* data, size_t size, size_t count) override {
        const int got = LibRaw_file_datastream::read(data, size, count);
        if (got >= 0 && size_t(got) < count) m_pastEnd += (count - size_t(got)) * size;
        return got;
    }
    int get_char() override {
        const int c = LibRaw_file_datastream::get_char();
        if (c < 0) ++m_pastEnd;
        return c;
    }
    std::uint64_t pastEnd() const { return m_pastEnd; }
    void resetPastEnd() { m_pastEnd = 0; }
    void addPastEnd(std::uint64_t bytes) { m_pastEnd += bytes; }

private:
    SlicedFile m_sliced;
    std::uint64_t m_pastEnd = 0;
};

CheckedLibRaw::CheckedLibRaw() {
    limitRawMemory(*this);
    set_dataerror_handler([](void* flag, const char*, const int) { *static_cast<bool*>(flag) = true; }, &m_dataError);
}

// LibRaw lets go of a stream it was handed only in recycle(); the stream must outlive that.
CheckedLibRaw::~CheckedLibRaw() { recycle(); }

int CheckedLibRaw::openChecked(const std::filesystem::path& file) {
    auto stream = std::make_unique<WatchedStream>(file);
    if (!stream->valid()) return LIBRAW_IO_ERROR;
    const int opened = open_datastream(stream.get());
    m_stream = std::move(stream);
    // Reading the header probes here and there, sometimes beyond the end: only the pixel data counts.
    m_stream->resetPastEnd();
    m_libRawLosslessJpeg = nullptr;
    m_ownLosslessJpegUsed = false;
    libraw_decoder_info_t decoder{};
    if (opened == LIBRAW_SUCCESS && m_ownLosslessJpeg && LibRaw::get_decoder_info(&decoder) == LIBRAW_SUCCESS &&
        decoder.decoder_name && std::string_view(decoder.decoder_name) == "lossless_jpeg_load_raw()") {
        m_libRawLosslessJpeg = load_raw;
        load_raw = static_cast<Load>(&CheckedLibRaw::loadLosslessJpeg);
    }
    return opened;
}

int CheckedLibRaw::get_decoder_info(libraw_decoder_info_t* info) {
    if (!m_libRawLosslessJpeg || load_raw != static_cast<Load>(&CheckedLibRaw::loadLosslessJpeg))
        return LibRaw::get_decoder_info(info);
    const Load own = load_raw;
    load_raw = m_libRawLosslessJpeg;
    const int result = LibRaw::get_decoder_info(info);
    load_raw = own;
    return result;
}

namespace {

// Makes the pages of a block ready for writing on a thread of its own, front to back, while the
// caller writes into it: the kernel's zeroing of the fresh pages then runs on another core instead
// of in the writer's page faults. Populating changes no byte (a page already there stays as it is),
// so it may run beside the writes. Done or given up (a system without it) when it goes.
class PagesMadeReady {
public:
    PagesMadeReady(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
        const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(data);
        const std::uintptr_t first = (begin + page - 1) & ~(page - 1), last = (begin + bytes) & ~(page - 1);
        if (!data || last <= first) return;
        m_thread = std::thread([first, last] {
            constexpr std::uintptr_t kStep = std::uintptr_t(2) << 20;
            for (std::uintptr_t at = first; at < last; at += kStep)
                if (madvise(reinterpret_cast<void*>(at), std::min(kStep, last - at), MADV_POPULATE_WRITE) != 0) return;
        });
#else
        (void)data;
        (void)bytes;
#endif
    }
    ~PagesMadeReady() {
        if (m_thread.joinable()) m_thread.join();
    }
    PagesMadeReady(const PagesMadeReady&) = delete;
    PagesMadeReady& operator=(const PagesMadeReady&) = delete;

private:
    std::thread m_thread;
};

}  // namespace

// LibRaw's lossless_jpeg_load_raw with the stream decoded by LosslessJpegStream from memory: the
// same photosites in the same places, the same reads past the end and data errors noted. What it
// does not take (small RAW, the layouts of a few old cameras) LibRaw decodes.
void CheckedLibRaw::loadLosslessJpeg() {
    LibRaw_abstract_datastream& input = *libraw_internal_data.internal_data.input;
    auto& unpacker = libraw_internal_data.unpacker_data;
    const auto& sizes = imgdata.sizes;
    const INT64 start = input.tell(), size = input.size();
    // What follows the unpack compares the decoder with LibRaw's own to choose its steps.
    load_raw = m_libRawLosslessJpeg;
    const auto byLibRaw = [&] {
        input.seek(start, SEEK_SET);
        (this->*m_libRawLosslessJpeg)();
    };
    if (start < 0 || size < start || !imgdata.rawdata.raw_image || unpacker.load_flags & 1 || sizes.raw_width == 3984)
        return byLibRaw();
    // The photosites' pages, first written by the decoder, are made ready beside it.
    const PagesMadeReady photositePages(imgdata.rawdata.raw_image,
                                        std::size_t(sizes.raw_pitch) * std::size_t(sizes.raw_height));
    // Read whole into memory not zeroed first (the read fills it), from the spares, where the
    // development's buffers that follow find it again.
    const std::size_t length = std::size_t(size - start);
    const spares::Lent bytes(spares::takeOrAllocate(length));
    const std::span<const std::uint8_t> data(bytes.as<std::uint8_t>(), length);
    // In slices side by side where the stream is ours and its file as large as it was opened (the
    // decode sets the stream's position below); else through the stream.
    const bool sliced = &input == m_stream.get() && m_stream->sliced().size() == std::uint64_t(size) &&
                        m_stream->sliced().read(std::uint64_t(start), {bytes.as<std::uint8_t>(), length});
    if (!sliced && input.read(bytes.as<std::uint8_t>(), 1, length) != int(length)) return byLibRaw();
    auto stream = LosslessJpegStream::start(data);
    if (!stream) return byLibRaw();

    const auto* slice = unpacker.cr2_slice;
    const int rawWidth = sizes.raw_width, rawHeight = sizes.raw_height;
    const std::int64_t rowSamples = std::int64_t(stream->width()) * stream->components();
    const std::int64_t sliceSamples = std::int64_t(slice[1]) * rawHeight;
    // Slices: slice[0] strips slice[1] wide, then one slice[2] wide, side by side. A width of
    // zero that the photosites reach would divide by zero in LibRaw's placing.
    if (slice[0] && (!slice[1] || (!slice[2] && rowSamples * stream->height() > slice[0] * sliceSamples)))
        throw LIBRAW_EXCEPTION_IO_CORRUPT;
    // A layout wider than the rows is placed as LibRaw places it.
    if ((slice[0] && int(slice[0]) * slice[1] + slice[2] > rawWidth) || sizes.raw_pitch < 2u * unsigned(rawWidth))
        return byLibRaw();
    const std::uint16_t* curve = imgdata.color.curve;
    // Most files leave the curve as LibRaw starts it, every value itself: their samples are copied.
    const bool curveKeepsValues = [curve] {
        for (unsigned v = 0; v < 0x10000; ++v)
            if (curve[v] != v) return false;
        return true;
    }();
    const std::size_t pitch = sizes.raw_pitch / 2;
    std::uint16_t* raw = imgdata.rawdata.raw_image;
    int row = 0, column = 0;  // where the next photosite goes, without slices
    for (int jrow = 0; jrow < stream->height() && !stream->firstErrorAtEnd(); ++jrow) {
        const std::uint16_t* samples = stream->nextRow();
        for (std::int64_t k = 0; k < rowSamples;) {
            // A run of photosites that lands on one row, one after another.
            std::int64_t run = rowSamples - k;
            if (slice[0]) {
                std::int64_t index = std::int64_t(jrow) * rowSamples + k;
                std::int64_t strip = index / sliceSamples;
                const bool last = strip >= slice[0];
                if (last) strip = slice[0];
                index -= strip * sliceSamples;
                const int width = slice[1 + (last ? 1 : 0)];
                row = int(std::min<std::int64_t>(index / width, rawHeight));
                column = int(index % width + strip * slice[1]);
                run = std::min<std::int64_t>(run, width - index % width);
            } else {
                run = std::min<std::int64_t>(run, rawWidth - column);
            }
            if (row < rawHeight) {
                std::uint16_t* to = raw + std::size_t(row) * pitch + std::size_t(column);
                if (curveKeepsValues) std::copy_n(samples + k, run, to);
                else
                    for (std::int64_t i = 0; i < run; ++i) to[i] = curve[samples[k + i]];
            }
            k += run;
            if (!slice[0] && (column += int(run)) >= rawWidth) column = 0, ++row;
        }
    }
    m_stream->addPastEnd(stream->bytesPastEnd());
    m_ownLosslessJpegUsed = true;
    if (stream->dataErrors() > 0) {
        // LibRaw notes its first data error where it met it, and gives up when that is the end.
        input.seek(stream->firstErrorAtEnd() ? size : start, SEEK_SET);
        derror();
    }
    input.seek(start + INT64(stream->position()), SEEK_SET);
}

std::optional<std::uint64_t> CheckedLibRaw::dataEnd() const {
    const auto& unpacker = libraw_internal_data.unpacker_data;
    if (unpacker.data_offset <= 0 || unpacker.data_size == 0) return std::nullopt;
    // LibRaw reads a list of strip lengths four bytes at a time, whatever their type: with many
    // strips (an uncompressed DNG in strips of short lengths) the size it states is not the data's.
    const unsigned directories = std::min<unsigned>(libraw_internal_data.identify_data.tiff_nifds, LIBRAW_IFD_MAXCOUNT);
    for (unsigned i = 0; i < directories; ++i)
        if (tiff_ifd[i].offset == unpacker.data_offset && tiff_ifd[i].strip_byte_counts_count > 1) return std::nullopt;
    return std::uint64_t(unpacker.data_offset) + unpacker.data_size;
}

bool CheckedLibRaw::storedUncompressed() const { return libraw_internal_data.unpacker_data.tiff_compress == 1; }

std::optional<std::string> CheckedLibRaw::damage() const {
    const std::uint64_t fileSize = m_stream ? std::uint64_t(std::max<INT64>(m_stream->size(), 0)) : 0;
    if (const auto end = dataEnd(); m_stream && end && *end > fileSize)
        return "the file is cut short: its pixel data ends at byte " + std::to_string(*end) + " of a file of " +
               std::to_string(fileSize);
    if (m_stream && m_stream->pastEnd() > kMostBytesPastEnd)
        return "the file is cut short: its pixel data runs " + std::to_string(m_stream->pastEnd()) +
               " bytes past the end";
    if (m_dataError || libraw_internal_data.unpacker_data.data_error > 0) {
        // A decoder that stops at the first short read has met the end of the file.
        if (m_stream && m_stream->pastEnd() > 0) return "the file is cut short: its pixel data stops at the end";
        return "its pixel data is damaged and does not decode";
    }
    return std::nullopt;
}

std::optional<std::string> rawDamage(const std::filesystem::path& file) {
    const auto raw = std::make_unique<CheckedLibRaw>();  // far too large for the stack
    if (raw->openChecked(file) != LIBRAW_SUCCESS) return std::nullopt;
    if (auto damage = raw->damage()) return damage;
    // Compressed data in one stated strip (CR2, NEF, ARW …) ends where the layout says; anything
    // else is read to its end: uncompressed data costs only the reading, data of unstated length
    // shows where it stops only when decoded.
    if (raw->dataEnd() && !raw->storedUncompressed()) return std::nullopt;
    if (!rawSizeFits(*raw)) return std::nullopt;
    const int unpacked = raw->unpack();
    if (auto damage = raw->damage()) return damage;
    if (unpacked != LIBRAW_SUCCESS) return "its pixel data cannot be read";
    return std::nullopt;
}

}  // namespace velmora

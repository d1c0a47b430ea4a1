#include "io/RawIntegrity.h"

#include "io/RawLimits.h"

#include <algorithm>

namespace velmora {

// A decoder reading a few bytes ahead at the very end of a whole file is normal; thousands mean
// the data it expected is missing.
constexpr std::uint64_t kMostBytesPastEnd = 1024;

class CheckedLibRaw::WatchedStream final : public LibRaw_file_datastream {
public:
    explicit WatchedStream(const std::filesystem::path& file) : LibRaw_file_datastream(file.c_str()) {}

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

private:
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
    return opened;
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

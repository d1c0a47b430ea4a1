#pragma once

// LibRaw that tells whether the RAW file it read was whole: a card pulled out mid-write leaves a
// file whose header is intact and whose pixel data stops halfway, which LibRaw develops with
// made-up pixels unless asked.

#include <libraw/libraw.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class CheckedLibRaw : public LibRaw {
public:
    // Quiet (data errors are noted, not printed) and within the memory budget.
    CheckedLibRaw();
    ~CheckedLibRaw() override;

    // open_file through a stream that notes every read past the file's end.
    int openChecked(const std::filesystem::path& file);
    // Why the raw data is not all there: after opening, whether the data the file's layout
    // names ends within it; after unpacking, also whether the decoder ran past the end or met
    // data it could not decode. Absent for a whole file.
    std::optional<std::string> damage() const;
    // Where the file's layout says its pixel data ends: the end of its one raw strip; none when
    // the layout does not say it reliably (no strip, or many).
    std::optional<std::uint64_t> dataEnd() const;
    bool storedUncompressed() const;

    // What LibRaw says of the decoder it chose: of its own lossless JPEG decoder while ours
    // stands in for it.
    int get_decoder_info(libraw_decoder_info_t* info) override;

    // Whether the lossless JPEG data of files opened from now on is decoded by LosslessJpegStream
    // instead of LibRaw (the same values in half the time); on unless turned off.
    void useOwnLosslessJpeg(bool use) { m_ownLosslessJpeg = use; }
    // Whether the unpack's data was decoded by LosslessJpegStream.
    bool ownLosslessJpegUsed() const { return m_ownLosslessJpegUsed; }

private:
    class WatchedStream;
    using Load = void (LibRaw::*)();
    void loadLosslessJpeg();
    std::unique_ptr<WatchedStream> m_stream;
    bool m_dataError = false;
    bool m_ownLosslessJpeg = true;
    bool m_ownLosslessJpegUsed = false;
    Load m_libRawLosslessJpeg = nullptr;  // LibRaw's decoder, while ours stands in
};

// Why a RAW file is damaged, as cheaply as its kind allows, for every file of an import: from its
// layout alone for compressed data in one stated strip, else by unpacking its pixel data (no
// development). Absent when whole, or when LibRaw cannot open it.
std::optional<std::string> rawDamage(const std::filesystem::path& file);

}  // namespace velmora

/*
 * Checks LosslessJpegStream, and the unpacking of RAW files through it, against data made here
 * instead of stored photos. samplesFor makes repeatable samples from a seed, and encode turns them
 * into a complete JPEG stream with the help of codeOf and BitWriter. The stream tests decode that
 * and compare it with the samples or expect a refusal. The file tests wrap a stream with canonRaw,
 * write it to a temporary folder and open it through unpack, with either the own decoder or
 * LibRaw's. Where both run, LibRaw's status, damage and photosites are the reference.
 */
#include "io/LosslessJpeg.h"
#include "io/RawIntegrity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A lossless JPEG encoder for the tests: predictions as the RAW decoders make them (the first row
// from the left, the first column from above, restart intervals starting at rows), one Huffman
// table per component, 0xFF bytes stuffed, intervals closed with RST markers.
struct StreamSpec {
    int width = 16;  // samples of each component in a row
    int height = 12;
    int components = 2;
    int bits = 12;
    int predictor = 1;
    // Has to be a multiple of width, since encode looks for the end of an interval only at the
    // start of a row: with width 16, 32 puts a marker before rows 2, 4, 6 and so on.
    int restart = 0;         // in samples of a component; 0 for none
    bool longCodes = false;  // codes up to 15 bits, longer than the decoder's first look-up
};

// Collects bits, highest first, into bytes of entropy-coded data. A byte reaches the vector only
// once it has eight bits, so padWithOnes must run before the bytes are read or a marker is added.
class BitWriter {
public:
    // Writes only the low `count` bits of the value; higher bits are ignored, which lets encode
    // pass negative differences converted to unsigned.
    void put(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = std::uint8_t(m_byte << 1 | ((value >> i) & 1));
            if (++m_filled == 8) flushByte();
        }
    }
    // Fills the byte begun with ones and writes nothing on a byte boundary. With 101 pending, the
    // byte becomes 10111111. A byte padded to 0xFF is stuffed like any other.
    void padWithOnes() {
        while (m_filled) put(1, 1);
    }
    // Open to changes so that encode can append restart markers directly: sent through put, their
    // 0xFF would get a zero after it and no longer read as a marker.
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    void flushByte() {
        m_bytes.push_back(m_byte);
        // A 0xFF in the data would read as the start of a marker; the zero after it tells the
        // decoder that it is data.
        if (m_byte == 0xff) m_bytes.push_back(0);
        m_byte = 0, m_filled = 0;
    }
    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_byte = 0;
    int m_filled = 0;
};

// The code lengths of categories 0 … 16: 0 … 4 in 3 bits, 5 … 16 in 5; or with long codes from 2
// bits for the smallest differences to 15 for the largest.
std::vector<int> codeLengths(bool longCodes) {
    // The lengths must never decrease: codeOf shifts by the step from one to the next, and encode
    // lists the categories in plain order as the table's symbols.
    if (longCodes) return {2, 2, 3, 3, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 15};
    // Five codes of 3 bits and twelve of 5 use up the code space exactly: 5/8 + 12/32 = 1.
    std::vector<int> lengths(17, 5);
    std::fill_n(lengths.begin(), 5, 3);
    return lengths;
}

struct Code {
    std::uint32_t bits;
    int length;
};
// The canonical code of a category, its lengths in increasing order.
Code codeOf(int category, bool longCodes) {
    const auto lengths = codeLengths(longCodes);
    std::uint32_t code = 0;
    // The next code is the last one plus one, with zeros appended where the length grows. With the
    // short lengths category 4 has 100 (4), so category 5 has (4 + 1) << 2 = 20, or 10100.
    for (int c = 0; c < category; ++c) code = (code + 1) << (lengths[std::size_t(c + 1)] - lengths[std::size_t(c)]);
    return {code, lengths[std::size_t(category)]};
}

// Appends a marker segment. Its big-endian length counts its own two bytes but not the marker, so
// a restart interval's body of two bytes is stored with length 4. A body may hold up to 65533
// bytes before the field overflows.
void putSegment(std::vector<std::uint8_t>& out, int marker, const std::vector<std::uint8_t>& body) {
    out.push_back(0xff), out.push_back(std::uint8_t(marker));
    const std::size_t length = body.size() + 2;
    out.push_back(std::uint8_t(length >> 8)), out.push_back(std::uint8_t(length));
    out.insert(out.end(), body.begin(), body.end());
}

// Returns a whole stream from start to end of image: Huffman tables, frame, optional restart
// interval, scan header, then the data. The samples lie row by row with the components
// interleaved, and there must be width × components × height of them, none above the range of
// spec.bits.
std::vector<std::uint8_t> encode(const StreamSpec& spec, const std::vector<std::uint16_t>& samples) {
    std::vector<std::uint8_t> out{0xff, 0xd8};
    std::vector<std::uint8_t> tables;
    for (int c = 0; c < spec.components; ++c) {
        // The high half of this byte is the table class, 0 here, and the low half the table's
        // number, so component c gets table c.
        tables.push_back(std::uint8_t(c));
        std::vector<std::uint8_t> counts(16, 0);
        // Entry 0 counts the codes of one bit, entry 15 those of 16 bits.
        for (const int length : codeLengths(spec.longCodes)) ++counts[std::size_t(length - 1)];
        tables.insert(tables.end(), counts.begin(), counts.end());
        for (int s = 0; s <= 16; ++s) tables.push_back(std::uint8_t(s));
    }
    putSegment(out, 0xc4, tables);
    std::vector<std::uint8_t> frame{std::uint8_t(spec.bits),   std::uint8_t(spec.height >> 8),
                                    std::uint8_t(spec.height), std::uint8_t(spec.width >> 8),
                                    std::uint8_t(spec.width),  std::uint8_t(spec.components)};
    for (int c = 0; c < spec.components; ++c) frame.insert(frame.end(), {std::uint8_t(c + 1), 0x11, 0});
    putSegment(out, 0xc3, frame);
    if (spec.components == 1) out.push_back(0);  // the byte the RAW decoders skip after such a frame
    if (spec.restart) putSegment(out, 0xdd, {std::uint8_t(spec.restart >> 8), std::uint8_t(spec.restart)});
    std::vector<std::uint8_t> scan{std::uint8_t(spec.components)};
    // The table number goes into the high half of the byte, so the second component, with c = 1,
    // names table 1 as 0x10.
    for (int c = 0; c < spec.components; ++c) scan.insert(scan.end(), {std::uint8_t(c + 1), std::uint8_t(c << 4)});
    scan.insert(scan.end(), {std::uint8_t(spec.predictor), 0, 0});
    putSegment(out, 0xda, scan);

    // The scan's data is gathered apart from the headers, because the writer stuffs each 0xFF it
    // completes and the headers' markers must stay as they are.
    BitWriter writer;
    const int n = spec.components, rowSamples = spec.width * n;
    std::vector<int> firstColumn(static_cast<std::size_t>(n));
    int marker = 0;
    for (int row = 0; row < spec.height; ++row) {
        // Row 0 starts an interval in either case. Later rows do so where the samples of a
        // component written so far fill whole intervals.
        if (spec.restart == 0 ? row == 0 : row * spec.width % spec.restart == 0) {
            if (row > 0) {
                // A marker must start on a byte boundary, and the bits still pending belong before
                // it.
                writer.padWithOnes();
                // The markers count from 0xD0 to 0xD7 and then start over, so the ninth is 0xD0
                // again.
                writer.bytes().insert(writer.bytes().end(), {0xff, std::uint8_t(0xd0 + marker++ % 8)});
            }
            // At the start of an interval the first sample of each component is predicted as half
            // the range, 2048 for 12 bits. Without this reset after a marker, encoder and decoder
            // would disagree from there on.
            std::fill(firstColumn.begin(), firstColumn.end(), 1 << (spec.bits - 1));
        }
        const std::uint16_t* current = samples.data() + std::size_t(row) * std::size_t(rowSamples);
        const std::uint16_t* above = current - rowSamples;
        for (int i = 0; i < rowSamples; ++i) {
            int predicted = 0;
            // The first pixel of a row has no left neighbour and uses the value kept in
            // firstColumn. Row 0 has no row above, so the rest of it uses the left neighbour
            // whatever the predictor. The first row after a restart still looks at the row above
            // when the predictor needs it.
            if (i < n) predicted = firstColumn[std::size_t(i)];
            else if (row == 0 || spec.predictor == 1) predicted = current[i - n];
            else {
                // Neighbours of the same component lie n samples apart, since the components are
                // interleaved.
                const int left = current[i - n], up = above[i], upLeft = above[i - n];
                switch (spec.predictor) {
                case 2: predicted = up; break;
                case 3: predicted = upLeft; break;
                case 4: predicted = left + up - upLeft; break;
                case 5: predicted = left + ((up - upLeft) >> 1); break;
                case 6: predicted = up + ((left - upLeft) >> 1); break;
                case 7: predicted = (left + up) >> 1; break;
                }
            }
            // Differences count modulo 65536, so that 16-bit samples need no 17th bit: a sample of
            // 65535 predicted as 0 gives 65535, which becomes -1 and needs a single extra bit. The
            // result lies in -32768 … 32767.
            int diff = (int(current[i]) - predicted) & 0xffff;
            if (diff >= 0x8000) diff -= 0x10000;
            // Kept for the row below, whose first column is predicted from this value unless a
            // restart resets it.
            if (i < n) firstColumn[std::size_t(i)] = current[i];
            // The category is the number of bits in the difference's magnitude: 0 for 0, 3 for 5
            // or -5. Only -32768 reaches 16.
            int category = 0;
            while (category < 16 && (diff < 0 ? -diff : diff) >> category) ++category;
            const Code code = codeOf(category, spec.longCodes);
            writer.put(code.bits, code.length);
            // A negative difference is stored as the low bits of itself less one, so its first bit
            // is 0: in category 3, 5 is written as 101 and -5 as 010. Category 0 and category 16
            // each stand for one value, so no bits follow their code.
            if (category > 0 && category < 16) writer.put(std::uint32_t(diff < 0 ? diff - 1 : diff), category);
        }
    }
    writer.padWithOnes();
    out.insert(out.end(), writer.bytes().begin(), writer.bytes().end());
    out.insert(out.end(), {0xff, 0xd9});
    return out;
}

// The same spec and seed give the same samples on each call. The jumps, about one sample in 23,
// bring in the large categories that the noise of -4 … 4 would seldom reach.
std::vector<std::uint16_t> samplesFor(const StreamSpec& spec, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint16_t> samples(std::size_t(spec.width) * std::size_t(spec.components) *
                                       std::size_t(spec.height));
    const int top = (1 << spec.bits) - 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Mostly a smooth ramp with noise, now and then a jump across the whole range.
        const int smooth = int(i % 97) * top / 97 + int(random() % 9) - 4;
        samples[i] = std::uint16_t(random() % 23 == 0 ? random() % std::uint32_t(top + 1) : std::clamp(smooth, 0, top));
    }
    return samples;
}

TEST(LosslessJpegStream, DecodesWhatWasEncoded) {
    const struct {
        StreamSpec spec;
        const char* why;
    } cases[] = {
        {{}, "two components, predicted from the left"},
        {{.width = 9, .height = 7, .components = 4, .bits = 14}, "four components, 14 bits"},
        {{.width = 20, .height = 9, .components = 1, .bits = 16}, "one component over the whole 16 bits"},
        {{.width = 16, .height = 12, .components = 2, .bits = 12, .predictor = 1, .restart = 32},
         "a restart marker every second row"},
        {{.width = 64, .height = 9, .components = 2, .bits = 12, .longCodes = true},
         "codes longer than the first look-up"},
        {{.width = 30, .height = 8, .components = 4, .bits = 16, .longCodes = true},
         "long codes for differences over the whole 16 bits"},
        {{.width = 20, .height = 9, .components = 2, .bits = 14, .predictor = 4, .longCodes = true},
         "long codes, predicted from three neighbours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto samples = samplesFor(c.spec, 7);
        const auto bytes = encode(c.spec, samples);
        auto stream = LosslessJpegStream::start(bytes);
        ASSERT_TRUE(stream);
        ASSERT_EQ(stream->width(), c.spec.width);
        ASSERT_EQ(stream->height(), c.spec.height);
        ASSERT_EQ(stream->components(), c.spec.components);
        const std::size_t rowSamples = std::size_t(c.spec.width * c.spec.components);
        for (int row = 0; row < c.spec.height; ++row) {
            const std::uint16_t* decoded = stream->nextRow();
            // Copied out with exactly one row's samples, so that a mismatch prints both rows as
            // vectors.
            const std::vector<std::uint16_t> got(decoded, decoded + rowSamples);
            const std::vector<std::uint16_t> want(samples.begin() + std::ptrdiff_t(rowSamples * std::size_t(row)),
                                                  samples.begin() + std::ptrdiff_t(rowSamples * std::size_t(row + 1)));
            ASSERT_EQ(got, want) << "row " << row;
        }
        // Right samples alone are not enough: the stream must also end without a recorded error
        // and without reading past its last byte, padding included.
        EXPECT_EQ(stream->dataErrors(), 0);
        EXPECT_EQ(stream->bytesPastEnd(), 0u);
    }
}

// A stream may give a table again: the later one holds, and repeating the tables a thousand
// times keeps one of each (a hostile file once made a megabyte of repeats hold gigabytes).
TEST(LosslessJpegStream, ATableGivenAgainReplacesTheEarlierOne) {
    const StreamSpec spec;
    const auto samples = samplesFor(spec, 3);
    const auto bytes = encode(spec, samples);
    // Every code one bit long: a table that decodes the data into other values.
    std::vector<std::uint8_t> other;
    for (int c = 0; c < spec.components; ++c) {
        other.push_back(std::uint8_t(c));
        std::vector<std::uint8_t> counts(16, 0);
        // Index 15 counts the codes of 16 bits, so each of these tables holds just two codes, both
        // of that length.
        counts[15] = 2;
        other.insert(other.end(), counts.begin(), counts.end());
        // The symbols of those two codes: categories 0 and 16.
        other.insert(other.end(), {0, 16});
    }
    // False both when the stream is refused at the start and when a row differs, so the second
    // check below holds whichever way the replaced tables spoil the decoding.
    const auto decodes = [&](const std::vector<std::uint8_t>& stream) {
        auto decoder = LosslessJpegStream::start(stream);
        if (!decoder) return false;
        const std::size_t rowSamples = std::size_t(spec.width * spec.components);
        for (int row = 0; row < spec.height; ++row) {
            const std::uint16_t* got = decoder->nextRow();
            if (!std::equal(got, got + rowSamples, samples.begin() + std::ptrdiff_t(rowSamples * std::size_t(row))))
                return false;
        }
        return true;
    };
    std::vector<std::uint8_t> repeatedFirst{0xff, 0xd8};
    for (int i = 0; i < 1000; ++i) putSegment(repeatedFirst, 0xc4, other);
    // Skips the start-of-image marker of `bytes`, as repeatedFirst already begins with one.
    repeatedFirst.insert(repeatedFirst.end(), bytes.begin() + 2, bytes.end());
    EXPECT_TRUE(decodes(repeatedFirst)) << "the stream's own tables come last";

    std::vector<std::uint8_t> otherLast(bytes);
    std::vector<std::uint8_t> segment;
    putSegment(segment, 0xc4, other);
    const std::uint8_t frameMarker[] = {0xff, 0xc3};
    // The first match is the real frame marker, since the tables before it hold no 0xFF. Inserting
    // there puts the other tables after the stream's own but still ahead of the scan that uses
    // them.
    const auto frame = std::search(otherLast.begin(), otherLast.end(), std::begin(frameMarker), std::end(frameMarker));
    otherLast.insert(frame, segment.begin(), segment.end());
    EXPECT_FALSE(decodes(otherLast)) << "the other tables come after the stream's own";
}

TEST(LosslessJpegStream, LeavesWhatItDoesNotDecodeToLibRaw) {
    auto bytes = encode({}, samplesFor({}, 1));
    EXPECT_TRUE(LosslessJpegStream::start(bytes));
    // Changing the frame marker leaves all lengths and data valid, so the kind of frame is the
    // only ground for refusal. The loop cannot hit the entropy-coded data, where 0xFF is followed
    // by a stuffed zero or a restart marker.
    std::vector<std::uint8_t> baseline = bytes;
    for (std::size_t i = 0; i + 1 < baseline.size(); ++i)
        if (baseline[i] == 0xff && baseline[i + 1] == 0xc3) baseline[i + 1] = 0xc0;
    EXPECT_FALSE(LosslessJpegStream::start(baseline)) << "not a lossless frame";
    // Twenty bytes end inside the Huffman table segment, whose stated length of 70 runs well past
    // them.
    EXPECT_FALSE(LosslessJpegStream::start(std::span(bytes).first(20))) << "the header cut short";
    EXPECT_FALSE(LosslessJpegStream::start(std::vector<std::uint8_t>{0xff, 0xd9, 0, 0})) << "no start of image";
}

// A file laid out as Canon's RAW files are (the pixel data one lossless JPEG stream, cut into
// vertical slices), for LibRaw to open.
std::vector<std::uint8_t> canonRaw(const std::vector<std::uint8_t>& stream, std::array<std::uint16_t, 3> slices) {
    std::vector<std::uint8_t> file{'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&](std::vector<std::uint8_t>& to, unsigned v) {
        to.push_back(std::uint8_t(v)), to.push_back(std::uint8_t(v >> 8));
    };
    const auto put32 = [&](std::vector<std::uint8_t>& to, std::uint32_t v) {
        put16(to, v & 0xffff), put16(to, v >> 16);
    };
    const std::string make = "Canon", model = "Canon EOS 400D DIGITAL";
    // Must equal the number of entry calls below: the offsets of everything after the directory
    // depend on it.
    constexpr int kEntries = 5;
    // Header 8, entry count 2, five entries of 12 and the next directory's offset 4 make 74, where
    // the make starts.
    const std::uint32_t directoryEnd = 8 + 2 + kEntries * 12 + 4;
    const std::uint32_t makeAt = directoryEnd, modelAt = makeAt + std::uint32_t(make.size() + 1);
    const std::uint32_t slicesAt = modelAt + std::uint32_t(model.size() + 1);
    const std::uint32_t streamAt = slicesAt + 6;
    put16(file, kEntries);
    // One directory entry of 12 bytes. The last four hold the value itself if it fits, as for the
    // stream's offset and size, or else the offset where it lies, as for the names and slices.
    const auto entry = [&](unsigned tag, unsigned type, std::uint32_t count, std::uint32_t value) {
        put16(file, tag), put16(file, type), put32(file, count), put32(file, value);
    };
    // Text counts include the closing zero, which is appended with the names below.
    entry(271, 2, std::uint32_t(make.size() + 1), makeAt);
    entry(272, 2, std::uint32_t(model.size() + 1), modelAt);
    entry(273, 4, 1, streamAt);
    entry(279, 4, 1, std::uint32_t(stream.size()));
    // Three 16-bit numbers: how many slices come before the last, their width, and the last one's
    // width. {2, 24, 12} covers 2 × 24 + 12 = 60 samples, the row of 30 × 2 in the test.
    entry(0xc640, 3, 3, slicesAt);
    // No further directory follows.
    put32(file, 0);
    file.insert(file.end(), make.begin(), make.end()), file.push_back(0);
    file.insert(file.end(), model.begin(), model.end()), file.push_back(0);
    for (const std::uint16_t s : slices) put16(file, s);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// What one run of unpack leaves for comparison. After a failure the photosites stay empty, and if
// the file did not even open, only the status is set.
struct Unpacked {
    int status = 0;
    std::vector<std::uint16_t> photosites;
    std::optional<std::string> damage;
    int width = 0, height = 0;
    bool decodedByStream = false;
};

// With `bentCurve`, the file's curve maps each value to another before the unpack, as a camera's
// linearisation table does.
Unpacked unpack(const std::filesystem::path& file, bool own, bool bentCurve = false) {
    auto raw = std::make_unique<CheckedLibRaw>();
    raw->useOwnLosslessJpeg(own);
    Unpacked u;
    u.status = raw->openChecked(file);
    if (u.status != LIBRAW_SUCCESS) return u;
    // The curve's values stay within 16 bits: 0 becomes 100 and 65535 becomes 49251, so nothing
    // wraps round.
    if (bentCurve)
        for (unsigned v = 0; v < 0x10000; ++v) raw->imgdata.color.curve[v] = std::uint16_t(v * 3 / 4 + 100);
    u.status = raw->unpack();
    // Read whatever the status, since the message matters most when the unpack failed.
    u.damage = raw->damage();
    u.decodedByStream = raw->ownLosslessJpegUsed();
    const auto& sizes = raw->imgdata.sizes;
    u.width = sizes.raw_width, u.height = sizes.raw_height;
    if (u.status == LIBRAW_SUCCESS && raw->imgdata.rawdata.raw_image)
        for (int row = 0; row < sizes.raw_height; ++row) {
            // raw_pitch is in bytes and the samples take two each, hence the halving. Copying
            // raw_width samples a row leaves out any padding, so two runs compare by picture
            // content alone.
            const std::uint16_t* from = raw->imgdata.rawdata.raw_image + std::size_t(row) * (sizes.raw_pitch / 2);
            u.photosites.insert(u.photosites.end(), from, from + sizes.raw_width);
        }
    return u;
}

TEST(LosslessJpegStream, UnpacksCanonRawFilesAsLibRawDoes) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("velmora-ljpeg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const struct {
        StreamSpec spec;
        std::array<std::uint16_t, 3> slices;
        double kept;  // of the stream, to cut it short where the file's layout does not show it
        const char* why;
    } cases[] = {
        {{.width = 40, .height = 48, .components = 2, .bits = 12}, {1, 40, 40}, 1, "two slices, as most cameras"},
        {{.width = 30, .height = 64, .components = 2, .bits = 14}, {2, 24, 12}, 1, "three slices of two widths"},
        {{.width = 20, .height = 96, .components = 4, .bits = 14}, {0, 0, 0}, 1, "no slices, four components"},
        {{.width = 40, .height = 48, .components = 2, .bits = 12, .predictor = 6, .restart = 80},
         {1, 40, 40},
         1,
         "another predictor, restart markers"},
        {{.width = 40, .height = 48, .components = 2, .bits = 12}, {1, 40, 40}, 0.6, "the pixel data stops halfway"},
        {{.width = 300, .height = 200, .components = 2, .bits = 12},
         {1, 300, 300},
         0.3,
         "the pixel data of a larger picture stops early"},
        {{.width = 40, .height = 48, .components = 2, .bits = 12, .longCodes = true},
         {1, 40, 40},
         1,
         "codes longer than the first look-up"},
        {{.width = 40, .height = 48, .components = 2, .bits = 12, .longCodes = true},
         {1, 40, 40},
         0.7,
         "long codes, the pixel data cut short"},
        {{.width = 20, .height = 96, .components = 4, .bits = 14, .longCodes = true},
         {0, 0, 0},
         0.97,
         "long codes, four components, the last bytes missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto stream = encode(c.spec, samplesFor(c.spec, 3));
        // Cut before the file is built, so the directory states the shortened size and the file
        // agrees with itself; only decoding can find that data is missing.
        stream.resize(std::size_t(double(stream.size()) * c.kept));
        const auto bytes = canonRaw(stream, c.slices);
        const auto file = folder / "photo.cr2";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before unpack opens it. Each case overwrites the last one's file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        const Unpacked libRaw = unpack(file, false), own = unpack(file, true);
        if (c.kept == 1) {
            // Guards against a fixture that LibRaw takes for something else, where two equal
            // failures would pass the checks below. For the first case that is 80 × 48 = 40 × 2 ×
            // 48 = 3840.
            ASSERT_EQ(libRaw.width * libRaw.height, c.spec.width * c.spec.components * c.spec.height)
                << "LibRaw reads the fixture as a Canon RAW file";
        }
        EXPECT_TRUE(own.decodedByStream);
        EXPECT_FALSE(libRaw.decodedByStream);
        EXPECT_EQ(own.status, libRaw.status);
        EXPECT_EQ(own.damage, libRaw.damage);
        // For the streams cut short both sides are empty here, as unpack copies photosites only on
        // success; there the status and damage checks carry the comparison.
        EXPECT_EQ(own.photosites, libRaw.photosites);
        EXPECT_EQ(c.kept < 1, own.damage.has_value()) << own.damage.value_or("whole");
        EXPECT_EQ(c.kept < 1, own.status != LIBRAW_SUCCESS);
    }
    std::filesystem::remove_all(folder);
}

// A curve that changes values is applied to every photosite as LibRaw applies it; one that keeps
// them (most files') leaves the decoded samples as they are.
TEST(LosslessJpegStream, AppliesTheFilesCurveAsLibRawDoes) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("velmora-ljpeg-curve-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const StreamSpec spec{.width = 40, .height = 48, .components = 2, .bits = 12};
    const auto bytes = canonRaw(encode(spec, samplesFor(spec, 5)), {1, 40, 40});
    const auto file = folder / "photo.cr2";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const Unpacked kept = unpack(file, true), bent = unpack(file, true, true), libRawBent = unpack(file, false, true);
    EXPECT_TRUE(bent.decodedByStream);
    EXPECT_EQ(bent.status, libRawBent.status);
    EXPECT_EQ(bent.photosites, libRawBent.photosites);
    // With equal sizes, the inequality below can only come from the values. It would also fail if
    // both runs had come back empty.
    ASSERT_EQ(kept.photosites.size(), bent.photosites.size());
    EXPECT_NE(kept.photosites, bent.photosites) << "the curve was applied";
    std::filesystem::remove_all(folder);
}

TEST(LosslessJpegStream, ASliceOfNoWidthIsDamageNotACrash) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("velmora-ljpeg-slices-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const StreamSpec spec{.width = 40, .height = 48, .components = 2, .bits = 12};
    // One slice of width 0 comes before a last slice of 40.
    const auto bytes = canonRaw(encode(spec, samplesFor(spec, 5)), {1, 0, 40});
    const auto file = folder / "photo.cr2";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The refusal may come from opening or from unpacking, as unpack hands back either status.
    const Unpacked own = unpack(file, true);
    EXPECT_NE(own.status, LIBRAW_SUCCESS) << "refused, where LibRaw's own placing divides by the width";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace velmora

#include "io/LosslessJpeg.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kEndOfData = -1;
// LibRaw's restart interval for a stream that states none: the first row starts the only one.
constexpr long long kNoRestart = 0x7fffffff;

// The table as LibRaw builds it from a DHT entry at `entry` (16 counts, then the symbols); none
// when the entry runs past `end`.
std::optional<std::vector<std::uint16_t>> tableOf(const std::uint8_t*& entry, const std::uint8_t* end) {
    if (end - entry < 16) return std::nullopt;
    const std::uint8_t* counts = entry - 1;  // counts[1 … 16]
    int longest = 16;
    while (longest > 0 && counts[longest] == 0) --longest;
    entry += 16;
    std::vector<std::uint16_t> table(1 + (std::size_t(1) << longest), 0);
    table[0] = std::uint16_t(longest);
    std::size_t next = 1;
    for (int length = 1; length <= longest; ++length)
        for (int i = 0; i < counts[length]; ++i, ++entry) {
            if (entry >= end) return std::nullopt;
            for (int j = 0; j < 1 << (longest - length); ++j)
                if (next <= std::size_t(1) << longest) table[next++] = std::uint16_t(length << 8 | *entry);
        }
    return table;
}

}  // namespace

std::optional<LosslessJpegStream> LosslessJpegStream::start(std::span<const std::uint8_t> data) {
    LosslessJpegStream s;
    s.m_bits.data = data;
    std::size_t& at = s.m_bits.position;
    if (data.size() < 2 || data[1] != 0xd8) return std::nullopt;
    at = 2;
    std::array<int, 20> tableIndex;
    tableIndex.fill(-1);
    int sampling = 0, frameKind = 0;
    int tag = 0;
    s.m_restart = kNoRestart;
    for (int markers = 0; tag != 0xffda; ++markers) {
        if (markers > 1024 || data.size() - at < 4) return std::nullopt;
        tag = data[at] << 8 | data[at + 1];
        const std::size_t length = std::uint16_t((data[at + 2] << 8 | data[at + 3]) - 2);
        at += 4;
        if (tag <= 0xff00 || data.size() - at < length) return std::nullopt;
        const std::uint8_t* segment = data.data() + at;
        at += length;
        switch (tag) {
        case 0xffc3:
            if (length < 8) return std::nullopt;
            frameKind = tag;
            sampling = ((segment[7] >> 4) * (segment[7] & 15) - 1) & 3;
            s.m_bitsPerSample = segment[0];
            s.m_height = segment[1] << 8 | segment[2];
            s.m_width = segment[3] << 8 | segment[4];
            s.m_components = segment[5] + sampling;
            // LibRaw skips a byte after a one-component frame.
            if (length == 9) (void)s.m_bits.nextByte();
            break;
        case 0xffc0:
        case 0xffc1:
        case 0xffc2: return std::nullopt;  // not lossless: LibRaw decides
        case 0xffc4:
            for (const std::uint8_t *entry = segment, *end = segment + length; entry < end;) {
                const int id = *entry++;
                if (id & -20) break;  // LibRaw's test: classes 0 and 1, tables 0 to 3
                auto table = tableOf(entry, end);
                if (!table) return std::nullopt;
                tableIndex[std::size_t(id)] = int(s.m_tableStore.size());
                s.m_tableStore.push_back(std::move(*table));
            }
            break;
        case 0xffda: {
            const std::size_t n = length ? segment[0] : 0;
            if (length < 4 + 2 * n) return std::nullopt;
            s.m_predictor = segment[1 + n * 2];
            s.m_bitsPerSample -= segment[3 + n * 2] & 15;
            break;
        }
        case 0xffdd:
            if (length < 2) return std::nullopt;
            s.m_restart = segment[0] << 8 | segment[1];
            break;
        default: break;
        }
    }
    // Subsampled colour (Canon's small RAW) takes another decoder; a restart interval of zero
    // divides by it in LibRaw's.
    if (frameKind != 0xffc3 || sampling != 0 || s.m_restart == 0) return std::nullopt;
    if (s.m_bitsPerSample < 1 || s.m_bitsPerSample > 16 || s.m_components < 1 || s.m_components > 6 || s.m_width < 1 ||
        s.m_height < 1 || tableIndex[0] < 0)
        return std::nullopt;
    // A table not given is its predecessor's.
    for (std::size_t i = 0; i < s.m_tables.size(); ++i)
        s.m_tables[i] = tableIndex[i] >= 0 ? &s.m_tableStore[std::size_t(tableIndex[i])] : s.m_tables[i - 1];
    s.m_rows.assign(std::size_t(s.m_width) * std::size_t(s.m_components) * 2, 0);
    return s;
}

// LibRaw's getbithuff: `bits` bits, or with `table` one code's symbol.
inline unsigned LosslessJpegStream::read(int bits) {
    Bits& b = m_bits;
    if (bits > 25) return 0;
    if (bits == 0 || b.count < 0) return 0;
    while (!b.stopped && b.count < bits) {
        const int c = b.nextByte();
        if (c == kEndOfData) break;
        if (c == 0xff && b.nextByte() != 0) {
            b.stopped = true;
            break;
        }
        b.buffer = (b.buffer << 8) + std::uint32_t(c);
        b.count += 8;
    }
    const unsigned value = b.count == 0 ? 0 : b.buffer << (32 - b.count) >> (32 - bits);
    b.count -= bits;
    if (b.count < 0) noteError();
    return value;
}

inline unsigned LosslessJpegStream::readCode(const Table& table) {
    Bits& b = m_bits;
    const int bits = table[0];
    if (bits == 0 || b.count < 0) return 0;
    while (!b.stopped && b.count < bits) {
        const int c = b.nextByte();
        if (c == kEndOfData) break;
        if (c == 0xff && b.nextByte() != 0) {
            b.stopped = true;
            break;
        }
        b.buffer = (b.buffer << 8) + std::uint32_t(c);
        b.count += 8;
    }
    const unsigned index = b.count == 0 ? 0 : b.buffer << (32 - b.count) >> (32 - bits);
    const std::uint16_t entry = table[1 + index];
    b.count -= entry >> 8;
    if (b.count < 0) noteError();
    return entry & 0xff;
}

// LibRaw's ljpeg_diff, shifts as the processor takes them (their count modulo 32).
inline int LosslessJpegStream::difference(const Table& table) {
    const int length = int(readCode(table));
    if (length == 16) return -32768;
    int value = int(read(length));
    if ((value & int(1u << ((length - 1) & 31))) == 0) value -= int((1u << (length & 31)) - 1);
    return value;
}

void LosslessJpegStream::noteError() {
    if (m_errors++ == 0) m_bits.gaveUp = m_bits.position >= m_bits.data.size();
}

void LosslessJpegStream::startInterval(int row) {
    m_firstColumn.fill(1 << (m_bitsPerSample - 1));
    if (row > 0) {
        // LibRaw steps back two bytes and reads on to the marker.
        Bits& b = m_bits;
        b.position = b.position >= 2 ? b.position - 2 : 0;
        std::uint16_t mark = 0;
        int c = 0;
        do {
            c = b.nextByte();
            mark = std::uint16_t((mark << 8) + c);
        } while (c != kEndOfData && mark >> 4 != 0xffd);
    }
    m_bits.reset();
}

const std::uint16_t* LosslessJpegStream::nextRow() {
    const int row = m_row++;
    if (std::int64_t(row) * m_width % m_restart == 0) startInterval(row);
    const int n = m_components, samples = m_width * n;
    std::uint16_t* current = m_rows.data() + std::size_t(samples) * std::size_t(row & 1);
    const std::uint16_t* above = m_rows.data() + std::size_t(samples) * std::size_t((row + 1) & 1);
    const int depth = m_bitsPerSample;
    for (int c = 0; c < n; ++c) {
        const int diff = difference(*m_tables[std::size_t(c)]);
        const int predicted = (m_firstColumn[std::size_t(c)] += diff) - diff;
        current[c] = std::uint16_t(predicted + diff);
        if (current[c] >> depth) noteError();
    }
    std::array<const Table*, 6> tables{};
    for (int c = 0; c < n; ++c) tables[std::size_t(c)] = m_tables[std::size_t(c)];
    if (row == 0 || m_predictor == 1) {
        for (int i = n; i < samples; i += n)
            for (int c = 0; c < n; ++c) {
                const int diff = difference(*tables[std::size_t(c)]);
                current[i + c] = std::uint16_t(current[i + c - n] + diff);
                if (current[i + c] >> depth) noteError();
            }
    } else {
        for (int i = n; i < samples; i += n)
            for (int c = 0; c < n; ++c) {
                const int diff = difference(*tables[std::size_t(c)]);
                const int left = current[i + c - n], up = above[i + c], upLeft = above[i + c - n];
                int predicted = 0;
                switch (m_predictor) {
                case 2: predicted = up; break;
                case 3: predicted = upLeft; break;
                case 4: predicted = left + up - upLeft; break;
                case 5: predicted = left + ((up - upLeft) >> 1); break;
                case 6: predicted = up + ((left - upLeft) >> 1); break;
                case 7: predicted = (left + up) >> 1; break;
                default: predicted = 0;
                }
                current[i + c] = std::uint16_t(predicted + diff);
                if (current[i + c] >> depth) noteError();
            }
    }
    return current;
}

}  // namespace velmora

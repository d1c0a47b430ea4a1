#include "io/LosslessJpeg.h"

#include <algorithm>
#include <cstring>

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
                // A table given again replaces the earlier one, so a stream that repeats its
                // tables holds at most one for each of the 20 places however long it is.
                int& index = tableIndex[std::size_t(id)];
                if (index >= 0) {
                    s.m_tableStore[std::size_t(index)] = std::move(*table);
                } else {
                    index = int(s.m_tableStore.size());
                    s.m_tableStore.push_back(std::move(*table));
                }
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
    for (const Table& table : s.m_tableStore) s.m_wholeStore.push_back(wholeOf(table));
    for (std::size_t i = 0; i < s.m_tables.size(); ++i) {
        const bool given = tableIndex[i] >= 0;
        s.m_tables[i] = given ? &s.m_tableStore[std::size_t(tableIndex[i])] : s.m_tables[i - 1];
        s.m_wholes[i] = given ? &s.m_wholeStore[std::size_t(tableIndex[i])] : s.m_wholes[i - 1];
    }
    s.m_rows.assign(std::size_t(s.m_width) * std::size_t(s.m_components) * 2, 0);
    // One interval: read ahead up to the first marker (or a 0xFF that ends the data).
    if (s.m_restart == kNoRestart) {
        Ahead ahead;
        const std::size_t room = data.size() - at + 8;
        ahead.bytes.reset(new std::uint8_t[room]);  // every byte written below: no zeroing first
        std::size_t kept = 0;
        for (std::size_t i = at; i < data.size();) {
            const auto* mark = static_cast<const std::uint8_t*>(std::memchr(data.data() + i, 0xff, data.size() - i));
            const std::size_t plain = mark ? std::size_t(mark - data.data()) : data.size();
            std::memcpy(ahead.bytes.get() + kept, data.data() + i, plain - i);
            kept += plain - i;
            if (!mark || plain + 1 == data.size() || data[plain + 1] != 0) break;
            ahead.bytes[kept++] = 0xff;
            ++ahead.stuffed;
            i = plain + 2;
        }
        std::memset(ahead.bytes.get() + kept, 0, room - kept);
        ahead.usable = kept;
        s.m_ahead = std::move(ahead);
    }
    return s;
}

// LibRaw's getbithuff: `bits` bits, or with `table` one code's symbol.
inline unsigned LosslessJpegStream::read(Bits& b, int bits) {
    if (bits > 25) return 0;
    if (bits == 0 || b.count < 0) return 0;
    b.fill(bits);
    const unsigned value = b.top(bits);
    b.count -= bits;
    if (b.count < 0) noteError();
    return value;
}

inline unsigned LosslessJpegStream::readCode(Bits& b, const Table& table) {
    const int bits = table[0];
    if (bits == 0 || b.count < 0) return 0;
    b.fill(bits);
    const unsigned index = b.top(bits);
    const std::uint16_t entry = table[1 + index];
    b.count -= entry >> 8;
    if (b.count < 0) noteError();
    return entry & 0xff;
}

namespace {

// The `bits` bits (at most 25) from bit `at` of `bytes` on, which holds 8 more bytes.
inline unsigned peek(const std::uint8_t* bytes, std::uint64_t at, int bits) {
    std::uint64_t word;
    std::memcpy(&word, bytes + (at >> 3), sizeof word);
    return unsigned((__builtin_bswap64(word) << (at & 7)) >> (64 - bits));
}

}  // namespace

inline unsigned LosslessJpegStream::read(Ahead& ahead, int bits) {
    if (bits > 25 || bits == 0) return 0;
    ahead.lookedAhead = std::max(ahead.lookedAhead, ahead.consumed + unsigned(bits));
    const unsigned value = peek(ahead.bytes.get(), ahead.consumed, bits);
    ahead.consumed += unsigned(bits);
    return value;
}

inline unsigned LosslessJpegStream::readCode(Ahead& ahead, const Table& table) {
    const int bits = table[0];
    if (bits == 0) return 0;
    ahead.lookedAhead = std::max(ahead.lookedAhead, ahead.consumed + unsigned(bits));
    const std::uint16_t entry = table[1 + peek(ahead.bytes.get(), ahead.consumed, bits)];
    ahead.consumed += entry >> 8;
    return entry & 0xff;
}

// LibRaw's reader where the data ahead runs out: as many bytes loaded as the furthest look ahead
// needed, the last four of them in its buffer.
void LosslessJpegStream::handOver() {
    Ahead& ahead = *m_ahead;
    const std::size_t loaded = std::size_t((ahead.lookedAhead + 7) / 8);
    // The 0xFF bytes loaded, each of which stood before a zero in the data: all of them but those
    // after the loaded bytes (beyond the usable ones lie only zeros).
    const std::uint8_t* bytes = ahead.bytes.get();
    const std::size_t unloaded =
        loaded < ahead.usable ? std::size_t(std::count(bytes + loaded, bytes + ahead.usable, 0xff)) : 0;
    Bits& b = m_bits;
    b.position += loaded + (ahead.stuffed - unloaded);
    b.buffer = 0;
    for (std::size_t i = loaded >= 4 ? loaded - 4 : 0; i < loaded; ++i) b.buffer = (b.buffer << 8) + ahead.bytes[i];
    b.count = int(8 * loaded - ahead.consumed);
    b.stopped = false;
    m_ahead.reset();
}

std::vector<LosslessJpegStream::Whole> LosslessJpegStream::wholeOf(const Table& table) {
    const int bits = table[0], first = wholeBitsOf(table);
    const std::size_t spread = std::size_t(1) << (bits - first);  // table entries a value of the first bits covers
    std::vector<Whole> whole(std::size_t(1) << first);
    for (std::size_t index = 0; index < whole.size(); ++index) {
        const std::uint16_t entry = table[1 + index * spread];
        const int code = entry >> 8, length = entry & 0xff;
        // The code is told by the first bits when every table entry they cover is its own.
        if (!std::all_of(table.begin() + std::ptrdiff_t(1 + index * spread),
                         table.begin() + std::ptrdiff_t(1 + (index + 1) * spread),
                         [entry](std::uint16_t e) { return e == entry; }))
            continue;
        if (code > first || length > 16 || (length < 16 && code + length > first)) continue;
        Whole& w = whole[index];
        w.known = true;
        w.bits = std::uint8_t(length == 16 ? code : code + length);
        if (length == 16) w.difference = -32768;
        else if (length > 0) {
            int value = int(index >> (first - code - length)) & ((1 << length) - 1);
            if ((value & (1 << (length - 1))) == 0) value -= (1 << length) - 1;
            w.difference = std::int16_t(value);
        }
    }
    return whole;
}

inline int LosslessJpegStream::difference(Ahead& ahead, const Table& table, const std::vector<Whole>& whole) {
    const int bits = table[0];
    if (bits == 0) return 0;  // an empty table: no code, no value
    const Whole& w = whole[peek(ahead.bytes.get(), ahead.consumed, wholeBitsOf(table))];
    if (!w.known) {
        const int length = int(readCode(ahead, table));
        if (length == 16) return -32768;
        int value = int(read(ahead, length));
        if ((value & int(1u << ((length - 1) & 31))) == 0) value -= int((1u << (length & 31)) - 1);
        return value;
    }
    // LibRaw's reader looked the table's length ahead for the code, then the value's beyond it.
    ahead.lookedAhead = std::max(ahead.lookedAhead, ahead.consumed + unsigned(bits));
    ahead.consumed += w.bits;
    return w.difference;
}

// LibRaw's ljpeg_diff, shifts as the processor takes them (their count modulo 32).
inline int LosslessJpegStream::difference(Bits& reader, const Table& table) {
    const int length = int(readCode(reader, table));
    if (length == 16) return -32768;
    int value = int(read(reader, length));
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

// `next(c)` decodes the next difference of component c.
template <typename Next>
void LosslessJpegStream::decodeRow(const Next& next, int row, std::uint16_t* current, const std::uint16_t* above) {
    const int n = m_components, samples = m_width * n;
    const int depth = m_bitsPerSample;
    for (int c = 0; c < n; ++c) {
        const int diff = next(c);
        const int predicted = (m_firstColumn[std::size_t(c)] += diff) - diff;
        current[c] = std::uint16_t(predicted + diff);
        if (current[c] >> depth) noteError();
    }
    if (row == 0 || m_predictor == 1) {
        for (int i = n; i < samples; i += n)
            for (int c = 0; c < n; ++c) {
                const int diff = next(c);
                current[i + c] = std::uint16_t(current[i + c - n] + diff);
                if (current[i + c] >> depth) noteError();
            }
        return;
    }
    for (int i = n; i < samples; i += n)
        for (int c = 0; c < n; ++c) {
            const int diff = next(c);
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

template <int Components>
[[gnu::always_inline]] inline void LosslessJpegStream::decodeAheadFromLeft(std::uint16_t* current) {
    Ahead& ahead = *m_ahead;
    // A count known when compiled keeps each component's table, look-up width and last place in
    // registers, the loop over the components unrolled.
    const int n = Components > 0 ? Components : m_components, samples = m_width * n;
    const int depth = m_bitsPerSample;
    std::array<const Whole*, 6> wholes{};
    std::array<int, 6> longest{}, firstBits{};
    for (std::size_t c = 0; c < std::size_t(n); ++c) {
        wholes[c] = m_wholes[c]->data();
        longest[c] = (*m_tables[c])[0];
        firstBits[c] = wholeBitsOf(*m_tables[c]);
    }
    for (int c = 0; c < n; ++c) {
        const int diff = difference(ahead, *m_tables[std::size_t(c)], *m_wholes[std::size_t(c)]);
        const int predicted = (m_firstColumn[std::size_t(c)] += diff) - diff;
        current[c] = std::uint16_t(predicted + diff);
        if (current[c] >> depth) noteError();
    }
    // The reader's place here, in Ahead when a code takes the table's slower way. A value out of
    // range is counted, and noted after the row: noting reads nothing that the row changes.
    const std::uint8_t* bytes = ahead.bytes.get();
    std::uint64_t consumed = ahead.consumed, lookedAhead = ahead.lookedAhead;
    // LibRaw's reader looked a table's length ahead of each code: the places only grow, so for the
    // codes read here the furthest look is each component's last place, added in after the row.
    std::array<std::uint64_t, 6> lastPlace{};
    std::array<bool, 6> placed{};
    // The bits from the reader's place on, held across samples, so that a look-up waits on a
    // shift, not on a load: taken from the data again, from the place's byte, once the place has
    // moved past the bits a look-up could need (peek's bits, from the same bytes). `into` is how
    // far the place lies past `windowAt`, the byte the bits were taken from.
    std::uint64_t windowAt = 0, into = 0, bits = 0;
    const auto take = [&](std::uint64_t place) {
        windowAt = place & ~std::uint64_t(7), into = place - windowAt;
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + (windowAt >> 3), sizeof word);
        bits = __builtin_bswap64(word) << into;
    };
    take(consumed);
    int outOfRange = 0;
    for (int i = n; i < samples; i += n)
#pragma GCC unroll 6
        for (int c = 0; c < n; ++c) {
            const std::size_t k = std::size_t(c);
            int diff = 0;
            if (longest[k] > 0) {
                if (into > std::uint64_t(64 - kWholeBits)) take(windowAt + into);
                const Whole& w = wholes[k][unsigned(bits >> (64 - firstBits[k]))];
                if (w.known) [[likely]] {
                    lastPlace[k] = windowAt + into, placed[k] = true;
                    into += w.bits;
                    bits <<= w.bits;
                    diff = w.difference;
                } else {
                    ahead.consumed = windowAt + into, ahead.lookedAhead = lookedAhead;
                    diff = difference(ahead, *m_tables[k], *m_wholes[k]);
                    lookedAhead = ahead.lookedAhead;
                    take(ahead.consumed);
                }
            }
            current[i + c] = std::uint16_t(current[i + c - n] + diff);
            outOfRange += current[i + c] >> depth ? 1 : 0;
        }
    consumed = windowAt + into;
    for (std::size_t c = 0; c < std::size_t(n); ++c)
        if (placed[c]) lookedAhead = std::max(lookedAhead, lastPlace[c] + unsigned(longest[c]));
    ahead.consumed = consumed, ahead.lookedAhead = lookedAhead;
    for (; outOfRange > 0; --outOfRange) noteError();
}

// Canon's streams hold two or four components. Where the processor has them, shifts by a count
// held in a register take one step, not three: the reader's place waits on two of them a sample.
#if defined(__x86_64__)
template <int Components>
[[gnu::target("bmi2")]] void LosslessJpegStream::decodeAheadFromLeftShifting(std::uint16_t* current) {
    decodeAheadFromLeft<Components>(current);
}
#endif

template <int Components>
void LosslessJpegStream::decodeAheadFromLeftPlain(std::uint16_t* current) {
    decodeAheadFromLeft<Components>(current);
}

void LosslessJpegStream::decodeAheadFromLeftRow(std::uint16_t* current) {
#if defined(__x86_64__)
    static const bool shifting = __builtin_cpu_supports("bmi2");
    if (shifting) {
        if (m_components == 2) return decodeAheadFromLeftShifting<2>(current);
        if (m_components == 4) return decodeAheadFromLeftShifting<4>(current);
        return decodeAheadFromLeftShifting<0>(current);
    }
#endif
    if (m_components == 2) return decodeAheadFromLeftPlain<2>(current);
    if (m_components == 4) return decodeAheadFromLeftPlain<4>(current);
    decodeAheadFromLeftPlain<0>(current);
}

const std::uint16_t* LosslessJpegStream::nextRow() {
    const int row = m_row++;
    if (std::int64_t(row) * m_width % m_restart == 0) startInterval(row);
    const std::size_t samples = std::size_t(m_width) * std::size_t(m_components);
    std::uint16_t* current = m_rows.data() + samples * std::size_t(row & 1);
    const std::uint16_t* above = m_rows.data() + samples * std::size_t((row + 1) & 1);
    // A sample reads at most 16 bits of code and 25 of value.
    if (m_ahead && m_ahead->consumed + 41 * samples + 64 > 8 * std::uint64_t(m_ahead->usable)) handOver();
    std::array<const Table*, 6> tables{};
    std::array<const std::vector<Whole>*, 6> wholes{};
    for (std::size_t c = 0; c < std::size_t(m_components); ++c) tables[c] = m_tables[c], wholes[c] = m_wholes[c];
    if (m_ahead && (row == 0 || m_predictor == 1)) {
        decodeAheadFromLeftRow(current);
    } else if (m_ahead) {
        Ahead& ahead = *m_ahead;
        decodeRow([&](int c) { return difference(ahead, *tables[std::size_t(c)], *wholes[std::size_t(c)]); }, row,
                  current, above);
    } else {
        decodeRow([&](int c) { return difference(m_bits, *tables[std::size_t(c)]); }, row, current, above);
    }
    if (m_ahead && m_row == m_height) handOver();  // where LibRaw's reader stops
    return current;
}

}  // namespace velmora
